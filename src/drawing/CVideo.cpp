/** @file CVideo.cpp The display's 16-bit pixel format and the colours made in it. */
#include "drawing/CVideo.h"

#include <algorithm>

namespace {

CVideo::PixelFormat pixelFormat = CVideo::kFormatUnknown;

} // namespace

std::uint16_t CVideo::MakeColor(int red, int green, int blue)
{
    // Brightened palette colours come here above 255; no caller means a colour below 0.
    const auto channel = [](int value) { return static_cast<unsigned>(std::clamp(value, 0, 255)); };
    const unsigned r = channel(red);
    const unsigned g = channel(green);
    const unsigned b = channel(blue);
    switch (pixelFormat) {
    case kRGB565:
        return static_cast<std::uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
    case kRGB555:
        return static_cast<std::uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
    case kFormatUnknown:
        break;
    }
    return 0;
}

CVideo::PixelFormat CVideo::GetPixelFormat()
{
    return pixelFormat;
}

void CVideo::SetPixelFormat(PixelFormat format)
{
    pixelFormat = format;
}

std::uint16_t CVideo::GetColorKey()
{
    return MakeColor(0, 255, 0);
}
