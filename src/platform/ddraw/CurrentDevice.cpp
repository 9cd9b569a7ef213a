/** @file CurrentDevice.cpp The display's current Direct3D device. */
#include "platform/ddraw/CurrentDevice.h"

#include "platform/ddraw/CurrentDeviceContext.h"
#include "platform/ddraw/IDirect3DDeviceImp7.h"

#include <utility>

namespace Tarsk {

namespace {

// Keeps a single device pointer for the whole program and ties the installed context query to it:
// setting a first device installs the query, setting null removes it.
IDirect3DDeviceImp7*& Current()
{
    static IDirect3DDeviceImp7* device = nullptr;
    return device;
}

} // namespace

IDirect3DDeviceImp7* GetCurrentDevice()
{
    return Current();
}

IDirect3DDeviceImp7* SetCurrentDevice(IDirect3DDeviceImp7* device)
{
    IDirect3DDeviceImp7* previous = std::exchange(Current(), device);
    if (device == nullptr) {
        SetCurrentDeviceContextQuery({});
    } else if (previous == nullptr) {
        // Captures nothing and looks the device up on each call, so one device replacing another
        // needs no new query.
        SetCurrentDeviceContextQuery([](GLContextRef& context) {
            IDirect3DDeviceImp7* current = Current();
            if (current == nullptr) {
                return false;
            }
            context = current->GetContext();
            return true;
        });
    }
    return previous;
}

} // namespace Tarsk
