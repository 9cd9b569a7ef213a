/** @file IDirectInputDeviceImp.h The emulated DirectInput device: every request answered with success. */
#pragma once

#include "platform/dinput/DirectInput.h"

namespace Tarsk {

/// A device that reports polled data and does nothing else; made with new, freed by its
/// Release (references are not counted: nothing holds a device twice).
class IDirectInputDeviceImp : public Windows::IDirectInputDevice8A {
public:
    Windows::HRESULT QueryInterface(const Windows::GUID&, void**) override { return 0; }
    std::uint32_t AddRef() override { return 0; }
    std::uint32_t Release() override;

    /// The record zeroed, its flags DIDC_POLLEDDATAFORMAT.
    Windows::HRESULT GetCapabilities(Windows::DIDEVCAPS* capabilities) override;
    Windows::HRESULT EnumObjects(Windows::LPDIENUMDEVICEOBJECTSCALLBACKA, void*, Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT GetProperty(const Windows::GUID&, Windows::DIPROPHEADER*) override { return 0; }
    Windows::HRESULT SetProperty(const Windows::GUID&, const Windows::DIPROPHEADER*) override { return 0; }
    Windows::HRESULT Acquire() override { return 0; }
    Windows::HRESULT Unacquire() override { return 0; }
    Windows::HRESULT GetDeviceState(Windows::DWORD, void*) override { return 0; }
    Windows::HRESULT GetDeviceData(Windows::DWORD, Windows::DIDEVICEOBJECTDATA*, Windows::DWORD*,
                                   Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT SetDataFormat(const Windows::DIDATAFORMAT*) override { return 0; }
    Windows::HRESULT SetEventNotification(Windows::HANDLE) override { return 0; }
    Windows::HRESULT SetCooperativeLevel(Windows::HWND, Windows::DWORD) override { return 0; }
    Windows::HRESULT GetObjectInfo(Windows::DIDEVICEOBJECTINSTANCEA*, Windows::DWORD, Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT GetDeviceInfo(Windows::DIDEVICEINSTANCEA*) override { return 0; }
    Windows::HRESULT RunControlPanel(Windows::HWND, Windows::DWORD) override { return 0; }
    Windows::HRESULT Initialize(Windows::HINSTANCE, Windows::DWORD, const Windows::GUID&) override { return 0; }
    Windows::HRESULT CreateEffect(const Windows::GUID&, const Windows::DIEFFECT*, Windows::IDirectInputEffect**,
                                  Windows::IUnknown*) override
    {
        return 0;
    }
    Windows::HRESULT EnumEffects(Windows::LPDIENUMEFFECTSCALLBACKA, void*, Windows::DWORD) override { return 0; }
    Windows::HRESULT GetEffectInfo(Windows::DIEFFECTINFOA*, const Windows::GUID&) override { return 0; }
    Windows::HRESULT GetForceFeedbackState(Windows::DWORD*) override { return 0; }
    Windows::HRESULT SendForceFeedbackCommand(Windows::DWORD) override { return 0; }
    Windows::HRESULT EnumCreatedEffectObjects(Windows::LPDIENUMCREATEDEFFECTOBJECTSCALLBACK, void*,
                                              Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT Escape(Windows::DIEFFESCAPE*) override { return 0; }
    Windows::HRESULT Poll() override { return 0; }
    Windows::HRESULT SendDeviceData(Windows::DWORD, const Windows::DIDEVICEOBJECTDATA*, Windows::DWORD*,
                                    Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT EnumEffectsInFile(const char*, Windows::LPDIENUMEFFECTSINFILECALLBACK, void*,
                                       Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT WriteEffectToFile(const char*, Windows::DWORD, Windows::DIFILEEFFECT*, Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT BuildActionMap(Windows::DIACTIONFORMATA*, const char*, Windows::DWORD) override { return 0; }
    Windows::HRESULT SetActionMap(Windows::DIACTIONFORMATA*, const char*, Windows::DWORD) override { return 0; }
    Windows::HRESULT GetImageInfo(Windows::DIDEVICEIMAGEINFOHEADERA*) override { return 0; }

protected:
    ~IDirectInputDeviceImp() override = default;
};

/// The system keyboard: its state one byte a key, 0 while up. The game reads its keys from
/// the window's messages, so nothing presses one here.
class IDirectInputKeyboardDeviceImp : public IDirectInputDeviceImp {
public:
    static constexpr Windows::DWORD kStateSize = 256;

    /// The 256 key bytes; a caller's buffer smaller than that gets nothing and kDXFailure.
    Windows::HRESULT GetDeviceState(Windows::DWORD size, void* data) override;

protected:
    ~IDirectInputKeyboardDeviceImp() override = default;

private:
    std::uint8_t keys_[kStateSize] = {};
};

} // namespace Tarsk
