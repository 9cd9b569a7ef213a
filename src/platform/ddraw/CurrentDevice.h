/** @file CurrentDevice.h The display's current Direct3D device, through which the surfaces are drawn on screen. */
#pragma once

namespace Tarsk {

class IDirect3DDeviceImp7;

/// None before the first display mode.
IDirect3DDeviceImp7* GetCurrentDevice();
/// Makes the device current (not counted; null: none) and returns the one it replaces, for
/// its maker to release. The surfaces' storage rule then asks the device for its context.
/// A device that goes while current leaves the place empty.
IDirect3DDeviceImp7* SetCurrentDevice(IDirect3DDeviceImp7* device);

} // namespace Tarsk
