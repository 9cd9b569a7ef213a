/** @file IDirectInputImp.cpp The emulated DirectInput object: it makes the keyboard device. */
#include "platform/dinput/IDirectInputImp.h"

#include "platform/dinput/IDirectInputDeviceImp.h"

namespace Tarsk {

// Creates the emulated input object and, from it, the keyboard device, each with new and handed to
// the caller, who frees it through its own Release. DirectInput8Create is the entry point;
// CreateDevice follows on the object it returns.
std::uint32_t IDirectInputImp::Release()
{
    delete this;
    return 0;
}

Windows::HRESULT IDirectInputImp::CreateDevice(const Windows::GUID& device, Windows::IDirectInputDevice8A** out,
                                               Windows::IUnknown*)
{
    if (device != Windows::GUID_SysKeyboard || out == nullptr) {
        return kDXFailure;
    }
    *out = new IDirectInputKeyboardDeviceImp();
    return 0;
}

Windows::HRESULT IDirectInputImp::EnumDevices(Windows::DWORD, Windows::LPDIENUMDEVICESCALLBACKA callback, void* user,
                                              Windows::DWORD)
{
    if (callback != nullptr) {
        Windows::DIDEVICEINSTANCEA device;
        device.guidInstance = Windows::GUID_Joystick;
        // The record lives on the stack, so the callback must copy what it wants to keep; its
        // result is ignored.
        callback(&device, user);
    }
    return 0;
}

} // namespace Tarsk

namespace Windows {

HRESULT DirectInput8Create(HINSTANCE, DWORD, const GUID&, void** out, IUnknown*)
{
    if (out == nullptr) {
        return Tarsk::kDXFailure;
    }
    *out = static_cast<IDirectInput8A*>(new Tarsk::IDirectInputImp());
    return 0;
}

} // namespace Windows
