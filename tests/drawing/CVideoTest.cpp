/** @file CVideoTest.cpp Tests of the display: colours in its formats, the mode, cursors, presentation and screenshots. */
#include "drawing/CVideo.h"

#include "data/DebugLog.h"
#include "drawing/CDirectDraw.h"
#include "drawing/CImage.h"
#include "drawing/CPalette.h"
#include "drawing/CPaletteDB.h"
#include "support/BitmapBytes.h"
#include "support/PixelFormatFor.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(CVideoTest, MakeColorInEachFormat)
{
    struct Case {
        CVideo::PixelFormat format;
        int red;
        int green;
        int blue;
        std::uint16_t pixel;
    };
    // Channels above 255 are clamped, not wrapped: 300 gives full red, 0xF800. For 16, 4, 8 in
    // RGB565 the channels become 16 / 8 = 2, 4 / 4 = 1 and 8 / 8 = 1, so the pixel is 2 x 2048 + 1
    // x 32 + 1 = 0x1021. RGB555 keeps only five bits of green, which is why its case uses 8 to get
    // a green of 1.
    const Case cases[] = {
        {CVideo::kRGB565, 255, 255, 255, 0xFFFF}, {CVideo::kRGB555, 255, 255, 255, 0x7FFF},
        {CVideo::kRGB565, 0, 255, 0, 0x07E0},     {CVideo::kRGB555, 0, 255, 0, 0x03E0},
        {CVideo::kRGB565, 300, 0, 0, 0xF800},     {CVideo::kRGB555, 0, 0, 383, 0x001F},
        {CVideo::kRGB565, 16, 4, 8, 0x1021},      {CVideo::kRGB555, 16, 8, 8, 0x0821},
        {CVideo::kFormatUnknown, 255, 255, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << ": " << c.red << ", " << c.green << ", " << c.blue);
        PixelFormatFor format(c.format);
        EXPECT_EQ(CVideo::MakeColor(c.red, c.green, c.blue), c.pixel);
    }
    PixelFormatFor rgb565(CVideo::kRGB565);
    EXPECT_EQ(CVideo::GetColorKey(), 0x07E0);
    // The key is pure green in the current format, so it has to change with the format and must
    // not be kept from an earlier call.
    CVideo::SetPixelFormat(CVideo::kRGB555);
    EXPECT_EQ(CVideo::GetColorKey(), 0x03E0);
}

} // namespace

namespace {

using Windows::RECT;

/// A 24-bit file of the pixels (red, green, blue), given top row first.
std::string TrueColourFile(std::int32_t width, std::int32_t height, const std::vector<std::array<int, 3>>& pixels)
{
    BitmapBytes file;
    file.width = width;
    file.height = height;
    file.bits = 24;
    // A positive height means that the bottom row is stored first, so the rows given top first are
    // walked from height - 1 down to 0.
    for (std::int32_t row = height; row-- > 0;) {
        std::string bytes;
        for (std::int32_t x = 0; x < width; ++x) {
            const auto& rgb = pixels[static_cast<std::size_t>(row * width + x)];
            bytes += static_cast<char>(rgb[2]);
            bytes += static_cast<char>(rgb[1]);
            bytes += static_cast<char>(rgb[0]);
        }
        // Rows are padded with zeros to a multiple of 4 bytes: two pixels take 6 bytes and become
        // 8.
        bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
        file.pixels += bytes;
    }
    return file.Encode();
}

/// The pixel at (x, y) of the device's primary surface, what the player sees.
std::uint16_t ScreenPixel(std::int32_t x, std::int32_t y)
{
    // Needs a display mode in force, since GetScreenImage gives null without one.
    return PixelAt(*CVideo::GetScreenImage(), x, y);
}

// The display is static state shared by the whole program, so TearDown releases it to keep one
// test's images and cursors out of the next. It runs after the locals of the test body are gone
// but before folder_ is destroyed.
class CVideoDisplayTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A cursor of 2 x 2: clear at the bottom right, white elsewhere.
        folder_.Write("cursor.bmp", TrueColourFile(2, 2, {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {0, 255, 0}}));
    }
    void TearDown() override { CVideo::Release(); }

    TempDataFolder folder_;
};

