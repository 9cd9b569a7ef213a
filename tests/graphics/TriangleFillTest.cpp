/** @file TriangleFillTest.cpp Tests of the triangle fillers: ramp-shaded and shadow triangles in 16-bit pictures, byte triangles in 8-bit masks. */
#include "graphics/TriangleFill.h"

#include "drawing/CImage.h"
#include "support/StandInVideo.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr std::uint16_t kBackground = 0x7FFF;
constexpr std::uint16_t kHalved = 0x3DEF; ///< the background darkened to half (RGB555)

/// Entry i is 100 + i, so that a pixel tells which entry it took.
ColourRamp CountingRamp()
{
    ColourRamp ramp{};
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<std::uint16_t>(100 + i);
    }
    return ramp;
}

void FillImage(CImageBase& image, std::uint16_t pixel)
{
    for (std::int32_t y = 0; y < image.GetHeight(); ++y) {
        for (std::int32_t x = 0; x < image.GetWidth(); ++x) {
            SetPixelAt(image, x, y, pixel);
        }
    }
}

/// The first pixel that is not what the rule expects, as "x,y: pixel"; empty when all are.
std::string FirstWrongPixel(CImageBase& image, const std::function<std::uint16_t(std::int32_t, std::int32_t)>& rule)
{
    for (std::int32_t y = 0; y < image.GetHeight(); ++y) {
        for (std::int32_t x = 0; x < image.GetWidth(); ++x) {
            const std::uint16_t pixel = PixelAt(image, x, y);
            if (pixel != rule(x, y)) {
                return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(pixel);
            }
        }
    }
    return "";
}

/// The triangle (10, 10), (10, 20), (20, 10) moved by (dx, dy): rows 10..19, row y from
/// x 10 to 19 - (y - 10).
bool InCorner(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy)
{
    x -= dx;
    y -= dy;
    return y >= 10 && y <= 19 && x >= 10 && x <= 19 - (y - 10);
}

