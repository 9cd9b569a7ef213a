/** @file IDirectDrawSurfaceImp7.h The base of every emulated surface: its description, colour keys and the software fast blit. */
#pragma once

#include "platform/ddraw/BasicTexture.h"
#include "platform/ddraw/DirectDraw.h"
#include "platform/win32/IUnknownImp.h"

namespace Tarsk {

class IDirectDrawImp7;

/// A surface that keeps its description and has no pixels of its own: on its own it is
/// the depth buffer, which cannot be locked. The other kinds add memory and uploads.
/// Slots that no kind implements answer 0 and write nothing.
class IDirectDrawSurfaceImp7 : public Windows::IDirectDrawSurface7, public IUnknownImp, public BasicTexture {
public:
    IDirectDrawSurfaceImp7() = default;

    Windows::HRESULT QueryInterface(const Windows::GUID& id, void** object) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    Windows::HRESULT AddAttachedSurface(Windows::IDirectDrawSurface7*) override { return 0; }
    Windows::HRESULT AddOverlayDirtyRect(Windows::RECT*) override { return 0; }
    Windows::HRESULT Blt(Windows::RECT*, Windows::IDirectDrawSurface7*, Windows::RECT*, Windows::DWORD,
                         Windows::DDBLTFX*) override
    {
        return 0;
    }
    Windows::HRESULT BltBatch(Windows::DDBLTBATCH*, Windows::DWORD, Windows::DWORD) override { return 0; }
    /// Copies a rectangle of 16-bit pixels, cut at this surface's right and bottom edges;
    /// with DDBLTFAST_SRCCOLORKEY, source pixels of the source's blit key are left out.
    Windows::HRESULT BltFast(Windows::DWORD x, Windows::DWORD y, Windows::IDirectDrawSurface7* source,
                             Windows::RECT* sourceRect, Windows::DWORD flags) override;
    Windows::HRESULT DeleteAttachedSurface(Windows::DWORD, Windows::IDirectDrawSurface7*) override { return 0; }
    Windows::HRESULT EnumAttachedSurfaces(void*, Windows::LPDDENUMSURFACESCALLBACK7) override { return 0; }
    Windows::HRESULT EnumOverlayZOrders(Windows::DWORD, void*, Windows::LPDDENUMSURFACESCALLBACK7) override
    {
        return 0;
    }
    Windows::HRESULT Flip(Windows::IDirectDrawSurface7*, Windows::DWORD) override { return 0; }
    Windows::HRESULT GetAttachedSurface(Windows::DDSCAPS2*, Windows::IDirectDrawSurface7**) override { return 0; }
    Windows::HRESULT GetBltStatus(Windows::DWORD) override { return 0; }
    Windows::HRESULT GetCaps(Windows::DDSCAPS2*) override { return 0; }
    Windows::HRESULT GetClipper(Windows::IDirectDrawClipper**) override { return 0; }
    Windows::HRESULT GetColorKey(Windows::DWORD flags, Windows::DDCOLORKEY* key) override;
    Windows::HRESULT GetDC(Windows::HDC*) override { return 0; }
    Windows::HRESULT GetFlipStatus(Windows::DWORD) override { return 0; }
    Windows::HRESULT GetOverlayPosition(Windows::LONG*, Windows::LONG*) override { return 0; }
    Windows::HRESULT GetPalette(Windows::IDirectDrawPalette**) override { return 0; }
    /// Copies as much of the pixel format as both sizes allow; the caller's size stays.
    Windows::HRESULT GetPixelFormat(Windows::DDPIXELFORMAT* format) override;
    /// Copies as much of the description as both sizes allow; the caller's size stays.
    Windows::HRESULT GetSurfaceDesc(Windows::DDSURFACEDESC2* description) override;
    Windows::HRESULT Initialize(Windows::IDirectDraw7*, Windows::DDSURFACEDESC2*) override { return 0; }
    Windows::HRESULT IsLost() override { return 0; }
    Windows::HRESULT Lock(Windows::RECT*, Windows::DDSURFACEDESC2*, Windows::DWORD, Windows::HANDLE) override
    {
        return kDXFailure;
    }
    Windows::HRESULT ReleaseDC(Windows::HDC) override { return 0; }
    Windows::HRESULT Restore() override { return 0; }
    Windows::HRESULT SetClipper(Windows::IDirectDrawClipper*) override { return 0; }
    /// Sets one key, the first of source blit, destination blit, source overlay and
    /// destination overlay that the flags name.
    Windows::HRESULT SetColorKey(Windows::DWORD flags, Windows::DDCOLORKEY* key) override;
    Windows::HRESULT SetOverlayPosition(Windows::LONG, Windows::LONG) override { return 0; }
    Windows::HRESULT SetPalette(Windows::IDirectDrawPalette*) override { return 0; }
    Windows::HRESULT Unlock(Windows::RECT*) override { return 0; }
    Windows::HRESULT UpdateOverlay(Windows::RECT*, Windows::IDirectDrawSurface7*, Windows::RECT*, Windows::DWORD,
                                   Windows::DDOVERLAYFX*) override
    {
        return 0;
    }
    Windows::HRESULT UpdateOverlayDisplay(Windows::DWORD) override { return 0; }
    Windows::HRESULT UpdateOverlayZOrder(Windows::DWORD, Windows::IDirectDrawSurface7*) override { return 0; }
    Windows::HRESULT GetDDInterface(void**) override { return 0; }
    Windows::HRESULT PageLock(Windows::DWORD) override { return 0; }
    Windows::HRESULT PageUnlock(Windows::DWORD) override { return 0; }
    Windows::HRESULT SetSurfaceDesc(Windows::DDSURFACEDESC2*, Windows::DWORD) override { return 0; }
    Windows::HRESULT SetPrivateData(const Windows::GUID&, void*, Windows::DWORD, Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT GetPrivateData(const Windows::GUID&, void*, Windows::DWORD*) override { return 0; }
    Windows::HRESULT FreePrivateData(const Windows::GUID&) override { return 0; }
    Windows::HRESULT GetUniquenessValue(Windows::DWORD*) override { return 0; }
    Windows::HRESULT ChangeUniquenessValue() override { return 0; }
    Windows::HRESULT SetPriority(Windows::DWORD) override { return 0; }
    Windows::HRESULT GetPriority(Windows::DWORD*) override { return 0; }
    Windows::HRESULT SetLOD(Windows::DWORD) override { return 0; }
    Windows::HRESULT GetLOD(Windows::DWORD*) override { return 0; }

    /// The whole description, whatever its size says (the device reads its target's size).
    virtual Windows::HRESULT CopySurfaceDesc(Windows::DDSURFACEDESC2* description);
    /// Keeps the owner and as much of the description as its size gives. Answers 0, or
    /// kDXFailure when this kind of surface refuses the description.
    virtual Windows::HRESULT InitSurface(IDirectDrawImp7* owner, const Windows::DDSURFACEDESC2* description);
    /// Sends changed pixels to the texture; a surface without pixels has none.
    virtual void UpdateTexture() {}

    IDirectDrawImp7* GetOwner() const { return owner_; }

protected:
    /// Tells the devices' texture stages that the surface goes, before its texture does.
    ~IDirectDrawSurfaceImp7() override;

    Windows::DDSURFACEDESC2 mDesc;

private:
    IDirectDrawImp7* owner_ = nullptr; ///< the DirectDraw object that made the surface; not counted
};

} // namespace Tarsk