TEST_F(CVideoDisplayTest, TheGreenMaskChoosesTheFormat)
{
    {
        StandInVideo video(8, 4);
        ASSERT_TRUE(video.Ok());
        EXPECT_EQ(CVideo::GetPixelFormat(), CVideo::kRGB555);
        EXPECT_EQ(CVideo::GetColorKey(), 0x03E0);
        EXPECT_EQ(CVideo::GetWidth(), 8);
        EXPECT_EQ(CVideo::GetHeight(), 4);
        EXPECT_EQ(CVideo::GetDrawingImage()->GetMemoryKind(), CImageBase::kSystemMemory);
        EXPECT_EQ(CVideo::GetScreenImage()->GetMemoryKind(), CImageBase::kScreen);
        const RECT& screen = CVideo::GetScreenRect();
        EXPECT_EQ(screen.right, 8);
        EXPECT_EQ(screen.bottom, 4);
    }
    StandInVideo video(8, 4, true);
    EXPECT_EQ(CVideo::GetPixelFormat(), CVideo::kRGB565);
    EXPECT_EQ(CVideo::GetColorKey(), 0x07E0);
    EXPECT_EQ(CVideo::MakeColor(0, 255, 0), 0x07E0);
}

TEST_F(CVideoDisplayTest, AModeRebuildsThePalettesAndARefusedOneLeavesNoImages)
{
    // A palette file holds 256 entries of red, green and blue, 768 bytes. Byte 6 is therefore the
    // red of entry 2.
    std::string act(768, '\0');
    act[6] = static_cast<char>(255);
    folder_.Write("gfx/palette/refresh.act", act);
    CPalette* palette = nullptr;
    {
        // With no known format each colour converts to 0, which gives a value that the later mode
        // change must visibly replace.
        PixelFormatFor unknown(CVideo::kFormatUnknown);
        palette = GetPalette("refresh.act");
        EXPECT_EQ(palette->fullColours[2], 0U);
    }
    StandInVideo video(8, 4);
    // The palette is converted again in place, so the pointer taken earlier stays good. Full red
    // is 0x7C00 in RGB555, and the entry holds that pixel in both its halves.
    EXPECT_EQ(palette->fullColours[2], 0x7C007C00U);
    // A refused mode does not keep the previous one: both images are gone until a later call
    // succeeds, so callers have to check for null.
    EXPECT_EQ(CVideo::SetVideoMode(8, 4, 8), 0); // the stand-in has 16 bits only
    EXPECT_EQ(CVideo::GetDrawingImage(), nullptr);
    EXPECT_EQ(CVideo::GetScreenImage(), nullptr);
    EXPECT_EQ(CVideo::SetVideoMode(6, 2, 16), 1);
    EXPECT_EQ(CVideo::GetWidth(), 6);
}

TEST_F(CVideoDisplayTest, WithoutADeviceNoModeIsSet)
{
    CVideo::CVideoDevice(true);
    EXPECT_EQ(CVideo::SetVideoMode(1024, 768, 16), 0);
    EXPECT_EQ(CVideo::GetDrawingImage(), nullptr);
    // The log is closed first so that its text is in the file when it is read back.
    CloseSaveDebug();
    EXPECT_EQ(folder_.Read("savedebug.txt"), "DD Is not initialized properly.\n");
}

