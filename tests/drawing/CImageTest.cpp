/** @file CImageTest.cpp Tests of the drawing primitives: halving, shading, tinting, lines and the copies between pictures. */
#include "drawing/CImage.h"

#include "drawing/CPalette.h"
#include "drawing/ImageTables.h"
#include "support/StandInVideo.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Windows::RECT;

void FillImage(CImageBase& image, std::uint16_t pixel)
{
    for (std::int32_t y = 0; y < image.GetHeight(); ++y) {
        for (std::int32_t x = 0; x < image.GetWidth(); ++x) {
            SetPixelAt(image, x, y, pixel);
        }
    }
}

TEST(CImageTest, DarkeningHalvesEveryChannelInEachFormat)
{
    struct Case {
        bool rgb565;
        std::uint16_t pixel;
        std::uint16_t darkened;
    };
    const Case cases[] = {{true, 0xFFFF, 0x7BEF}, {false, 0x7FFF, 0x3DEF}, {true, 0x0841, 0x0020}, {false, 0x0421, 0x0000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pixel);
        StandInVideo video(8, 4, c.rgb565);
        CImage image(4, 2, 16, 1);
        FillImage(image, c.pixel);
        image.DarkenRect({0, 0, 4, 1});
        EXPECT_EQ(PixelAt(image, 0, 0), c.darkened);
        EXPECT_EQ(PixelAt(image, 3, 0), c.darkened);
        EXPECT_EQ(PixelAt(image, 0, 1), c.pixel);
    }
}

TEST(CImageTest, FiltersStayInsideTheDisplay)
{
    BuildImageTables();
    StandInVideo video(8, 4);
    CImage image(16, 8, 16, 1);
    FillImage(image, 0x7FFF);
    image.DarkenRect({-4, -4, 100, 100});
    EXPECT_EQ(PixelAt(image, 0, 0), 0x3DEF);
    EXPECT_EQ(PixelAt(image, 7, 3), 0x3DEF);
    EXPECT_EQ(PixelAt(image, 8, 0), 0x7FFF);
    EXPECT_EQ(PixelAt(image, 0, 4), 0x7FFF);
    EXPECT_TRUE(RowEndsUntouched(image));
    // The top and bottom of the rectangle hold, and its left and right round down to even.
    FillImage(image, 0x7FFF);
    image.DarkenRect({1, 2, 3, 3});
    EXPECT_EQ(PixelAt(image, 0, 2), 0x3DEF);
    EXPECT_EQ(PixelAt(image, 1, 2), 0x3DEF);
    EXPECT_EQ(PixelAt(image, 2, 2), 0x7FFF);
    EXPECT_EQ(PixelAt(image, 0, 1), 0x7FFF);
    EXPECT_EQ(PixelAt(image, 0, 3), 0x7FFF);
    // 8-bit pictures are left as they are.
    CImage eight(4, 2, 8, 1);
    eight.FillBytes(9);
    eight.DarkenRect({0, 0, 4, 2});
    eight.ShadeRect({0, 0, 4, 2}, 20);
    EXPECT_EQ(ByteAt(eight, 0, 0), 9);
    EXPECT_EQ(ByteAt(eight, 3, 1), 9);
    // A picture smaller than the display holds them too.
    CImage small(2, 1, 16, 1);
    FillImage(small, 0x7FFF);
    small.DarkenRect({0, 0, 8, 4});
    small.ShadeRect({0, 0, 8, 4}, 5);
    small.TintRect({0, 0, 8, 4}, 2.0F, 2.0F, 2.0F);
    // Darkened to 15, shaded to 15 + 5 x 17 / 32 = 17; a tint keeps one pixel from the
    // edges, which leaves no room in one row.
    EXPECT_EQ(PixelAt(small, 0, 0), 17 << 10 | 17 << 5 | 17);
    EXPECT_EQ(PixelAt(small, 1, 0), 17 << 10 | 17 << 5 | 17);
}

