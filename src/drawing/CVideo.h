/** @file CVideo.h The display's 16-bit pixel format and the colours made in it. */
#pragma once

#include <cstdint>

/// The video state the pictures are read and coloured by: which of the two 16-bit
/// pixel layouts the display uses, and its transparent colour (pure green).
class CVideo {
public:
    enum PixelFormat : int {
        kRGB565 = 0,
        kRGB555 = 1,
        kFormatUnknown = 2, ///< not set yet, or a display of neither layout
    };

    /// The pixel of a colour in the current format; each channel above 255 counts as
    /// 255. Every colour is 0 while the format is unknown.
    static std::uint16_t MakeColor(int red, int green, int blue);

    static PixelFormat GetPixelFormat();
    /// Chooses the layout and with it the colour key; set when the display is made.
    static void SetPixelFormat(PixelFormat format);
    /// Pure green of the current format: 0x07E0, 0x03E0, or 0 while unknown.
    static std::uint16_t GetColorKey();
};
