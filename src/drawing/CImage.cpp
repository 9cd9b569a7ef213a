/** @file CImage.cpp The drawing primitives: filters over rectangles of the screen and lines. */
#include "drawing/CImage.h"

#include "drawing/ImageTables.h"
#include "drawing/PixelHalving.h"
#include "drawing/PixelWords.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

using Windows::RECT;

namespace {

/// A pixel's three channels in the layout of the format; green keeps its sixth bit in
/// RGB565.
struct SChannels {
    unsigned red;
    unsigned green;
    unsigned blue;
};

// Channels come back as plain numbers from 0 to 31, except green in RGB565, which runs to 63:
// there 0xFFE0 gives red 31, green 63, blue 0. The other layout has 15 colour bits, so the top bit
// is dropped and a split followed by a join clears it.
SChannels SplitPixel(std::uint16_t pixel, bool rgb565)
{
    if (rgb565) {
        return {pixel >> 11 & 31U, pixel >> 5 & 63U, pixel & 31U};
    }
    return {pixel >> 10 & 31U, pixel >> 5 & 31U, pixel & 31U};
}

// Nothing is masked, so the caller must hand in channels already in range. In RGB565 a green of 64
// would shift to 2048, the lowest bit of red.
std::uint16_t JoinPixel(const SChannels& channels, bool rgb565)
{
    const unsigned red = channels.red << (rgb565 ? 11 : 10);
    return static_cast<std::uint16_t>(red | channels.green << 5 | channels.blue);
}

} // namespace

bool CImage::ClampToDisplay(const RECT& rect, RECT& clamped, std::int32_t margin) const
{
    // The filters darken and lighten the screen, so the display's size holds them; the
    // picture's own size keeps them inside it when it is smaller.
    const std::int32_t width = std::min(CVideo::GetWidth(), width_);
    const std::int32_t height = std::min(CVideo::GetHeight(), height_);
    if (width - margin < 1 || height - margin < 1 || bytesPerPixel_ != 2) {
        return false;
    }
    // std::clamp needs its low bound no higher than its high one, which the size test above
    // ensures. Right and bottom are exclusive, so they may reach one past the last pixel allowed.
    clamped.top = std::clamp(rect.top, 0, height - 1 - margin);
    clamped.bottom = std::clamp(rect.bottom, 1, height - margin);
    clamped.left = std::clamp(rect.left, 0, width - 1 - margin);
    clamped.right = std::clamp(rect.right, 1, width - margin);
    if (margin == 0) {
        // Both sides round down: columns 5..8 become 4..8, and 5..7 become 4..6. The even width is
        // what lets DarkenRect take two pixels at a time without passing the right side. A span of
        // 0..1 rounds to nothing and makes the result false.
        clamped.left &= ~1;
        clamped.right &= ~1;
    }
    return clamped.left < clamped.right && clamped.top < clamped.bottom;
}

void CImage::ShadeRect(const RECT& rect, std::int32_t level)
{
    RECT area;
    // The level picks the column in a table row of 32 entries, so a value outside 0..31 would read
    // from another channel value's row.
    if (level < 0 || level > 31 || !ClampToDisplay(rect, area, 0)) {
        return;
    }
    const bool rgb565 = GetPixelFormat() != kRGB555;
    const ImageTable& shade = GetShadeTable();
    std::uint8_t* corner = LockAt(area.left, area.top);
    if (corner != nullptr) {
        for (std::int32_t y = 0; y < area.bottom - area.top; ++y) {
            std::uint8_t* row = corner + static_cast<std::ptrdiff_t>(y) * pitch_;
            for (std::int32_t x = 0; x < area.right - area.left; ++x) {
                SChannels channels = SplitPixel(LoadPixel(row + 2 * x), rgb565);
                // The table has rows for 32 channel values, so a six-bit green is halved for the
                // lookup and doubled again after it. A green of 45 reads row 22, and the stored
                // green is even.
                const unsigned green = rgb565 ? channels.green >> 1 : channels.green;
                // Rows go by channel value and columns by level: red 10 at level 4 reads entry
                // 324.
                channels.red = shade[channels.red * 32 + static_cast<unsigned>(level)];
                channels.green = shade[green * 32 + static_cast<unsigned>(level)];
                channels.blue = shade[channels.blue * 32 + static_cast<unsigned>(level)];
                if (rgb565) {
                    channels.green <<= 1;
                }
                StorePixel(row + 2 * x, JoinPixel(channels, rgb565));
            }
        }
    }
    // Reached after a failed lock too, where Unlock does nothing because no lock is counted.
    Unlock();
}

void CImage::DarkenRect(const RECT& rect)
{
    RECT area;
    if (!ClampToDisplay(rect, area, 0)) {
        return;
    }
    std::uint8_t* corner = LockAt(area.left, area.top);
    if (corner != nullptr) {
        for (std::int32_t y = 0; y < area.bottom - area.top; ++y) {
            std::uint8_t* row = corner + static_cast<std::ptrdiff_t>(y) * pitch_;
            // Each step covers two 16-bit pixels, four bytes in one word, which relies on the even
            // width from ClampToDisplay.
            for (std::int32_t x = 0; x < area.right - area.left; x += 2) {
                std::uint32_t pair;
                std::memcpy(&pair, row + 2 * x, sizeof(pair));
                pair = HalvePixelPair(pair);
                std::memcpy(row + 2 * x, &pair, sizeof(pair));
            }
        }
    }
    Unlock();
}

