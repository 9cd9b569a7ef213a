/** @file CImageBaseTest.cpp Tests of pictures on display surfaces: loading, the stand-in, locks, clipping and the copies. */
#include "drawing/CImageBase.h"

#include "drawing/CDirectDraw.h"
#include "drawing/CPalette.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Windows::RECT;

/// An 8-bit file of the rows, given top row first, each 4 bytes.
std::string EightBitFile(std::int32_t width, const std::string& topDownRows)
{
    BitmapBytes file;
    file.width = width;
    file.height = static_cast<std::int32_t>(topDownRows.size()) / 4;
    file.bits = 8;
    for (std::size_t row = topDownRows.size() / 4; row-- > 0;) {
        file.pixels += topDownRows.substr(row * 4, 4);
    }
    return file.Encode();
}

/// A 16-bit file of one row of 5 pixels, padded to 12 bytes.
std::string SixteenBitRow(std::initializer_list<std::uint16_t> pixels)
{
    BitmapBytes file;
    file.width = 5;
    file.height = 1;
    file.bits = 16;
    for (std::uint16_t pixel : pixels) {
        file.pixels += static_cast<char>(pixel & 0xFF);
        file.pixels += static_cast<char>(pixel >> 8);
    }
    file.pixels.append(2, '\0');
    return file.Encode();
}

/// The video of an 8 x 4 display over a fresh data folder.
class CImageBaseTest : public testing::Test {
protected:
    TempDataFolder folder_;
    StandInVideo video_{8, 4};
};

TEST_F(CImageBaseTest, AMissingFileInModeOneShowsTheStandIn)
{
    ASSERT_TRUE(video_.Ok());
    folder_.Write("gfx/dummy.bmp", EightBitFile(4, Bytes({9, 8, 7, 6, 5, 4, 3, 2})));
    CImageBase image("gfx\\interface\\missing.bmp", 1);
    EXPECT_STREQ(image.GetName(), "gfx/dummy.bmp");
    EXPECT_EQ(image.GetWidth(), 4);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_EQ(image.GetBytesPerPixel(), 1);
    EXPECT_EQ(image.GetMemoryKind(), CImageBase::kSystemMemory);
    EXPECT_EQ(ByteAt(image, 0, 0), 9);
    EXPECT_EQ(ByteAt(image, 3, 1), 2);
    CImageBase found("gfx/dummy.bmp", 1);
    EXPECT_STREQ(found.GetName(), "gfx/dummy.bmp");
    CImageBase named("gfx\\dummy.bmp", 1);
    EXPECT_STREQ(named.GetName(), "gfx\\dummy.bmp");
}

TEST_F(CImageBaseTest, ABlankPictureIsAllZero)
{
    CImageBase sixteen(10, 4, 16, 1);
    CImageBase eight(5, 3, 8, 1); // an odd width still has room for its last byte
    ASSERT_NE(sixteen.GetSurface(), nullptr);
    EXPECT_STREQ(sixteen.GetName(), "sized image");
    EXPECT_GE(sixteen.GetPitch(), 20);
    for (std::int32_t y = 0; y < 4; ++y) {
        for (std::int32_t x = 0; x < 10; ++x) {
            EXPECT_EQ(PixelAt(sixteen, x, y), 0) << x << ", " << y;
        }
    }
    for (std::int32_t y = 0; y < 3; ++y) {
        for (std::int32_t x = 0; x < 5; ++x) {
            EXPECT_EQ(ByteAt(eight, x, y), 0) << x << ", " << y;
        }
    }
}

TEST_F(CImageBaseTest, BlitsStartAndEndOnEvenColumns)
{
    CImageBase source(10, 1, 16, 1);
    CImageBase target(16, 1, 16, 1);
    for (std::int32_t x = 0; x < 10; ++x) {
        SetPixelAt(source, x, 0, static_cast<std::uint16_t>(0x100 + x));
    }
    target.Fill(0x7777);
    // Drawn at 7, the source 3 to 9: at 6, the source 2 to 8.
    EXPECT_EQ(source.Blit(7, 0, 3, 0, 9, 1, nullptr, target), 1);
    EXPECT_EQ(PixelAt(target, 5, 0), 0x7777);
    for (std::int32_t x = 6; x < 12; ++x) {
        EXPECT_EQ(PixelAt(target, x, 0), 0x100 + x - 4) << x;
    }
    EXPECT_EQ(PixelAt(target, 12, 0), 0x7777);
}

