/** @file IDirectDrawGLSurfaceImp7.h A surface of video memory: its pixels carry an alpha bit, and blits onto it are drawn on screen with OpenGL. */
#pragma once

#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"
#include "platform/ddraw/SurfaceLockNotification.h"

namespace Tarsk {

/// A standard surface in the 1-5-5-5 layout (bit 15 set: opaque). A blit onto it draws
/// the source as a quad into the window's drawable, not into these pixels; what is drawn
/// into it through its device context is laid over the drawable, the untouched pixels
/// transparent.
class IDirectDrawGLSurfaceImp7 final : public IDirectDrawStandardSurfaceImp7, public SurfaceLockNotification {
public:
    /// Sets DDPF_ALPHAPIXELS in the caller's description, then takes it as its own.
    IDirectDrawGLSurfaceImp7(IDirectDrawImp7* owner, Windows::DDSURFACEDESC2* description);

    /// With a source: the whole source stretched onto the destination rectangle, pixels
    /// with the alpha bit clear left out under DDBLT_KEYSRC; kDXFailure without a
    /// destination rectangle or with effects. Without one: a colour fill (DDBLT_COLORFILL)
    /// or the drawn area shown (DDBLT_DDROPS); anything else kDXFailure.
    Windows::HRESULT Blt(Windows::RECT* destinationRect, Windows::IDirectDrawSurface7* source,
                         Windows::RECT* sourceRect, Windows::DWORD flags, Windows::DDBLTFX* effects) override;
    /// The standard surface's, which then tells this surface about drawing into it.
    Windows::HRESULT GetDC(Windows::HDC* context) override;
    /// Draws the rectangle on screen in the low 16 bits of the fill colour, as RGB555;
    /// kDXFailure without a rectangle or effects.
    Windows::HRESULT ColorFill(Windows::RECT* destinationRect, Windows::DWORD flags, Windows::DDBLTFX* effects);

    /// The first drawing since the last flush clears the surface to opaque black.
    void WillDraw() override;
    /// Grows the drawn area to hold the rectangle; an inverted one is kept only as the first.
    void DidDraw(const Windows::RECT& changed) override;
    /// Lays the drawn area over the drawable, its untouched pixels transparent, and empties it.
    void FlushDrawnArea();

    const Windows::RECT& GetPendingArea() const { return pending_; }

private:
    ~IDirectDrawGLSurfaceImp7() override = default;

    bool PendingEmpty() const { return pending_.right < pending_.left || pending_.bottom < pending_.top; }

    Windows::RECT pending_{0, 0, -1, -1};
};

} // namespace Tarsk
