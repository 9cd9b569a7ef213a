/** @file IDirect3DImp7.h The emulated Direct3D object: it makes devices on surfaces and vertex buffers. */
#pragma once

#include "platform/ddraw/Direct3D.h"
#include "platform/win32/IUnknownImp.h"

namespace Tarsk {

/// What a DirectDraw object's QueryInterface for IID_IDirect3D7 hands out: made with new
/// (count 1), gone with its last Release. It keeps nothing.
class IDirect3DImp7 : public Windows::IDirect3D7, public IUnknownImp {
public:
    IDirect3DImp7() = default;

    Windows::HRESULT QueryInterface(const Windows::GUID&, void**) override { return 0; }
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    /// One device, described as a hardware rasteriser with transform and lighting.
    Windows::HRESULT EnumDevices(Windows::LPD3DENUMDEVICESCALLBACK7 callback, void* context) override;
    /// A new device (count 1) drawing into the surface; kDXFailure for a surface that is
    /// not one of the emulation's.
    Windows::HRESULT CreateDevice(const Windows::GUID& device, Windows::IDirectDrawSurface7* target,
                                  Windows::IDirect3DDevice7** made) override;
    /// A new vertex buffer (count 1) for the description; kDXFailure when its memory
    /// cannot be had.
    Windows::HRESULT CreateVertexBuffer(Windows::D3DVERTEXBUFFERDESC* description,
                                        Windows::IDirect3DVertexBuffer7** made, Windows::DWORD flags) override;
    /// One 16-bit depth format.
    Windows::HRESULT EnumZBufferFormats(const Windows::GUID& device, Windows::LPD3DENUMPIXELFORMATSCALLBACK callback,
                                        void* context) override;
    Windows::HRESULT EvictManagedTextures() override { return 0; }

protected:
    ~IDirect3DImp7() override = default;
};

} // namespace Tarsk
