/** @file IDirect3DImp7.cpp The Direct3D object: its one device description, devices, vertex buffers and depth format. */
#include "platform/ddraw/IDirect3DImp7.h"

#include "platform/ddraw/IDirect3DDeviceImp7.h"
#include "platform/ddraw/IDirect3DVertexBufferImp7.h"
#include "platform/ddraw/IDirectDrawSurfaceImp7.h"

#include <exception>

namespace Tarsk {

using namespace Windows;

// The count lives in IUnknownImp; this override makes a call through the Direct3D interface reach
// that one count.
std::uint32_t IDirect3DImp7::AddRef()
{
    return IUnknownImp::AddRef();
}

std::uint32_t IDirect3DImp7::Release()
{
    return IUnknownImp::Release();
}

HRESULT IDirect3DImp7::EnumDevices(LPD3DENUMDEVICESCALLBACK7 callback, void* context)
{
    if (callback == nullptr) {
        return kDXFailure;
    }
    // Zeroed first, so a caller that reads other fields finds 0 there; the two capability bits are
    // the whole answer.
    D3DDEVICEDESC7 description{};
    description.dwDevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_HWRASTERIZATION;
    // The names and the description live on this stack frame: a callback that wants them later
    // must copy them.
    char deviceDescription[] = "Device Desc";
    char deviceName[] = "Device Name";
    callback(deviceDescription, deviceName, &description, context);
    return 0;
}

HRESULT IDirect3DImp7::CreateDevice(const GUID&, IDirectDrawSurface7* target, IDirect3DDevice7** made)
{
    // The cast gives null both for a null target and for a foreign surface, so one test below
    // covers both.
    auto* surface = dynamic_cast<IDirectDrawSurfaceImp7*>(target);
    if (surface == nullptr || made == nullptr) {
        return kDXFailure;
    }
    *made = new IDirect3DDeviceImp7(surface);
    return 0;
}

HRESULT IDirect3DImp7::CreateVertexBuffer(D3DVERTEXBUFFERDESC* description, IDirect3DVertexBuffer7** made, DWORD)
{
    if (description == nullptr || made == nullptr) {
        return kDXFailure;
    }
    // The constructor throws when count times stride passes 32 bits: position, diffuse and one
    // two-float set make 24 bytes, and 200,000,000 such vertices need 4,800,000,000. The caller
    // knows only result codes, so the exception ends here and *made stays untouched.
    try {
        *made = new IDirect3DVertexBufferImp7(*description);
    } catch (const std::exception&) {
        return kDXFailure;
    }
    return 0;
}

HRESULT IDirect3DImp7::EnumZBufferFormats(const GUID&, LPD3DENUMPIXELFORMATSCALLBACK callback, void* context)
{
    if (callback == nullptr) {
        return kDXFailure;
    }
    DDPIXELFORMAT depth{};
    depth.dwSize = sizeof depth;
    depth.dwFlags = DDPF_ZBUFFER;
    depth.dwRGBBitCount = 16;
    callback(&depth, context);
    return 0;
}

} // namespace Tarsk
