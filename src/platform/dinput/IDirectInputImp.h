/** @file IDirectInputImp.h The emulated DirectInput object: it makes the keyboard device. */
#pragma once

#include "platform/dinput/DirectInput.h"

namespace Tarsk {

/// Made by DirectInput8Create, freed by its Release; every request it does not know is
/// answered with success.
class IDirectInputImp : public Windows::IDirectInput8A {
public:
    Windows::HRESULT QueryInterface(const Windows::GUID&, void**) override { return 0; }
    std::uint32_t AddRef() override { return 0; }
    std::uint32_t Release() override;

    /// GUID_SysKeyboard: a new keyboard device in *out; any other device kDXFailure, *out untouched.
    Windows::HRESULT CreateDevice(const Windows::GUID& device, Windows::IDirectInputDevice8A** out,
                                  Windows::IUnknown* outer) override;
    /// One device, whatever is asked: a zeroed record naming GUID_Joystick.
    Windows::HRESULT EnumDevices(Windows::DWORD type, Windows::LPDIENUMDEVICESCALLBACKA callback, void* user,
                                 Windows::DWORD flags) override;
    Windows::HRESULT GetDeviceStatus(const Windows::GUID&) override { return 0; }
    Windows::HRESULT RunControlPanel(Windows::HWND, Windows::DWORD) override { return 0; }
    Windows::HRESULT Initialize(Windows::HINSTANCE, Windows::DWORD) override { return 0; }
    Windows::HRESULT FindDevice(const Windows::GUID&, const char*, Windows::GUID*) override { return 0; }
    Windows::HRESULT EnumDevicesBySemantics(const char*, Windows::DIACTIONFORMATA*,
                                            Windows::LPDIENUMDEVICESBYSEMANTICSCBA, void*, Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT ConfigureDevices(Windows::LPDICONFIGUREDEVICESCALLBACK, Windows::DICONFIGUREDEVICESPARAMS*,
                                      Windows::DWORD, void*) override
    {
        return 0;
    }

protected:
    ~IDirectInputImp() override = default;
};

} // namespace Tarsk