TEST(CImageTest, ShadingBringsChannelsTowardFull)
{
    BuildImageTables();
    {
        StandInVideo video(8, 4);
        CImage image(4, 1, 16, 1);
        const std::uint16_t sixteens = 16 << 10 | 16 << 5 | 16;
        SetPixelAt(image, 0, 0, sixteens);
        SetPixelAt(image, 1, 0, 0x1234);
        SetPixelAt(image, 2, 0, 0);
        image.ShadeRect({0, 0, 2, 1}, 0); // level 0 leaves RGB555 pixels as they were
        EXPECT_EQ(PixelAt(image, 1, 0), 0x1234);
        image.ShadeRect({0, 0, 4, 1}, 20); // 16 + 20 x 16 / 32 = 26; 0 + 20 = 20
        EXPECT_EQ(PixelAt(image, 0, 0), 26 << 10 | 26 << 5 | 26);
        EXPECT_EQ(PixelAt(image, 2, 0), 20 << 10 | 20 << 5 | 20);
    }
    StandInVideo video(8, 4, true);
    CImage image(2, 1, 16, 1);
    SetPixelAt(image, 0, 0, 0xFFFF);
    image.ShadeRect({0, 0, 2, 1}, 0); // RGB565 loses its lowest green bit
    EXPECT_EQ(PixelAt(image, 0, 0), 0xFFDF);
}

TEST(CImageTest, TintingMultipliesEachChannelUpToItsTop)
{
    StandInVideo video(8, 4);
    CImage image(8, 4, 16, 1);
    const std::uint16_t pixel = 20 << 10 | 5 << 5 | 7;
    FillImage(image, pixel);
    image.TintRect({0, 0, 8, 4}, 1.0F, 1.0F, 2.0F);
    EXPECT_EQ(PixelAt(image, 0, 0), 31 << 10 | 5 << 5 | 7);
    EXPECT_EQ(PixelAt(image, 6, 2), 31 << 10 | 5 << 5 | 7);
    // The rectangle stops one short of the display's right and bottom edges.
    EXPECT_EQ(PixelAt(image, 7, 0), pixel);
    EXPECT_EQ(PixelAt(image, 0, 3), pixel);
    image.TintRect({0, 0, 1, 1}, 0.5F, 3.0F, 0.0F);
    EXPECT_EQ(PixelAt(image, 0, 0), 0 << 10 | 15 << 5 | 3);
}

TEST(CImageTest, LinesLeaveOutTheirEnds)
{
    using Points = std::set<std::pair<int, int>>;
    struct Case {
        int x1, y1, x2, y2;
        Points set;
    };
    const Case cases[] = {
        {0, 0, 4, 2, {{1, 0}, {2, 1}, {3, 1}}},
        {5, 3, 5, 3, {}},
        {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {3, 0, 0, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {1, 0, 1, 3, {{1, 0}, {1, 1}, {1, 2}}},
        {0, 0, 1, 3, {{0, 1}, {0, 2}, {1, 3}}},
        {0, 0, 1, 0, {{0, 0}}},
        {0, 0, 1, 1, {}},
        {-5, 0, 2, 0, {{0, 0}, {1, 0}}}, // clamped into the picture
    };
    StandInVideo video(8, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2);
        CImage image(8, 4, 16, 1);
        image.SetPenColour(0x7C00);
        image.DrawLine(c.x1, c.y1, c.x2, c.y2);
        Points drawn;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
                if (PixelAt(image, x, y) == 0x7C00) {
                    drawn.insert({x, y});
                }
            }
        }
        EXPECT_EQ(drawn, c.set);
    }
}

/// An 8-bit picture whose palette gives index 2 the pixel 0x1111, 3 the pixel 0x2222 and
/// the half table 0x0888 for 2.
class EightBitSource {
public:
    explicit EightBitSource(std::int32_t width, std::int32_t height) : image(width, height, 8, 1)
    {
        palette.fullColours[2] = 0x11111111;
        palette.fullColours[3] = 0x22222222;
        palette.halfColours[2] = 0x08880888;
        image.SetPalette(&palette);
        image.FillBytes(9);
        palette.fullColours[9] = 0x09090909;
    }
    CPalette palette;
    CImage image;
};

