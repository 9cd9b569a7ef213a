/** @file CImageBaseFrames.cpp Drawing run-length frames into a 16-bit picture: plain, lit, blended or multiplied, at any zoom. */
#include "drawing/CImageBase.h"

#include "drawing/CPalette.h"
#include "drawing/ImageTables.h"
#include "drawing/PixelHalving.h"
#include "drawing/PixelWords.h"

#include <algorithm>

using namespace Windows;

namespace {

// Decodes run-length frames straight into a locked 16-bit picture. DrawFrame checks the current
// frame, which Blit has chosen, builds the target and picks one of four drawing methods by memory
// kind and pixel format. Each of these hands a small style object to DecodeFrame, which alone
// walks the codes, clips and zooms, and calls the style's Shadow or Colour for the pixels that
// show. The styles change pixels through the palette or through the shade and multiply tables.
constexpr std::uint8_t kCountMask = 0x3F;
// The top two bits give the kind and the low six the count: 0x07 is seven transparent pixels, 0x43
// three shadows, 0x85 a run of five with one value byte after it, 0xC3 three literal bytes.
// EncodeRow writes these codes from its own constants, so both sets must change together.
constexpr std::uint8_t kKindMask = 0xC0;
constexpr std::uint8_t kShadowCode = 0x40;
constexpr std::uint8_t kRunCode = 0x80;
constexpr std::uint8_t kLiteralCode = 0xC0;
constexpr std::uint8_t kLeavesPixel = 255; ///< the multiplied index that changes nothing
constexpr std::int32_t kMaxOpacity = 31;

/// The three 5-bit channels of a pixel; RGB565 keeps the top 5 bits of its green and
/// the lowest one apart.
template <bool kRGB565>
struct Channels {
    std::int32_t red;
    std::int32_t green;
    std::int32_t blue;
    std::int32_t greenLow;

    // With RGB565, 0x07E0 gives green 31 and greenLow 1, and Pack puts them back as 0x07E0.
    explicit Channels(std::uint16_t pixel)
        : red(pixel >> (kRGB565 ? 11 : 10) & 31), green(pixel >> (kRGB565 ? 6 : 5) & 31), blue(pixel & 31),
          greenLow(kRGB565 ? pixel >> 5 & 1 : 0)
    {
    }
    // Nothing is masked here, so a channel above 31 would spill into its neighbour.
    std::uint16_t Pack() const
    {
        return static_cast<std::uint16_t>(red << (kRGB565 ? 11 : 10) | green << (kRGB565 ? 6 : 5) | greenLow << 5 | blue);
    }
};

/// Each channel through a table row: T[c x 32 + level].
template <bool kRGB565>
std::uint16_t ThroughTable(std::uint16_t pixel, const ImageTable& table, std::int32_t level)
{
    Channels<kRGB565> c(pixel);
    c.red = table[static_cast<std::size_t>(c.red * kImageTableSide + level)];
    c.green = table[static_cast<std::size_t>(c.green * kImageTableSide + level)];
    c.blue = table[static_cast<std::size_t>(c.blue * kImageTableSide + level)];
    // The old lowest green bit would otherwise survive the table and leave a trace of green in a
    // pixel taken down to black.
    c.greenLow = 0;
    return c.Pack();
}

/// d moves toward s by |s - d| x opacity / 32, truncated.
std::int32_t BlendChannel(std::int32_t d, std::int32_t s, std::int32_t opacity, const ImageTable& multiply)
{
    // Two branches keep the table index from going negative. From 10 toward 20 at opacity 16 the
    // step is 10 x 16 / 32 = 5, giving 15.
    if (d < s) {
        return d + multiply[static_cast<std::size_t>((s - d) * kImageTableSide + opacity)];
    }
    return d - multiply[static_cast<std::size_t>((d - s) * kImageTableSide + opacity)];
}

/// The destination's own lowest green bit stays.
template <bool kRGB565>
std::uint16_t Blend(std::uint16_t destination, std::uint16_t source, std::int32_t opacity, const ImageTable& multiply)
{
    Channels<kRGB565> d(destination);
    const Channels<kRGB565> s(source);
    d.red = BlendChannel(d.red, s.red, opacity, multiply);
    d.green = BlendChannel(d.green, s.green, opacity, multiply);
    d.blue = BlendChannel(d.blue, s.blue, opacity, multiply);
    return d.Pack();
}

} // namespace