// The margin of 1 leaves out the last row and column of the usable area: at 800 by 600, columns
// 0..798 and rows 0..598 can change. The factors come in the order blue, green, red.
void CImage::TintRect(const RECT& rect, float blueFactor, float greenFactor, float redFactor)
{
    RECT area;
    if (!ClampToDisplay(rect, area, 1)) {
        return;
    }
    const bool rgb565 = GetPixelFormat() == kRGB565;
    const auto tint = [](unsigned channel, float factor, unsigned most) {
        const float tinted = static_cast<float>(channel) * factor;
        // The fraction is cut off before the limit applies: 20 times 1.5 gives 30, while 25 times
        // 1.5 gives 37 and is held to 31. A negative factor ends at 0 instead of reaching the
        // unsigned conversion.
        return tinted <= 0.0F ? 0U : std::min(static_cast<unsigned>(tinted), most);
    };
    std::uint8_t* corner = LockAt(area.left, area.top);
    if (corner != nullptr) {
        for (std::int32_t y = 0; y < area.bottom - area.top; ++y) {
            std::uint8_t* row = corner + static_cast<std::ptrdiff_t>(y) * pitch_;
            for (std::int32_t x = 0; x < area.right - area.left; ++x) {
                SChannels channels = SplitPixel(LoadPixel(row + 2 * x), rgb565);
                channels.red = tint(channels.red, redFactor, 31);
                channels.green = tint(channels.green, greenFactor, rgb565 ? 63 : 31);
                channels.blue = tint(channels.blue, blueFactor, 31);
                StorePixel(row + 2 * x, JoinPixel(channels, rgb565));
            }
        }
    }
    Unlock();
}

// Checks neither bounds nor lock: the caller passes the address from a lock still held and a point
// inside a 16-bit picture.
void CImage::SetPenPixel(std::uint8_t* pixels, std::int32_t x, std::int32_t y)
{
    StorePixel(pixels + static_cast<std::ptrdiff_t>(y) * pitch_ + 2 * x, penColour_);
}

// Steps along the longer axis with an integer error term that tells when to move on the shorter
// one. Which ends are visited depends on the slope, and two equal points give no visit.
void CImage::WalkLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      const std::function<void(std::int32_t, std::int32_t)>& visit)
{
    const std::int32_t dx = std::abs(x1 - x2);
    const std::int32_t dy = std::abs(y1 - y2);
    const std::int32_t stepX = x2 > x1 ? 1 : -1;
    const std::int32_t stepY = y2 > y1 ? 1 : -1;
    std::int32_t x = x1;
    std::int32_t y = y1;
    if (dy == 0) {
        for (std::int32_t i = 0; i < dx; ++i) {
            // Runs from left to right whichever end came first: both 2 to 5 and 5 to 2 visit
            // columns 2, 3 and 4.
            visit(std::min(x1, x2) + i, y1);
        }
    } else if (dx == 0) {
        for (std::int32_t i = 0; i < dy; ++i, y += stepY) {
            visit(x, y);
        }
    } else if (dx >= dy) {
        // Both ends stay out. From (0,0) to (5,2) the error starts at 3 and the visits are (1,0),
        // (2,1), (3,1) and (4,1).
        std::int32_t error = dx - dy;
        for (std::int32_t i = 0; i < dx - 1; ++i) {
            error -= dy;
            if (error < 0) {
                error += dx;
                y += stepY;
            }
            x += stepX;
            visit(x, y);
        }
    } else {
        std::int32_t error = dy - dx;
        std::int32_t count = dx;
        // Ends when x has made all its steps, which happens as y reaches y2, so the far end is
        // visited here. From (0,0) to (2,5) the visits are (0,1), (1,2), (1,3), (1,4) and (2,5).
        while (count > 0) {
            error -= dx;
            if (error < 0) {
                error += dy;
                x += stepX;
                --count;
            }
            y += stepY;
            visit(x, y);
        }
    }
}

void CImage::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (bytesPerPixel_ != 2 || width_ <= 0 || height_ <= 0) {
        return;
    }
    // The ends are moved into the picture one coordinate at a time, so a line reaching outside
    // changes its slope instead of being cut at the edge.
    x1 = std::clamp(x1, 0, width_ - 1);
    x2 = std::clamp(x2, 0, width_ - 1);
    y1 = std::clamp(y1, 0, height_ - 1);
    y2 = std::clamp(y2, 0, height_ - 1);
    std::uint8_t* pixels = Lock();
    if (pixels != nullptr) {
        WalkLine(x1, y1, x2, y2, [&](std::int32_t x, std::int32_t y) { SetPenPixel(pixels, x, y); });
    }
    Unlock();
}