TEST(CImageTest, ThePaletteCopyDrawsEveryBlockOfTheZoomOnce)
{
    StandInVideo video(8, 4);
    EightBitSource source(4, 4);
    SetByteAt(source.image, 0, 0, 2);
    SetByteAt(source.image, 2, 0, 3);
    SetByteAt(source.image, 0, 2, 1); // shadow
    SetByteAt(source.image, 2, 2, 0); // transparent
    source.image.SetZoomShift(1);
    CImage target(8, 4, 16, 1);
    FillImage(target, 0x7FFF);
    EXPECT_EQ(source.image.BlitTo(0, 0, target), 1);
    EXPECT_EQ(PixelAt(target, 0, 0), 0x1111);
    EXPECT_EQ(PixelAt(target, 1, 0), 0x2222);
    EXPECT_EQ(PixelAt(target, 0, 1), 0x3DEF);
    EXPECT_EQ(PixelAt(target, 1, 1), 0x7FFF);
    EXPECT_EQ(PixelAt(target, 2, 0), 0x7FFF);
    EXPECT_EQ(PixelAt(target, 0, 2), 0x7FFF);
    // Three bytes wide at shift 1 is less than one pair of blocks.
    FillImage(target, 0x7FFF);
    source.image.ScaleBlit8To16(0, 0, 0, 0, 3, 4, target, 1);
    EXPECT_EQ(PixelAt(target, 0, 0), 0x7FFF);
    // From an odd column and the third row: the column rounds down to even.
    FillImage(target, 0x7FFF);
    source.image.ScaleBlit8To16(0, 0, 1, 2, 4, 4, target, 0);
    EXPECT_EQ(PixelAt(target, 0, 0), 0x3DEF); // index 1 at (0, 2)
    EXPECT_EQ(PixelAt(target, 2, 0), 0x7FFF); // index 0 at (2, 2)
    EXPECT_EQ(PixelAt(target, 0, 2), 0x7FFF); // two rows only
    // The half table.
    source.image.SetPaletteTable(CImageBase::kHalfTable);
    source.image.ScaleBlit8To16(0, 0, 0, 0, 4, 4, target, 1);
    EXPECT_EQ(PixelAt(target, 0, 0), 0x0888);
}

TEST(CImageTest, ThePaletteCopyGoesRoundTheDestinationsEdges)
{
    StandInVideo video(8, 4);
    EightBitSource source(4, 2);
    SetByteAt(source.image, 2, 0, 2);
    CImage target(8, 4, 16, 1);
    source.image.ScaleBlit8To16(6, 3, 0, 0, 4, 2, target, 0);
    EXPECT_EQ(PixelAt(target, 6, 3), 0x0909);
    EXPECT_EQ(PixelAt(target, 0, 3), 0x1111);
    EXPECT_EQ(PixelAt(target, 1, 0), 0x0909);
    EXPECT_EQ(PixelAt(target, 2, 0), 0);
    EXPECT_TRUE(RowEndsUntouched(target));
}

TEST(CImageTest, ThePaletteCopyShadesInRGB565Too)
{
    StandInVideo video(8, 4, true);
    EightBitSource source(2, 2);
    source.image.FillBytes(1);
    CImage target(2, 2, 16, 1);
    FillImage(target, 0xFFFF);
    source.image.ScaleBlit8To16(0, 0, 0, 0, 2, 2, target, 0);
    EXPECT_EQ(PixelAt(target, 0, 0), 0x7BEF);
    EXPECT_EQ(PixelAt(target, 1, 1), 0x7BEF);
}

TEST(CImageTest, KeyedCopiesSkipTheKeyAndSampleTheZoom)
{
    StandInVideo video(8, 4);
    CImage source(4, 4, 16, 1);
    for (std::int32_t y = 0; y < 4; ++y) {
        for (std::int32_t x = 0; x < 4; ++x) {
            SetPixelAt(source, x, y, static_cast<std::uint16_t>(0x100 + 10 * y + x));
        }
    }
    source.SetZoomShift(1);
    CImage target(8, 4, 16, 1);
    source.BlitKeyed16(0, 0, 0, 0, 4, 4, target);
    EXPECT_EQ(PixelAt(target, 0, 0), 0x100);
    EXPECT_EQ(PixelAt(target, 1, 0), 0x102);
    EXPECT_EQ(PixelAt(target, 0, 1), 0x114);
    EXPECT_EQ(PixelAt(target, 1, 1), 0x116);
    EXPECT_EQ(PixelAt(target, 2, 0), 0);
    // Shift 0, opaque: every one of 6 pixels; a key pixel set later is copied only by a
    // picture that knows it has keys (its file said so).
    CImage wide(6, 1, 16, 1);
    FillImage(wide, 0x0101);
    SetPixelAt(wide, 5, 0, 0x03E0);
    wide.BlitKeyed16(0, 0, 0, 0, 6, 1, target);
    EXPECT_EQ(PixelAt(target, 0, 0), 0x0101);
    EXPECT_EQ(PixelAt(target, 4, 0), 0x0101);
    EXPECT_EQ(PixelAt(target, 5, 0), 0x03E0);
    // Called with odd columns, the copy starts at the even one before each.
    CImage pair(4, 1, 16, 1);
    SetPixelAt(pair, 0, 0, 0x0A0A);
    SetPixelAt(pair, 1, 0, 0x0B0B);
    CImage odd(4, 1, 16, 1);
    pair.BlitKeyed16(3, 0, 1, 0, 3, 1, odd);
    EXPECT_EQ(PixelAt(odd, 2, 0), 0x0A0A);
    EXPECT_EQ(PixelAt(odd, 3, 0), 0x0B0B);
    EXPECT_FALSE(odd.IsLocked());
    EXPECT_FALSE(pair.IsLocked());
    // 8-bit: index 0 is transparent, index 1 copied as any other.
    CImage eight(4, 1, 8, 1);
    CImage eightTarget(4, 1, 8, 1);
    eightTarget.FillBytes(5);
    SetByteAt(eight, 1, 0, 1);
    SetByteAt(eight, 2, 0, 7);
    eight.BlitKeyed8(0, 0, 0, 0, 4, 1, eightTarget);
    EXPECT_EQ(ByteAt(eightTarget, 0, 0), 5);
    EXPECT_EQ(ByteAt(eightTarget, 1, 0), 1);
    EXPECT_EQ(ByteAt(eightTarget, 2, 0), 7);
}

} // namespace