// The pointer leads into the palette's own storage and is null without a palette, which callers
// must test.
const std::uint32_t* CImageBase::PaletteColours() const
{
    if (palette_ == nullptr) {
        return nullptr;
    }
    switch (paletteTable_) {
    case kHalfTable:
        return palette_->halfColours.data();
    case kBrightTable:
        return palette_->brightColours.data();
    default:
        return palette_->fullColours.data();
    }
}

// Walks the codes once, keeping the source column in x and the output row in row, while cx and cy
// count modulo the zoom block. Hidden pixels are still walked over, because the position is known
// only from the counts.
template <class Style>
void CImageBase::DecodeFrame(const SFrame& frame, const SFrameTarget& target, const Style& style) const
{
    const std::int32_t width = frameSet_->frameWidth;
    const std::int32_t mask = (1 << target.shift) - 1;
    const std::uint8_t* code = frame.data.data();
    const std::uint8_t* end = code + frame.data.size();
    std::int32_t x = 0;
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    std::int32_t row = 0;
    // Only the top left pixel of each 2^shift x 2^shift block shows, at its block's place.
    const auto at = [&](std::int32_t column) -> std::uint8_t* {
        const std::int32_t tx = target.x + (column >> target.shift);
        const std::int32_t ty = target.y + row;
        // The window's columns are compared at full size but its rows after zoom, which is how
        // DrawFrame fills it in.
        if (cx != 0 || cy != 0 || column < target.window.left || column >= target.window.right
            || row < target.window.top || row >= target.window.bottom || tx < 0 || ty < 0 || tx >= target.width
            || ty >= target.height) {
            return nullptr;
        }
        return target.pixels + static_cast<std::ptrdiff_t>(ty) * target.pitch + static_cast<std::ptrdiff_t>(tx) * 2;
    };
    for (std::uint32_t n = 0; n < frame.codeCount && code < end; ++n) {
        const std::uint8_t kind = *code & kKindMask;
        const std::int32_t count = *code & kCountMask;
        ++code;
        if (kind == 0) {
            x += count;
            cx = (cx + count) & mask;
        } else {
            // A run uses its one value byte for each pixel, a literal group takes the next byte
            // each time. Data that ends early leaves the remaining pixels undrawn.
            const std::uint8_t* literals = code;
            if (kind == kRunCode && code < end) {
                ++code;
            } else if (kind == kLiteralCode) {
                code += std::min<std::ptrdiff_t>(count, end - code);
            }
            for (std::int32_t i = 0; i < count; ++i, ++x, cx = (cx + 1) & mask) {
                std::uint8_t* pixel = at(x);
                if (pixel == nullptr) {
                    continue;
                }
                if (kind == kShadowCode) {
                    style.Shadow(pixel);
                } else if (literals + (kind == kLiteralCode ? i : 0) < end) {
                    style.Colour(pixel, literals[kind == kLiteralCode ? i : 0]);
                }
            }
        }
        // The data has no mark for the end of a row. EncodeRow lets no code cross it, so x lands
        // exactly on the width and one subtraction returns it to 0.
        if (x >= width) {
            x -= width;
            cy = (cy + 1) & mask;
            // At shift 1 the output row moves on after every second source row.
            if (cy == 0) {
                ++row;
            }
        }
    }
}

template <bool kRGB565>
void CImageBase::DrawFrameRuns(const SFrame& frame, const SFrameTarget& target) const
{
    const std::uint32_t* colours = PaletteColours();
    if (colours == nullptr) {
        return;
    }
    struct Plain {
        const std::uint32_t* colours;
        void Shadow(std::uint8_t* at) const { StorePixel(at, HalvePixel(LoadPixel(at))); }
        void Colour(std::uint8_t* at, std::uint8_t v) const { StorePixel(at, static_cast<std::uint16_t>(colours[v])); }
    };
    DecodeFrame(frame, target, Plain{colours});
}

template <bool kRGB565>
void CImageBase::DrawFrameLight(const SFrame& frame, const SFrameTarget& target) const
{
    struct Light {
        const ImageTable& shade;
        void Shadow(std::uint8_t*) const {}
        void Colour(std::uint8_t* at, std::uint8_t v) const
        {
            // The value is a light level here, not a colour, so no palette is needed: 200 becomes
            // level 25 of 0 to 31.
            StorePixel(at, ThroughTable<kRGB565>(LoadPixel(at), shade, v >> 3));
        }
    };
    DecodeFrame(frame, target, Light{GetShadeTable()});
}

