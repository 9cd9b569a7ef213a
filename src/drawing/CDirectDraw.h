/** @file CDirectDraw.h The display device wrapper: the primary surface, the off-screen surfaces and the cursor. */
#pragma once

#include "platform/ddraw/DirectDraw.h"

#include <cstdint>
#include <vector>

class CImageBase;

/// A display mode as the mode lists hold it.
struct SModeRecord {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bitsPerPixel = 0;
    bool operator==(const SModeRecord&) const = default;
};

/// Wraps the DirectDraw object: makes the primary surface of the display mode and the
/// off-screen surfaces of the images, locks them, draws the mouse cursor over a frame
/// and flips it. Calls that may fail for a moment are tried a fixed number of times.
class CDirectDraw {
public:
    CDirectDraw() = default;
    ~CDirectDraw();
    CDirectDraw(const CDirectDraw&) = delete;
    CDirectDraw& operator=(const CDirectDraw&) = delete;

    /// Makes the device, its primary surface and the list of display modes: 1, or 0 when
    /// no device can be made.
    int Init(Windows::HWND window);
    int SetVideoMode(std::int32_t width, std::int32_t height, std::int32_t bits);
    int SetCooperativeLevel();
    int CreateSurfaces();
    /// Off-screen surfaces try video memory first and system memory second; null when
    /// neither can be had.
    Windows::IDirectDrawSurface7* CreateSurface(Windows::DDSURFACEDESC2& description);
    /// The address of the surface's top left pixel, or null once the lock gives up.
    std::uint8_t* LockSurface(Windows::IDirectDrawSurface7* surface);
    int UnlockSurface(Windows::IDirectDrawSurface7* surface);
    int LockScreen();
    int UnlockScreen();
    /// Pure green of the display's format becomes the surface's transparent colour;
    /// fatal for a display of neither 16-bit layout.
    int SetColorKey(Windows::IDirectDrawSurface7* surface);
    /// Draws the cursor at the mouse position over the primary surface, keeping what it
    /// covers in the save-under image; once a frame.
    void DrawCursor(CImageBase& cursor, CImageBase& saveUnder);
    void Flip();
    void Release();
    /// The display modes found when the device was made, in the device's order.
    std::vector<SModeRecord> ListModes() const;
    /// Those of the depth.
    std::vector<SModeRecord> ListModesOfDepth(std::int32_t bits) const;

    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }
    Windows::IDirectDrawSurface7* GetDrawingSurface() const { return drawingSurface_; }
    const Windows::DDSURFACEDESC2& GetSurfaceDescription() const { return surfaceDescription_; }
    const Windows::DDPIXELFORMAT& GetPixelFormat() const { return pixelFormat_; }
    std::uint32_t GetSystemMemoryBytes() const { return systemMemoryBytes_; }
    std::uint32_t GetVideoMemoryBytes() const { return videoMemoryBytes_; }
    std::int32_t GetModeCount() const { return static_cast<std::int32_t>(modes_.size()); }

private:
    void ReleaseDrawingSurface();

    std::int32_t height_ = 0;
    std::int32_t width_ = 0;
    std::int32_t bitsPerPixel_ = 0;
    Windows::HWND window_ = nullptr;
    Windows::IDirectDraw7* directDraw_ = nullptr;
    Windows::IDirectDraw2* directDraw2_ = nullptr;
    Windows::IDirectDrawSurface7* drawingSurface_ = nullptr;
    Windows::DDSURFACEDESC2 surfaceDescription_;
    Windows::DDPIXELFORMAT pixelFormat_;
    std::uint32_t systemMemoryBytes_ = 0;
    std::uint32_t videoMemoryBytes_ = 0;
    std::vector<Windows::DDSURFACEDESC2> modes_;
    bool cursorDrawn_ = false; ///< the cursor is on the primary surface since the last flip
};
