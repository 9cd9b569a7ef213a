/** @file CVideo.h The display: its 16-bit pixel format, the mode, the two images every frame passes, cursors and screenshots. */
#pragma once

#include "platform/ddraw/DirectDraw.h"

#include <cstdint>
#include <functional>

class CDirectDraw;
class CImage;
class CPalette;
struct SModeRecord;

/// The display, held once for the whole run: which of the two 16-bit pixel layouts it
/// uses and its transparent colour (pure green), the device, the drawing image each
/// frame is composed in and the screen image it is presented through, the cursor table
/// and the global palette. As a base of pictures and drawables it carries nothing.
class CVideo {
public:
    enum PixelFormat : int {
        kRGB565 = 0,
        kRGB555 = 1,
        kFormatUnknown = 2, ///< not set yet, or a display of neither layout
    };
    static constexpr int kMaxCursors = 16;
    static constexpr int kCursorSlots = kMaxCursors + 1; ///< slot 0 keeps what the cursor covers

    /// Where the mouse is, in window coordinates from the top left.
    struct SCursorPosition {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    CVideo() = default;
    virtual ~CVideo() = default;
    CVideo(const CVideo&) = default;
    CVideo& operator=(const CVideo&) = default;

    /// The pixel of a colour in the current format; each channel above 255 counts as
    /// 255. Every colour is 0 while the format is unknown.
    static std::uint16_t MakeColor(int red, int green, int blue);

    static PixelFormat GetPixelFormat();
    /// Chooses the layout and with it the colour key; set when the display is made.
    static void SetPixelFormat(PixelFormat format);
    /// Pure green of the current format: 0x07E0, 0x03E0, or 0 while unknown.
    static std::uint16_t GetColorKey();

    /// Makes the video state: the device (none with noDevice) and the global palette.
    static void CVideoDevice(bool noDevice);
    static int CreateDevice();
    /// Sets the mode and makes the drawing and screen images anew: 1, or 0.
    static int SetVideoMode(std::int32_t width, std::int32_t height, std::int32_t bits);
    /// As SetVideoMode, keeping the drawing image; 0 for a display of neither layout.
    static int ResetVideoMode(std::int32_t width, std::int32_t height, std::int32_t bits);
    /// The application came back: the screen image anew and the interface's cursors.
    static void Reactivate();
    /// The mode set again, and the interface's cursors.
    static void Restore();
    /// Copies the drawing image to the screen, draws the cursor over it and flips.
    static void Present();
    /// Copies only the rectangle to the screen and flips; no cursor.
    static void PresentRect(const Windows::RECT& rect);
    static void SetScreenRect(const Windows::RECT& windowRect);
    static const Windows::RECT& GetScreenRect();
    static std::int32_t GetWidth();
    static std::int32_t GetHeight();
    static std::int32_t GetPitch();
    static void SetGlobalPalette(const char* fileName);
    static CPalette* GetGlobalPalette();
    /// Loads a cursor and answers its number (1 to 16); 0 when the table is full.
    static int AddCursor(const char* fileName);
    static void SetCursor(int cursor);
    static int GetCursor();
    static int GetCursorCount();
    static void ClearCursors();
    /// Builds the list of display modes of the depth (0: all), by depth, then by size,
    /// smallest first: the number of modes.
    static int ListModes(std::int32_t depth);
    /// The mode at the index, clamped into the list of the depth; the list is built
    /// anew when the depth is not the last one's. All 0 when the list is empty.
    static SModeRecord GetMode(std::int32_t depth, int index);
    /// Writes the drawing image to the first free "ScreenSave%d.bmp": 1, or 0.
    static int SaveScreenshot();
    static void Release();

    /// Null while no video exists.
    static CDirectDraw* GetDevice();
    static CImage* GetDrawingImage();
    static CImage* GetScreenImage();
    static CImage* GetCursorImage(int slot);
    static void SetApplicationActive(bool active);

    /// The interface loads its cursors again after the display came back, answering the
    /// cursor to show; the interface installs it while it exists.
    static void SetCursorReloadHook(std::function<int()> hook);
    /// The window's mouse position; (0, 0) while nothing is installed.
    static void SetCursorPositionHook(std::function<SCursorPosition()> hook);
    static SCursorPosition GetCursorPosition();
};