template <bool kRGB565>
void CImageBase::DrawFrameBlend(const SFrame& frame, const SFrameTarget& target) const
{
    const std::uint32_t* colours = PaletteColours();
    if (colours == nullptr) {
        return;
    }
    struct Blended {
        const std::uint32_t* colours;
        const ImageTable& multiply;
        std::int32_t opacity;
        void Shadow(std::uint8_t* at) const
        {
            const std::uint16_t pixel = LoadPixel(at);
            // The shadow fades with the opacity too, as the pixel moves only part of the way to
            // its halved self.
            StorePixel(at, Blend<kRGB565>(pixel, HalvePixel(pixel), opacity, multiply));
        }
        void Colour(std::uint8_t* at, std::uint8_t v) const
        {
            StorePixel(at, Blend<kRGB565>(LoadPixel(at), static_cast<std::uint16_t>(colours[v]), opacity, multiply));
        }
    };
    // An opacity of 32 would read the first entry of the next table row, so it is held to 0 to 31.
    DecodeFrame(frame, target, Blended{colours, GetMultiplyTable(), std::clamp(opacity_, 0, kMaxOpacity)});
}

template <bool kRGB565>
void CImageBase::DrawFrameMultiply(const SFrame& frame, const SFrameTarget& target) const
{
    struct Multiplied {
        const ImageTable& multiply;
        void Shadow(std::uint8_t* at) const { StorePixel(at, 0); }
        void Colour(std::uint8_t* at, std::uint8_t v) const
        {
            // Level 31 would still pass through the table, which clears the lowest green bit of
            // RGB565, so this value is skipped altogether.
            if (v != kLeavesPixel) {
                StorePixel(at, ThroughTable<kRGB565>(LoadPixel(at), multiply, v >> 3));
            }
        }
    };
    DecodeFrame(frame, target, Multiplied{GetMultiplyTable()});
}

// The source edges are relative to the frame and in unzoomed pixels, while dstX and dstY are where
// its top left corner goes, even if the window hides that corner.
void CImageBase::DrawFrame(CImageBase& destination, std::int32_t dstX, std::int32_t dstY, std::int32_t srcLeft,
                           std::int32_t srcTop, std::int32_t srcRight, std::int32_t srcBottom)
{
    if (frameSet_ == nullptr || frameSet_->currentFrame < 0 || frameSet_->currentFrame >= frameSet_->frameCount
        || destination.bytesPerPixel_ != 2) {
        return;
    }
    const SFrame& frame = frameSet_->frames[static_cast<std::size_t>(frameSet_->currentFrame)];
    std::uint8_t* pixels = destination.Lock();
    if (pixels == nullptr) {
        return;
    }
    // A zoom outside the range for frames draws at full size.
    const std::int32_t shift = zoomShift_ >= 1 && zoomShift_ <= kMaxFrameZoomShift ? zoomShift_ : 0;
    // The window's top is divided by the zoom like its bottom, so a frame clipped at the
    // top keeps every row the window allows.
    const SFrameTarget target{pixels,
                              destination.pitch_,
                              destination.width_,
                              destination.height_,
                              dstX,
                              dstY,
                              {srcLeft, srcTop >> shift, srcRight, srcBottom >> shift},
                              shift};
    // The format is settled once for the frame, so the pixel loop has no test for it.
    const bool rgb565 = GetPixelFormat() == kRGB565;
    switch (memoryKind_) {
    case kBlend:
        rgb565 ? DrawFrameBlend<true>(frame, target) : DrawFrameBlend<false>(frame, target);
        break;
    case kMultiply:
        rgb565 ? DrawFrameMultiply<true>(frame, target) : DrawFrameMultiply<false>(frame, target);
        break;
    case kLight:
        rgb565 ? DrawFrameLight<true>(frame, target) : DrawFrameLight<false>(frame, target);
        break;
    default:
        rgb565 ? DrawFrameRuns<true>(frame, target) : DrawFrameRuns<false>(frame, target);
        break;
    }
    destination.Unlock();
}