void CImage::DrawSmoothLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    // One pixel in from every edge, so that each neighbour blended lies in the picture.
    if (bytesPerPixel_ != 2 || width_ < 3 || height_ < 3) {
        return;
    }
    x1 = std::clamp(x1, 1, width_ - 2);
    x2 = std::clamp(x2, 1, width_ - 2);
    y1 = std::clamp(y1, 1, height_ - 2);
    y2 = std::clamp(y2, 1, height_ - 2);
    std::uint8_t* pixels = Lock();
    if (pixels == nullptr) {
        return;
    }
    const bool rgb565 = GetPixelFormat() == kRGB565;
    const SChannels pen = SplitPixel(penColour_, rgb565);
    const auto toward = [](unsigned channel, unsigned target) {
        const int c = static_cast<int>(channel);
        // The shift rounds downward: from 10 toward 31 gives 20, and from 31 toward 10 also gives
        // 20. A channel one below its target stays where it is, while one above reaches it.
        return static_cast<unsigned>(c + ((static_cast<int>(target) - c) >> 1));
    };
    const auto core = [&](std::int32_t x, std::int32_t y) {
        const std::int32_t neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : neighbours) {
            std::uint8_t* at = pixels + static_cast<std::ptrdiff_t>(ny) * pitch_ + 2 * nx;
            SChannels channels = SplitPixel(LoadPixel(at), rgb565);
            channels = {toward(channels.red, pen.red), toward(channels.green, pen.green),
                        toward(channels.blue, pen.blue)};
            StorePixel(at, JoinPixel(channels, rgb565));
        }
        // Set after the neighbours. A core pixel met again as a neighbour of the next one already
        // has the pen's channels, so blending leaves it as it is.
        SetPenPixel(pixels, x, y);
    };
    // The core runs from end to end: both end pixels are part of it, each pixel once.
    std::vector<std::pair<std::int32_t, std::int32_t>> points{{x1, y1}};
    WalkLine(x1, y1, x2, y2, [&points](std::int32_t x, std::int32_t y) { points.emplace_back(x, y); });
    points.emplace_back(x2, y2);
    std::vector<std::pair<std::int32_t, std::int32_t>> drawn;
    for (const auto& point : points) {
        // WalkLine may have visited an end that is also added by hand. Drawing it twice would
        // blend its neighbours twice, taking a channel from 0 to 15 and then 23 for a pen of 31.
        // The search is linear, so the cost grows with the square of the line's length.
        if (std::find(drawn.begin(), drawn.end(), point) == drawn.end()) {
            drawn.push_back(point);
            core(point.first, point.second);
        }
    }
    Unlock();
}

void CImage::FloodFill(std::int32_t x, std::int32_t y, std::uint16_t colour)
{
    if (bytesPerPixel_ != 2 || width_ <= 0 || height_ <= 0) {
        return;
    }
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    std::uint8_t* pixels = Lock();
    // A fill in the key itself would find its own pixels again and never end.
    const std::uint16_t key = GetColorKey();
    // A start pixel that is not the key leaves the picture unchanged.
    if (pixels != nullptr && colour != key
        && LoadPixel(pixels + static_cast<std::ptrdiff_t>(y) * pitch_ + 2 * x) == key) {
        FloodFillFrom(pixels, x, y, colour);
    }
    Unlock();
}

// Works depth first with a stack of its own, so a large area does not deepen the call stack. The
// caller holds the lock and has made sure that the colour differs from the key. Coordinates are
// kept in 16 bits, which limits them to 32767.
void CImage::FloodFillFrom(std::uint8_t* pixels, std::int32_t x, std::int32_t y, std::uint16_t colour)
{
    const std::uint16_t key = GetColorKey();
    const auto isKey = [&](std::int32_t px, std::int32_t py) {
        return LoadPixel(pixels + static_cast<std::ptrdiff_t>(py) * pitch_ + 2 * px) == key;
    };
    // The outermost rows and columns hold the frame's outline: the fill stays inside them.
    std::vector<std::pair<std::int16_t, std::int16_t>> stack{{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}};
    while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        // Painting happens on taking a point off the stack, so one pixel can be pushed by several
        // neighbours first. The repeat only paints it again, and painted pixels no longer match
        // the key, which brings the loop to its end.
        StorePixel(pixels + static_cast<std::ptrdiff_t>(py) * pitch_ + 2 * px, colour);
        const auto push = [&](std::int32_t nx, std::int32_t ny) {
            if (isKey(nx, ny)) {
                stack.emplace_back(static_cast<std::int16_t>(nx), static_cast<std::int16_t>(ny));
            }
        };
        // The four tests hold each step within columns 1 to width - 2 and rows 1 to height - 2, so
        // isKey reads inside the picture. At a width of 10, steps sideways reach columns 1..8.
        if (px + 1 < width_ - 1) {
            push(px + 1, py);
        }
        if (py - 1 > 0) {
            push(px, py - 1);
        }
        if (py + 1 < height_ - 1) {
            push(px, py + 1);
        }
        if (px - 1 >= 1) {
            push(px - 1, py);
        }
    }
}