TEST(TriangleFillTest, TrianglesFillInColourOrDarkenAsShadowsAndOnlyCounterClockwise)
{
    StandInVideo video(64, 48);
    const ColourRamp ramp = CountingRamp();
    struct Case {
        const char* what;
        CPoint p1, p2, p3;
        CPoint offset;
        std::function<std::uint16_t(std::int32_t, std::int32_t)> expected;
    };
    const Case cases[] = {
        {"in colour", {10, 10}, {10, 20}, {20, 10}, {0, 0},
         [](std::int32_t x, std::int32_t y) { return InCorner(x, y, 0, 0) ? std::uint16_t{100} : kBackground; }},
        {"as shadow", {10, 10}, {10, 20}, {20, 10}, {3, 3},
         [](std::int32_t x, std::int32_t y) { return InCorner(x, y, 3, 3) ? kHalved : kBackground; }},
        // The same corners in the same turn, begun at another corner.
        {"begun at the bottom", {10, 20}, {20, 10}, {10, 10}, {0, 0},
         [](std::int32_t x, std::int32_t y) { return InCorner(x, y, 0, 0) ? std::uint16_t{100} : kBackground; }},
        {"begun at the right", {20, 10}, {10, 10}, {10, 20}, {0, 0},
         [](std::int32_t x, std::int32_t y) { return InCorner(x, y, 0, 0) ? std::uint16_t{100} : kBackground; }},
        // (10, 10), (5, 20), (15, 20): the bottom row is filled too.
        {"flat bottom", {10, 10}, {5, 20}, {15, 20}, {0, 0},
         [](std::int32_t x, std::int32_t y) {
             return y >= 10 && y <= 20 && x >= 10 - (y - 9) / 2 && x < 10 + (y - 10) / 2 ? std::uint16_t{100}
                                                                                      : kBackground;
         }},
        {"clockwise", {10, 10}, {20, 10}, {10, 20}, {0, 0}, [](std::int32_t, std::int32_t) { return kBackground; }},
        {"wholly below", {10, 50}, {10, 60}, {20, 50}, {0, 0}, [](std::int32_t, std::int32_t) { return kBackground; }},
        {"wholly right", {70, 10}, {70, 20}, {80, 10}, {0, 0}, [](std::int32_t, std::int32_t) { return kBackground; }},
        // Pulled onto the border: (0, 10), (0, 20), (10, 10).
        {"partly left", {-10, 10}, {-10, 20}, {10, 10}, {0, 0},
         [](std::int32_t x, std::int32_t y) {
             return y >= 10 && y <= 19 && x <= 9 - (y - 10) ? std::uint16_t{100} : kBackground;
         }},
        {"partly above", {10, -5}, {10, 5}, {20, -5}, {0, 0},
         [](std::int32_t x, std::int32_t y) {
             // (10, 0), (10, 5), (20, 0): the upper edge is the top row.
             return y <= 4 && x >= 10 && x < 20 - 2 * y ? std::uint16_t{100} : kBackground;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CImage image(32, 24, 16, 1);
        FillImage(image, kBackground);
        DrawTriangle(image, c.p1, c.p2, c.p3, 0, 0, 0, ramp, c.offset);
        EXPECT_EQ(FirstWrongPixel(image, c.expected), "");
    }
}

TEST(TriangleFillTest, RampValuesAreInterpolatedAlongTheSpan)
{
    StandInVideo video(64, 48);
    CImage image(8, 8, 16, 1);
    FillImage(image, kBackground);
    // Row 0 runs from (0, 0) with value 0 to (4, 0) with value 4.
    DrawTriangle(image, {0, 0}, {0, 4}, {4, 0}, 0, 0, 4, CountingRamp(), {0, 0});
    EXPECT_EQ(PixelAt(image, 0, 0), 100);
    EXPECT_EQ(PixelAt(image, 1, 0), 101);
    EXPECT_EQ(PixelAt(image, 2, 0), 102);
    EXPECT_EQ(PixelAt(image, 3, 0), 103);
    EXPECT_EQ(PixelAt(image, 4, 0), kBackground);
    // Down the right edge the value falls from 4 to 0: row 1 runs from 0 to 3 at x 3.
    EXPECT_EQ(PixelAt(image, 0, 1), 100);
    EXPECT_EQ(PixelAt(image, 1, 1), 101);
    EXPECT_EQ(PixelAt(image, 2, 1), 102);
    EXPECT_EQ(PixelAt(image, 3, 1), kBackground);

    // From value 4 at x 2 to 8 at x 6.
    FillImage(image, kBackground);
    DrawTriangle(image, {2, 0}, {2, 4}, {6, 0}, 4, 4, 8, CountingRamp(), {0, 0});
    EXPECT_EQ(PixelAt(image, 2, 0), 104);
    EXPECT_EQ(PixelAt(image, 3, 0), 105);
    EXPECT_EQ(PixelAt(image, 5, 0), 107);
}

TEST(TriangleFillTest, MaskTrianglesFillBothEndsOfEachRowButTheBottomRow)
{
    StandInVideo video(64, 48);
    CImage mask(64, 16, 8, 1);
    mask.FillBytes(0);
    FillMaskTriangle(mask, 0, 0, 8, 0, 0, 8, 5);
    for (std::int32_t y = 0; y < 10; ++y) {
        for (std::int32_t x = 0; x < 12; ++x) {
            const std::uint8_t expected = y <= 7 && x <= 8 - y ? 5 : 0;
            EXPECT_EQ(ByteAt(mask, x, y), expected) << x << "," << y;
        }
    }
    // A span past the right edge is cut there instead of running on into the next row;
    // rows above the mask are passed over.
    mask.FillBytes(0);
    FillMaskTriangle(mask, 60, -2, 70, -2, 60, 4, 7);
    EXPECT_EQ(ByteAt(mask, 60, 0), 7);
    EXPECT_EQ(ByteAt(mask, 63, 0), 7);
    EXPECT_EQ(ByteAt(mask, 59, 0), 0);
    const std::uint8_t* pixels = mask.Lock();
    ASSERT_NE(pixels, nullptr);
    for (std::int32_t at = 64; at < mask.GetPitch() + 8; ++at) {
        EXPECT_EQ(pixels[at], 0) << "byte " << at << " after the first row's start";
    }
    mask.Unlock();
    EXPECT_EQ(ByteAt(mask, 60, 3), 7);
    EXPECT_EQ(ByteAt(mask, 60, 4), 0);
}

} // namespace
