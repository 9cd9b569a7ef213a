/** @file D3DXContext.h The ready-made drawing context of a window: its device, a clear colour and showing the back surface. */
#pragma once

#include "platform/ddraw/Direct3D.h"
#include "platform/ddraw/DirectDraw.h"

namespace Windows {

inline constexpr GUID IID_IDirect3DHALDevice{0x84E63DE0, 0x46AA, 0x11CF, {0x81, 0x6F, 0x00, 0x00, 0xC0, 0x20, 0x15, 0x6E}};

/// The operations of the context that do something; the rest of the published interface
/// answers success and is not declared.
class ID3DXContext : public IUnknown {
public:
    /// The device, without a reference.
    virtual IDirect3DDevice7* GetDevice() = 0;
    /// The back surface shown on screen.
    virtual HRESULT ShowBackBuffer() = 0;
    /// The device's clear of the whole target to the clear colour (depth 0, stencil 0).
    virtual HRESULT ClearFrame(DWORD flags) = 0;
    virtual HRESULT SetClearColor(D3DCOLOR colour) = 0;
};

/// Makes the context of a window: -1 for a size takes the window's client width or
/// height. 0 and the context, or kDXFailure and null when a step of its making failed
/// (what the earlier steps made is released).
HRESULT CreateContextImp(void* first, void* second, HWND window, std::int32_t width, std::int32_t height,
                         ID3DXContext** context);

} // namespace Windows
