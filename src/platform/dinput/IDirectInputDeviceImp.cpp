/** @file IDirectInputDeviceImp.cpp The emulated DirectInput device: every request answered with success. */
#include "platform/dinput/IDirectInputDeviceImp.h"

#include <cstring>

namespace Tarsk {

// Backs the emulated device: a keyboard read copies the object's own key array, and Release
// deletes the object.
std::uint32_t IDirectInputDeviceImp::Release()
{
    delete this;
    return 0;
}

Windows::HRESULT IDirectInputDeviceImp::GetCapabilities(Windows::DIDEVCAPS* capabilities)
{
    if (capabilities != nullptr) {
        *capabilities = Windows::DIDEVCAPS{};
        capabilities->dwFlags = Windows::DIDC_POLLEDDATAFORMAT;
    }
    return 0;
}

Windows::HRESULT IDirectInputKeyboardDeviceImp::GetDeviceState(Windows::DWORD size, void* data)
{
    // Exactly 256 bytes are copied: a size of 255 fails, 300 leaves the last 44 bytes untouched.
    if (size < kStateSize || data == nullptr) {
        return kDXFailure;
    }
    std::memcpy(data, keys_, kStateSize);
    return 0;
}

} // namespace Tarsk