namespace {

TEST(CImageTest, ASmoothLineBlendsEachNeighbourOnceItTouches)
{
    StandInVideo video(8, 4);
    CImage image(7, 5, 16, 1);
    image.SetPenColour(0x7FFF);
    image.DrawSmoothLine(4, 2, 2, 2);
    const std::uint16_t half = 15 << 10 | 15 << 5 | 15; // 0 + (31 - 0) >> 1
    const std::uint16_t twice = 23 << 10 | 23 << 5 | 23; // 15 + (31 - 15) >> 1
    for (std::int32_t x = 2; x <= 4; ++x) {
        EXPECT_EQ(PixelAt(image, x, 2), 0x7FFF) << x;
        EXPECT_EQ(PixelAt(image, x, 1), half) << x;
        EXPECT_EQ(PixelAt(image, x, 3), half) << x;
    }
    EXPECT_EQ(PixelAt(image, 1, 2), half);
    EXPECT_EQ(PixelAt(image, 5, 2), half);
    EXPECT_EQ(PixelAt(image, 1, 1), 0);
    // Clamped one pixel in from the edges, to (1, 1) - (2, 2); a pixel beside both core
    // pixels is blended twice.
    CImage corner(4, 4, 16, 1);
    corner.SetPenColour(0x7FFF);
    corner.DrawSmoothLine(0, 0, 3, 3);
    EXPECT_EQ(PixelAt(corner, 1, 1), 0x7FFF);
    EXPECT_EQ(PixelAt(corner, 2, 2), 0x7FFF);
    EXPECT_EQ(PixelAt(corner, 2, 1), twice);
    EXPECT_EQ(PixelAt(corner, 1, 2), twice);
    EXPECT_EQ(PixelAt(corner, 1, 0), half);
    EXPECT_EQ(PixelAt(corner, 3, 2), half);
    EXPECT_EQ(PixelAt(corner, 0, 0), 0);
}

TEST(CImageTest, AFloodFillPaintsTheInsideOfAFrameOnly)
{
    StandInVideo video(8, 4);
    // A 6 x 5 picture of the key, with a wall down column 3.
    CImage image(6, 5, 16, 1);
    FillImage(image, 0x03E0);
    for (std::int32_t y = 0; y < 5; ++y) {
        SetPixelAt(image, 3, y, 0x7FFF);
    }
    image.FloodFill(1, 2, 0x7C00);
    for (std::int32_t y = 0; y < 5; ++y) {
        for (std::int32_t x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 3;
            const std::uint16_t expected = x == 3 ? 0x7FFF : inside ? 0x7C00 : 0x03E0;
            EXPECT_EQ(PixelAt(image, x, y), expected) << x << ", " << y;
        }
    }
    // Seeded on a pixel that is no key, or filling with the key: nothing.
    image.FloodFill(3, 2, 0x001F);
    EXPECT_EQ(PixelAt(image, 4, 2), 0x03E0);
    image.FloodFill(4, 2, 0x03E0);
    EXPECT_EQ(PixelAt(image, 4, 2), 0x03E0);
}

} // namespace