TEST_F(CVideoDisplayTest, SixteenCursorsFitAndASeventeenthIsRefused)
{
    StandInVideo video(8, 4);
    // Slot 0 is taken by the image of what the cursor covers, so numbering starts at 1 and 15
    // cursors make a count of 16.
    for (int expected = 1; expected <= 15; ++expected) {
        EXPECT_EQ(CVideo::AddCursor("cursor.bmp"), expected);
    }
    EXPECT_EQ(CVideo::GetCursorCount(), 16);
    testing::internal::CaptureStderr();
    CVideo::ClearCursors(); // after 15 there is nothing to report
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (int expected = 1; expected <= 16; ++expected) {
        EXPECT_EQ(CVideo::AddCursor("cursor.bmp"), expected);
    }
    ASSERT_NE(CVideo::GetCursorImage(0), nullptr); // what the cursor covers
    EXPECT_EQ(CVideo::GetCursorImage(16)->GetMemoryKind(), CImageBase::kOffscreen);
    testing::internal::CaptureStderr();
    // The refused cursor answers 0 and leaves the count at 17, that is slot 0 and 16 cursors. At
    // that count clearing reports the same check, yet still empties the list.
    EXPECT_EQ(CVideo::AddCursor("cursor.bmp"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Cursors < MAX_CURSORS"), std::string::npos);
    EXPECT_EQ(CVideo::GetCursorCount(), 17);
    testing::internal::CaptureStderr();
    CVideo::ClearCursors();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Cursors < MAX_CURSORS"), std::string::npos);
    EXPECT_EQ(CVideo::GetCursorCount(), 0);
    EXPECT_EQ(CVideo::GetCursorImage(1), nullptr);
}

TEST_F(CVideoDisplayTest, TheCursorIsCutAtTheScreensCorner)
{
    StandInVideo video(1024, 768);
    CVideo::GetDrawingImage()->Fill(0x0010);
    ASSERT_EQ(CVideo::AddCursor("cursor.bmp"), 1);
    CVideo::SetCursor(1);
    // The last pixel of the screen is (1023, 767), so three of the cursor's four pixels fall
    // outside and must be cut off, not written past the edge or wrapped to the next row.
    CVideo::SetCursorPositionHook([] { return CVideo::SCursorPosition{1023, 767}; });
    CVideo::Present(); // the device starts with the cursor counted as drawn
    CVideo::Present();
    EXPECT_FALSE(CVideo::GetDrawingImage()->IsLocked());
    EXPECT_EQ(ScreenPixel(1023, 767), 0x7FFF); // the cursor's top left pixel, all that is left
    EXPECT_EQ(ScreenPixel(1022, 767), 0x0010);
    EXPECT_EQ(ScreenPixel(1023, 766), 0x0010);
    // Outside the window at the bottom right: the one pixel stays on the screen.
    CVideo::GetDrawingImage()->Fill(0x0010);
    // The position is clamped to (1023, 767), which gives the same picture as before.
    CVideo::SetCursorPositionHook([] { return CVideo::SCursorPosition{2000, 2000}; });
    CVideo::Present();
    EXPECT_EQ(ScreenPixel(1023, 767), 0x7FFF);
    EXPECT_EQ(ScreenPixel(1022, 767), 0x0010);
    // Off the left and top: at 0.
    CVideo::SetCursorPositionHook([] { return CVideo::SCursorPosition{-5, -5}; });
    CVideo::Present();
    EXPECT_EQ(ScreenPixel(0, 0), 0x7FFF);
    EXPECT_EQ(ScreenPixel(1, 0), 0x7FFF);
    EXPECT_EQ(ScreenPixel(1, 1), 0x0010);
}

TEST_F(CVideoDisplayTest, NoCursorOrAnInactiveApplicationDrawNone)
{
    StandInVideo video(8, 4);
    ASSERT_EQ(CVideo::AddCursor("cursor.bmp"), 1);
    CVideo::SetCursorPositionHook([] { return CVideo::SCursorPosition{2, 2}; });
    CVideo::GetDrawingImage()->Fill(0x0010);
    // 0 stands for no cursor, and 2 lies beyond the single one loaded.
    for (int cursor : {0, 2}) {
        CVideo::SetCursor(cursor);
        CVideo::Present();
        CVideo::Present();
        EXPECT_EQ(ScreenPixel(3, 3), 0x0010) << cursor;
    }
    CVideo::SetApplicationActive(false);
    // The flip count runs on across calls, so it is compared with a value taken just before.
    const std::uint32_t flips = Tarsk::GetFlipCount();
    CVideo::GetDrawingImage()->Fill(0x0020);
    CVideo::Present();
    // While the application is inactive Present neither flips nor copies: the screen keeps 0x0010
    // although the drawing image now holds 0x0020.
    EXPECT_EQ(Tarsk::GetFlipCount(), flips);
    EXPECT_EQ(ScreenPixel(0, 0), 0x0010);
}

TEST_F(CVideoDisplayTest, PresentingARectangleCopiesOnlyIt)
{
    StandInVideo video(8, 4);
    CVideo::GetDrawingImage()->Fill(0x0010);
    CVideo::Present();
    CVideo::GetDrawingImage()->Fill(0x0020);
    const std::uint32_t flips = Tarsk::GetFlipCount();
    // Right and bottom are exclusive, so the rectangle covers x 2 to 3 and y 1 to 2. The checks
    // below take two of its corners and the neighbours just outside its left, right and bottom
    // edges.
    CVideo::PresentRect({2, 1, 4, 3});
    EXPECT_EQ(Tarsk::GetFlipCount(), flips + 1);
    EXPECT_EQ(ScreenPixel(2, 1), 0x0020);
    EXPECT_EQ(ScreenPixel(3, 2), 0x0020);
    EXPECT_EQ(ScreenPixel(1, 1), 0x0010);
    EXPECT_EQ(ScreenPixel(4, 1), 0x0010);
    EXPECT_EQ(ScreenPixel(2, 3), 0x0010);
}

TEST_F(CVideoDisplayTest, TheDisplayComingBackReloadsTheInterfacesCursors)
{
    StandInVideo video(8, 4);
    CVideo::AddCursor("cursor.bmp");
    CVideo::AddCursor("cursor.bmp");
    int reloads = 0;
    CVideo::SetCursorReloadHook([&reloads] {
        ++reloads;
        return CVideo::AddCursor("cursor.bmp");
    });
    // The old cursors are dropped before the hook runs: the count is 2, slot 0 and the one
    // reloaded, where keeping them would give 4. The number returned by the hook becomes the
    // current cursor.
    CVideo::Reactivate();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(CVideo::GetCursorCount(), 2);
    EXPECT_EQ(CVideo::GetCursor(), 1);
    CVideo::Restore();
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(CVideo::GetWidth(), 8);
    EXPECT_NE(CVideo::GetScreenImage(), nullptr);
    EXPECT_NE(CVideo::GetDrawingImage(), nullptr);
}

TEST_F(CVideoDisplayTest, ModesAreListedByDepthThenSize)
{
    StandInVideo video(8, 4);
    // The stand-in lists 1024 x 768, 640 x 480 at 32 bits, 1280 x 1024, 640 x 480, 800 x 600.
    EXPECT_EQ(CVideo::ListModes(0), 5);
    EXPECT_EQ(CVideo::GetMode(0, 0), (SModeRecord{640, 480, 16}));
    EXPECT_EQ(CVideo::GetMode(0, 3), (SModeRecord{1280, 1024, 16}));
    EXPECT_EQ(CVideo::GetMode(0, 4), (SModeRecord{640, 480, 32}));
    // An index out of range is clamped to the nearest end of the list; only an empty list, as for
    // 8 bits below, gives a blank record.
    EXPECT_EQ(CVideo::GetMode(0, 99), (SModeRecord{640, 480, 32}));
    EXPECT_EQ(CVideo::GetMode(16, -1), (SModeRecord{640, 480, 16})); // the list made anew for 16 bits
    EXPECT_EQ(CVideo::GetMode(16, 9), (SModeRecord{1280, 1024, 16}));
    EXPECT_EQ(CVideo::GetMode(8, 0), (SModeRecord{}));
}

/// Each screenshot row in the file: blue, green, red a pixel, padded to 4 bytes.
TEST_F(CVideoDisplayTest, AScreenshotTakesTheNextNumberAndTheDrawingImagesPitch)
{
    {
        StandInVideo video(1024, 768);
        folder_.Write("ScreenSave0.bmp", "x");
        folder_.Write("ScreenSave1.bmp", "x");
        // Numbers 0 and 1 are taken, so the first free one is 2. A row of 1024 x 3 bytes is
        // already a multiple of 4 and needs no padding.
        EXPECT_EQ(CVideo::SaveScreenshot(), 1);
        EXPECT_EQ(folder_.Read("ScreenSave2.bmp").size(), 54U + 3U * 1024U * 768U);
    }
    StandInVideo video(2, 2);
    CImage& drawing = *CVideo::GetDrawingImage();
    // A full five-bit channel is 31 and is written as 31 x 8 = 248, or 0xF8, not as 255.
    SetPixelAt(drawing, 0, 0, 0x7C00);
    SetPixelAt(drawing, 1, 0, 0x001F);
    SetPixelAt(drawing, 0, 1, 0x03E0);
    SetPixelAt(drawing, 1, 1, 0x7FFF);
    EXPECT_EQ(CVideo::SaveScreenshot(), 1);
    const std::string expected = Bytes({
        0x42, 0x4D, 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,            // 54 + 2 rows of 8
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,             // 2 x 2, 24 bits
        0, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x0B, 0, 0, 0x12, 0x0B, 0, 0, // 2834 a metre
        0, 0, 0, 0, 0, 0, 0, 0,                                     //
        0x00, 0xF8, 0x00, 0xF8, 0xF8, 0xF8, 0, 0,                   // the bottom row: green, white
        0x00, 0x00, 0xF8, 0xF8, 0x00, 0x00, 0, 0,                   // the top row: red, blue
    });
    EXPECT_EQ(folder_.Read("ScreenSave3.bmp"), expected);
    EXPECT_FALSE(drawing.IsLocked());
    // A display of neither layout writes the headers and answers 0.
    PixelFormatFor unknown(CVideo::kFormatUnknown);
    EXPECT_EQ(CVideo::SaveScreenshot(), 0);
    // The failed screenshot still leaves its file behind, so number 4 is used up.
    EXPECT_EQ(folder_.Read("ScreenSave4.bmp").size(), 54U);
}

TEST_F(CVideoDisplayTest, AScreenshotThatCannotBeWrittenAnswersZero)
{
    StandInVideo video(2, 2);
    // The name leads into a folder that does not exist.
    std::filesystem::create_symlink(folder_.Root() / "missing" / "shot.bmp", folder_.Root() / "ScreenSave0.bmp");
    // The link points nowhere, so number 0 still counts as free and is chosen; opening it for
    // writing then fails.
    EXPECT_EQ(CVideo::SaveScreenshot(), 0);
}

/// A frame made of a background, a keyed 16-bit picture, an 8-bit picture at half size
/// and the cursor, presented on an 8 x 4 RGB555 display.
TEST_F(CVideoDisplayTest, AComposedFrameReachesTheScreen)
{
    // Palette entries 2 red, 3 blue: 0x7C00 and 0x001F.
    std::string act(768, '\0');
    // Entry 2 starts at byte 6 with its red, and entry 3 at byte 9, which puts its blue at 11.
    act[6] = static_cast<char>(255);
    act[11] = static_cast<char>(255);
    folder_.Write("gfx/palette/golden.act", act);
    BitmapBytes keyed;
    keyed.width = 5;
    keyed.bits = 16;
    // Five pixels, low byte first, and two bytes of padding: red, the key 0x03E0, blue, white and
    // 0x0001. The last one must not reach the screen, because the width is cut to 4.
    keyed.pixels = Bytes({0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0xFF, 0x7F, 0x01, 0x00, 0, 0});
    folder_.Write("keyed.bmp", keyed.Encode());
    BitmapBytes eight;
    eight.width = 4;
    eight.height = 4;
    // Half size takes every second pixel of every second row, which leaves 2 and 3 above 1 and 0.
    // Index 1 is the shadow and 0 is clear. The 9s are the skipped pixels and would show as black
    // if sampled.
    eight.pixels = Bytes({9, 9, 9, 9, 1, 9, 0, 9, 9, 9, 9, 9, 2, 9, 3, 9}); // bottom row first
    folder_.Write("eight.bmp", eight.Encode());

    StandInVideo video(8, 4);
    ASSERT_TRUE(video.Ok());
    CVideo::SetGlobalPalette("golden.act");
    CImage& drawing = *CVideo::GetDrawingImage();
    drawing.Fill(0x0010);
    CImage sprite("keyed.bmp", 1);
    ASSERT_TRUE(sprite.HasKey());
    sprite.BlitTo(0, 0, drawing); // its right end rounds down to 4 pixels
    CImage unit("eight.bmp", 1);
    unit.SetZoomShift(1);
    unit.BlitTo(4, 2, drawing);
    ASSERT_EQ(CVideo::AddCursor("cursor.bmp"), 1);
    CVideo::SetCursor(1);
    // The cursor covers x 6 to 7 and y 0 to 1, and its clear pixel leaves the background at (7,
    // 1).
    CVideo::SetCursorPositionHook([] { return CVideo::SCursorPosition{6, 0}; });
    CVideo::Present();
    CVideo::Present();
    const std::uint16_t B = 0x0010; // background
    const std::uint16_t W = 0x7FFF;
    const std::uint16_t expected[4][8] = {
        {0x7C00, B, 0x001F, W, B, B, W, W},
        {B, B, B, B, B, B, W, B},
        {B, B, B, B, 0x7C00, 0x001F, B, B},
        {B, B, B, B, 0x0008, B, B, B}, // the shadow halves the background
    };
    for (std::int32_t y = 0; y < 4; ++y) {
        for (std::int32_t x = 0; x < 8; ++x) {
            EXPECT_EQ(ScreenPixel(x, y), expected[y][x]) << x << ", " << y;
        }
    }
    // The cursor is no part of the drawing image.
    EXPECT_EQ(PixelAt(drawing, 6, 0), B);
}

} // namespace
