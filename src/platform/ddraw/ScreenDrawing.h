/** @file ScreenDrawing.h One quad drawn on screen through the current device, its states saved before and restored after. */
#pragma once

namespace Tarsk {

class IDirect3DDeviceImp7;
class IDirectDrawSurfaceImp7;
class TextureStageState;
class TransformSet;

/// Saves the device's texture stages and transforms while it lives, so that a surface
/// drawn on screen leaves the game's own device state as it found it.
class ScreenDrawing {
public:
    explicit ScreenDrawing(IDirect3DDeviceImp7& device);
    ~ScreenDrawing();
    ScreenDrawing(const ScreenDrawing&) = delete;
    ScreenDrawing& operator=(const ScreenDrawing&) = delete;

    TextureStageState& Stages() { return stages_; }
    TransformSet& Transforms() { return transforms_; }

    /// Makes the main context current and brings the surface's texture there up to date: in
    /// full the first time, afterwards only when the pixels changed. False when the surface
    /// has no texture to draw (it was never locked, so it has no pixels) or there is no
    /// window to draw into.
    static bool PrepareSource(IDirectDrawSurfaceImp7& surface);

private:
    TextureStageState& stages_;
    TransformSet& transforms_;
};

} // namespace Tarsk
