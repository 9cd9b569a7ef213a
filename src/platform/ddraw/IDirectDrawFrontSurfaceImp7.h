/** @file IDirectDrawFrontSurfaceImp7.h The screen as the game sees it: a standard surface whose Flip shows a surface in the game window. */
#pragma once

#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"

namespace Tarsk {

/// The primary surface. Each frame the game writes into its pixels and flips it: Flip
/// draws the surface shown as one quad over the whole window and presents the frame.
class IDirectDrawFrontSurfaceImp7 final : public IDirectDrawStandardSurfaceImp7 {
public:
    IDirectDrawFrontSurfaceImp7() = default;

    /// Flip of the source, or of this surface without one; the rectangles and effects
    /// do not count.
    Windows::HRESULT Blt(Windows::RECT* destinationRect, Windows::IDirectDrawSurface7* source,
                         Windows::RECT* sourceRect, Windows::DWORD flags, Windows::DDBLTFX* effects) override;
    /// Shows the surface (null: the back surface, or this one without it) stretched over
    /// the window and presents the frame; a frame the device drew itself is presented as
    /// it is. Before any mode there is no device: only the presenting. 0 in every case.
    Windows::HRESULT Flip(Windows::IDirectDrawSurface7* target, Windows::DWORD flags) override;
    /// The back surface, made on the first call and handed out without a reference;
    /// kDXFailure for anything but DDSCAPS_BACKBUFFER.
    Windows::HRESULT GetAttachedSurface(Windows::DDSCAPS2* caps, Windows::IDirectDrawSurface7** surface) override;

private:
    ~IDirectDrawFrontSurfaceImp7() override;

    Windows::IDirectDrawSurface7* backSurface_ = nullptr; ///< one reference
};

} // namespace Tarsk