TEST_F(CImageBaseTest, ClippingCutsTheSourceAndMovesThePoint)
{
    struct Case {
        std::int32_t shift;
        std::int32_t x, y;
        RECT source;
        RECT clip;
        int answer;
        std::int32_t clippedX, clippedY;
        RECT clipped;
    };
    const Case cases[] = {
        {0, -2, -1, {0, 0, 8, 4}, {0, 0, 4, 2}, 1, 0, 0, {2, 1, 6, 3}},
        {0, 1, 1, {2, 2, 10, 6}, {0, 0, 4, 4}, 1, 1, 1, {2, 2, 5, 5}},
        {1, -1, 0, {0, 0, 8, 4}, {0, 0, 2, 2}, 1, 0, 0, {2, 0, 6, 4}},
        {1, 0, -1, {2, 2, 6, 10}, {0, 0, 4, 2}, 1, 0, 0, {2, 4, 6, 8}},
        {0, 10, 0, {0, 0, 4, 4}, {0, 0, 4, 4}, 0, 10, 0, {0, 0, -6, 4}},
        {0, 0, 4, {0, 0, 4, 4}, {0, 0, 4, 4}, 0, 0, 4, {0, 0, 4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shift " << c.shift << " at " << c.x << ", " << c.y);
        CImageBase image(8, 8, 16, 1);
        image.SetZoomShift(c.shift);
        std::int32_t x = c.x;
        std::int32_t y = c.y;
        RECT source = c.source;
        EXPECT_EQ(image.ClipBlitRect(x, y, source, c.clip), c.answer);
        EXPECT_EQ(x, c.clippedX);
        EXPECT_EQ(y, c.clippedY);
        EXPECT_EQ(source.left, c.clipped.left);
        EXPECT_EQ(source.top, c.clipped.top);
        EXPECT_EQ(source.right, c.clipped.right);
        EXPECT_EQ(source.bottom, c.clipped.bottom);
    }
}

TEST_F(CImageBaseTest, TheSkipRectangleDropsOnlyWhatItCoversWhole)
{
    CImageBase source(4, 2, 16, 1);
    source.Fill(0x1234);
    struct Case {
        RECT skip;
        int answer;
    };
    const Case cases[] = {
        {{2, 1, 6, 3}, 0}, // exactly covered
        {{0, 0, 8, 4}, 0},
        {{3, 1, 6, 3}, 1}, // one pixel out at the left
        {{2, 1, 5, 3}, 1}, // and at the right
        {{2, 2, 6, 3}, 1},
        {{2, 1, 6, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skip.left << ", " << c.skip.top << ", " << c.skip.right << ", "
                                        << c.skip.bottom);
        CImageBase target(8, 4, 16, 1);
        EXPECT_EQ(source.Blit(2, 1, 0, 0, 4, 2, nullptr, target, &c.skip), c.answer);
        EXPECT_EQ(PixelAt(target, 2, 1), c.answer == 0 ? 0 : 0x1234);
    }
}

TEST_F(CImageBaseTest, TheScrollOffsetMovesAndWrapsThePointsDrawn)
{
    CImageBase target(100, 2, 16, 1);
    target.SetScrollOffset(4, 0);
    CImageBase source(2, 1, 16, 1);
    source.Fill(0x2222);
    source.BlitTo(98, 0, target);
    EXPECT_EQ(PixelAt(target, 2, 0), 0x2222);
    EXPECT_EQ(PixelAt(target, 3, 0), 0x2222);
    EXPECT_EQ(PixelAt(target, 98, 0), 0);
    target.SetScrollOffset(-1, 0);
    EXPECT_EQ(target.GetScrollX(), 99);
    target.SetScrollOffset(100, 3);
    EXPECT_EQ(target.GetScrollX(), 0);
    EXPECT_EQ(target.GetScrollY(), 1);
    target.ScrollBy(-1, -2);
    EXPECT_EQ(target.GetScrollX(), 99);
    EXPECT_EQ(target.GetScrollY(), 1);
}

TEST_F(CImageBaseTest, LocksDoNotNestAndGiveUpOnASurfaceThatStaysBusy)
{
    CImageBase image(4, 2, 16, 1);
    std::uint8_t* first = image.Lock();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(image.IsLocked());
    EXPECT_EQ(image.Lock(), first);
    image.Unlock();
    EXPECT_FALSE(image.IsLocked());
    Tarsk::LoseSurface(image.GetSurface());
    EXPECT_NE(image.Lock(), nullptr); // restored and locked again
    image.Unlock();
    Tarsk::GetStandInDeviceSwitches().busyLocks = true;
    EXPECT_EQ(image.Lock(), nullptr);
    EXPECT_FALSE(image.IsLocked());
    image.Fill(0x1111); // draws nothing, and does not crash
    Tarsk::GetStandInDeviceSwitches().busyLocks = false;
    EXPECT_EQ(PixelAt(image, 0, 0), 0);
}

TEST_F(CImageBaseTest, TheColourKeyIsLookedForAmongThePixelsOnly)
{
    // The stand-in's row ends hold pure green: only a picture's own pixels count.
    folder_.Write("opaque.bmp", SixteenBitRow({0x0001, 0x0002, 0x0003, 0x0004, 0x0005}));
    folder_.Write("keyed.bmp", SixteenBitRow({0x0001, 0x0002, 0x0003, 0x0004, 0x03E0}));
    folder_.Write("first.bmp", SixteenBitRow({0x03E0, 0x0002, 0x0003, 0x0004, 0x0005}));
    folder_.Write("eight.bmp", EightBitFile(4, Bytes({0, 1, 2, 3})));
    CImageBase opaque("opaque.bmp", 1);
    CImageBase keyed("keyed.bmp", 1);
    CImageBase eight("eight.bmp", 1);
    ASSERT_EQ(opaque.GetWidth(), 5);
    EXPECT_EQ(opaque.HasColorKeyPixels(), 0);
    EXPECT_FALSE(opaque.HasKey());
    EXPECT_EQ(keyed.HasColorKeyPixels(), 1);
    EXPECT_TRUE(keyed.HasKey());
    EXPECT_EQ(eight.HasColorKeyPixels(), 0);
    EXPECT_TRUE(CImageBase("first.bmp", 1).HasKey());
    EXPECT_FALSE(keyed.IsLocked());
    EXPECT_FALSE(opaque.IsLocked());
    const int transparent[] = {1, 1, 0, 0};
    for (std::int32_t x = 0; x < 4; ++x) {
        EXPECT_EQ(eight.IsTransparentAt(x, 0), transparent[x]) << x;
    }
    EXPECT_EQ(keyed.IsTransparentAt(4, 0), 1);
    EXPECT_EQ(keyed.IsTransparentAt(3, 0), 0);
}

TEST_F(CImageBaseTest, RectanglesFromCallersStayInsideThePictures)
{
    // A clip rectangle larger than the destination.
    CImageBase source(8, 4, 16, 1);
    source.Fill(0x1111);
    CImageBase small(4, 2, 16, 1);
    RECT clip{-10, -10, 1000, 1000};
    EXPECT_EQ(source.Blit(0, 0, 0, 0, 8, 4, &clip, small), 1);
    EXPECT_EQ(clip.left, -10);
    EXPECT_EQ(PixelAt(small, 3, 1), 0x1111);
    // A source rectangle beyond the source: what lies before its left and top edges
    // moves the point drawn at.
    SetPixelAt(small, 0, 0, 0x2222);
    EXPECT_EQ(small.Blit(0, 0, -4, -1, 50, 50, nullptr, source), 1);
    EXPECT_EQ(PixelAt(source, 4, 1), 0x2222);
    EXPECT_EQ(PixelAt(source, 0, 0), 0x1111);
    // A clip rectangle inside the destination cuts at its own edges.
    CImageBase twoRows(4, 2, 16, 1);
    RECT topRow{0, 0, 4, 1};
    EXPECT_EQ(source.Blit(0, 0, 0, 0, 4, 2, &topRow, twoRows), 1);
    EXPECT_EQ(PixelAt(twoRows, 0, 0), 0x1111);
    EXPECT_EQ(PixelAt(twoRows, 0, 1), 0);
    // A clip rectangle's left and right round down to even columns.
    CImageBase wide(8, 1, 16, 1);
    RECT odd{0, 0, 5, 1};
    EXPECT_EQ(source.Blit(0, 0, 0, 0, 8, 1, &odd, wide), 1);
    EXPECT_EQ(odd.right, 4);
    EXPECT_EQ(PixelAt(wide, 3, 0), 0x1111);
    EXPECT_EQ(PixelAt(wide, 4, 0), 0);
    // The copy through the palette goes round the destination's edges: a clip rectangle
    // beyond the destination must not send rows round to its top.
    CPalette palette;
    palette.fullColours[5] = 0x05050505;
    CImageBase eightTall(2, 8, 8, 1);
    eightTall.SetPalette(&palette);
    eightTall.FillBytes(5);
    CImageBase shortTarget(4, 3, 16, 1);
    EXPECT_EQ(eightTall.Blit(0, 1, 0, 0, 2, 8, &clip, shortTarget), 1);
    EXPECT_EQ(PixelAt(shortTarget, 0, 1), 0x0505);
    EXPECT_EQ(PixelAt(shortTarget, 1, 2), 0x0505);
    EXPECT_EQ(PixelAt(shortTarget, 0, 0), 0);
    // An 8-bit copy pushed by the scroll offset past the right edge is cut there.
    CImageBase eightSource(4, 1, 8, 1);
    eightSource.FillBytes(7);
    CImageBase eightTarget(8, 2, 8, 1);
    eightTarget.SetScrollOffset(6, 0);
    EXPECT_EQ(eightSource.BlitTo(0, 0, eightTarget), 1);
    EXPECT_EQ(ByteAt(eightTarget, 6, 0), 7);
    EXPECT_EQ(ByteAt(eightTarget, 7, 0), 7);
    EXPECT_EQ(ByteAt(eightTarget, 0, 1), 0);
    EXPECT_EQ(ByteAt(eightTarget, 0, 0), 0);
    EXPECT_TRUE(RowEndsUntouched(eightTarget));
    EXPECT_TRUE(RowEndsUntouched(small));
    // ClearRect takes both corners and nothing beyond the picture.
    small.ClearRect(-5, -5, 100, 100);
    EXPECT_EQ(PixelAt(small, 3, 1), 0);
    EXPECT_TRUE(RowEndsUntouched(small));
    source.ClearRect(1, 1, 2, 2);
    EXPECT_EQ(PixelAt(source, 1, 1), 0);
    EXPECT_EQ(PixelAt(source, 2, 2), 0);
    EXPECT_EQ(PixelAt(source, 3, 2), 0x1111);
    EXPECT_EQ(PixelAt(source, 0, 1), 0x1111);
}

TEST_F(CImageBaseTest, AWrappedCopyRotatesThePicture)
{
    CImageBase source(4, 2, 16, 1);
    for (std::int32_t y = 0; y < 2; ++y) {
        for (std::int32_t x = 0; x < 4; ++x) {
            SetPixelAt(source, x, y, static_cast<std::uint16_t>(10 * y + x));
        }
    }
    CImageBase target(6, 2, 16, 1);
    source.CopyWrapped(0, 0, 1, 1, target);
    EXPECT_FALSE(target.IsLocked());
    EXPECT_FALSE(source.IsLocked());
    const std::uint16_t expected[2][4] = {{11, 12, 13, 10}, {1, 2, 3, 0}};
    for (std::int32_t y = 0; y < 2; ++y) {
        for (std::int32_t x = 0; x < 4; ++x) {
            EXPECT_EQ(PixelAt(target, x, y), expected[y][x]) << x << ", " << y;
        }
    }
    // Offsets beyond the picture count round it: (5, -1) is (1, 1).
    CImageBase again(6, 2, 16, 1);
    source.CopyWrapped(0, 0, 5, -1, again);
    EXPECT_EQ(PixelAt(again, 0, 0), 11);
    EXPECT_EQ(PixelAt(again, 3, 1), 0);
    // A destination point near the edge: the copy stops at it, in both blocks.
    CImageBase narrow(3, 1, 16, 1);
    source.CopyWrapped(1, 0, 0, 0, narrow);
    EXPECT_EQ(PixelAt(narrow, 1, 0), 0);
    EXPECT_EQ(PixelAt(narrow, 2, 0), 1);
    EXPECT_TRUE(RowEndsUntouched(narrow));
    CImageBase narrower(3, 1, 16, 1);
    source.CopyWrapped(0, 0, 3, 0, narrower);
    EXPECT_EQ(PixelAt(narrower, 0, 0), 3);
    EXPECT_EQ(PixelAt(narrower, 1, 0), 0);
    EXPECT_EQ(PixelAt(narrower, 2, 0), 1);
    EXPECT_TRUE(RowEndsUntouched(narrower));
    // Three rows from row 2 on, into two rows from row 1: rows 2 only, then the copy stops.
    CImageBase tall(2, 3, 16, 1);
    for (std::int32_t y = 0; y < 3; ++y) {
        SetPixelAt(tall, 0, y, static_cast<std::uint16_t>(20 + y));
    }
    CImageBase low(2, 2, 16, 1);
    tall.CopyWrapped(0, 1, 0, 2, low);
    EXPECT_EQ(PixelAt(low, 0, 1), 22);
    EXPECT_EQ(PixelAt(low, 0, 0), 0);
    CImageBase three(2, 3, 16, 1);
    tall.CopyWrapped(0, 0, 0, 2, three);
    EXPECT_EQ(PixelAt(three, 0, 0), 22);
    EXPECT_EQ(PixelAt(three, 0, 1), 20);
    EXPECT_EQ(PixelAt(three, 0, 2), 21);
}

TEST_F(CImageBaseTest, WithoutVideoMemoryOffscreenPicturesGoToSystemMemory)
{
    Tarsk::GetStandInDeviceSwitches().noVideoMemory = true;
    const std::uint32_t before = CVideo::GetDevice()->GetSystemMemoryBytes();
    CImageBase offscreen(4, 2, 16, 0);
    ASSERT_NE(offscreen.GetSurface(), nullptr);
    EXPECT_EQ(offscreen.GetMemoryKind(), CImageBase::kOffscreen);
    EXPECT_EQ(CVideo::GetDevice()->GetSystemMemoryBytes(), before + 8);
    // The device's fast copy draws it, from an even column.
    SetPixelAt(offscreen, 1, 1, 0x4321);
    CImageBase target(6, 2, 16, 1);
    EXPECT_EQ(offscreen.BlitTo(3, 0, target), 1);
    EXPECT_EQ(PixelAt(target, 3, 1), 0x4321);
    // An off-screen picture drawn by software.
    CImageBase software(2, 1, 16, 6);
    ASSERT_NE(software.GetSurface(), nullptr);
    EXPECT_EQ(software.GetMemoryKind(), CImageBase::kOffscreenSoftware);
    SetPixelAt(software, 0, 0, 0x1357);
    EXPECT_EQ(software.BlitTo(4, 1, target), 1);
    // Surfaces refuse a second lock: with the direct lock held, the keyed copy gets no
    // pixels of its own and draws nothing.
    EXPECT_EQ(PixelAt(target, 4, 1), 0);
}

TEST_F(CImageBaseTest, LoadingAgainReplacesThePictureAndTakesTheSurfacesPitch)
{
    folder_.Write("eight.bmp", EightBitFile(4, Bytes({0, 1, 2, 3})));
    folder_.Write("opaque.bmp", SixteenBitRow({0x0001, 0x0002, 0x0003, 0x0004, 0x0005}));
    CImageBase image("eight.bmp", 1);
    image.SetScrollOffset(1, 0);
    image.LoadFile("opaque.bmp", 1); // the first surface is released: the leak check sees it
    EXPECT_EQ(image.GetWidth(), 5);
    EXPECT_EQ(image.GetBytesPerPixel(), 2);
    EXPECT_EQ(image.GetScrollX(), 0);
    Windows::DDSURFACEDESC2 description;
    description.dwSize = sizeof(description);
    image.GetSurface()->GetSurfaceDesc(&description);
    EXPECT_EQ(image.GetPitch(), description.lPitch);
    EXPECT_EQ(PixelAt(image, 4, 0), 0x0005);
    // A surface that will not lock gives no picture, and nothing is left behind.
    Tarsk::GetStandInDeviceSwitches().busyLocks = true;
    CImageBase busy("opaque.bmp", 1);
    EXPECT_EQ(busy.GetSurface(), nullptr);
    EXPECT_STREQ(busy.GetName(), "gfx/dummy.bmp");
    Tarsk::GetStandInDeviceSwitches().busyLocks = false;
    // Mode 2 is the screen: no file is read.
    CImageBase screen("opaque.bmp", 2);
    EXPECT_EQ(screen.GetMemoryKind(), CImageBase::kScreen);
    EXPECT_EQ(screen.GetSurface(), nullptr);
}

TEST_F(CImageBaseTest, FrameStylesWithoutFramesDrawNothing)
{
    CImageBase source(2, 1, 16, 1);
    source.Fill(0x1111);
    source.SetMemoryKind(3);
    CImageBase target(2, 1, 16, 1);
    EXPECT_EQ(source.BlitTo(0, 0, target), 1);
    EXPECT_EQ(PixelAt(target, 0, 0), 0);
}

} // namespace
