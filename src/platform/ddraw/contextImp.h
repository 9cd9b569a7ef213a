/** @file contextImp.h The emulated drawing context: DirectDraw, a primary and a back surface, a clipper, Direct3D and its device. */
#pragma once

#include "platform/ddraw/D3DXContext.h"
#include "platform/win32/IUnknownImp.h"

namespace Windows {

/// Holds one reference to each object it made; the last Release frees them (device,
/// Direct3D, DirectDraw, clipper, primary, back surface) and the context.
class contextImp final : public ID3DXContext, public Tarsk::IUnknownImp {
public:
    /// The steps of the making, each ending it on a failure; `IsMade` tells.
    contextImp(HWND window, DWORD width, DWORD height);
    contextImp(const contextImp&) = delete;
    contextImp& operator=(const contextImp&) = delete;

    bool IsMade() const { return device_ != nullptr; }

    HRESULT QueryInterface(const GUID&, void**) override { return 0; }
    std::uint32_t AddRef() override { return IUnknownImp::AddRef(); }
    std::uint32_t Release() override { return IUnknownImp::Release(); }

    IDirect3DDevice7* GetDevice() override { return device_; }
    HRESULT ShowBackBuffer() override;
    HRESULT ClearFrame(DWORD flags) override;
    HRESULT SetClearColor(D3DCOLOR colour) override;

    IDirectDrawSurface7* GetBackSurface() const { return back_; }

private:
    ~contextImp() override;
    /// The steps in order, until one fails: false then.
    bool Make(HWND window, DWORD width, DWORD height);

    D3DCOLOR clearColour_ = 0;
    IDirect3DDevice7* device_ = nullptr;
    IDirectDraw7* directDraw_ = nullptr;
    IDirectDrawClipper* clipper_ = nullptr;
    IDirectDrawSurface7* primary_ = nullptr;
    IDirectDrawSurface7* back_ = nullptr;
    IDirect3D7* direct3D_ = nullptr;
};

} // namespace Windows
