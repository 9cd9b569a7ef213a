/** @file CTQGenericButtonTest.cpp Tests of the generic buttons: the tiles counted from the width or the caption, the set chosen by the font, each frame's pieces and caption colour, private pictures. */
#include "widgets/CTQGenericButton.h"

#include "drawing/CPaletteDB.h"
#include "graphics/CImageNode.h"
#include "support/ButtonFixture.h"
#include "widgets/GenericButtonSets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::int32_t kEnd = 4;    ///< E: the ends' width
constexpr std::int32_t kTile = 6;   ///< C: the centre tile's width
// The two heights lie on either side of 20, the limit up to which a piece takes the first palette,
// so each set gets its own.
constexpr std::int32_t kSmallHeight = 10;
constexpr std::int32_t kTallHeight = 22;
// The position in this list is the frame number: it picks the file name here and the expected
// colours in the tests.
constexpr const char* kFrameNames[4] = {"plain", "over", "down", "dis"};

// The red carries the frame, 40, 80, 120 and 160, so a piece taken from another frame's file shows
// at once.
TestColour LeftColour(std::int32_t frame)
{
    return {40 + 40 * frame, 160, 80};
}
// Green and blue are swapped against the left end, which makes the seam at x 4 of a frame visible
// to a single pixel test.
TestColour CentreColour(std::int32_t frame)
{
    return {40 + 40 * frame, 80, 160};
}
// The green carries the frame here while the red stays at 160.
TestColour RightColour(std::int32_t frame)
{
    return {160, 40 + 40 * frame, 80};
}

/// Both piece sets of flat pieces, a colour a piece and frame, loaded.
class GenericButtonTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        for (const auto& [prefix, height] : {std::pair{"tb", kTallHeight}, std::pair{"tbsmall", kSmallHeight}}) {
            for (std::int32_t k = 0; k < 4; ++k) {
                // For the small set and k = 1 this gives "gfx/interface/tbsmall_over_", to which
                // the piece's letter is added.
                const std::string stem = std::string("gfx/interface/") + prefix + "_" + kFrameNames[k] + "_";
                folder_.Write(stem + "c.bmp", FlatBitmap(kTile, height, CentreColour(k)));
                folder_.Write(stem + "l.bmp", FlatBitmap(kEnd, height, LeftColour(k)));
                folder_.Write(stem + "r.bmp", FlatBitmap(kEnd, height, RightColour(k)));
            }
        }
        folder_.Write("gfx/palette/tb.bmp", GreyPaletteFile());
        folder_.Write("gfx/palette/tb2.bmp", GreyPaletteFile());
        // Comes last because the sets are read from the bitmaps and palettes written above.
        LoadGenericButtonSets();
    }
    // The pieces refer to palettes of the database, so they are freed before it is emptied. One
    // test frees the sets itself, so freeing them a second time has to work.
    void TearDown() override
    {
        FreeGenericButtonSets();
        GetPaletteDatabase().DeleteAll();
        ButtonFixture::TearDown();
    }
    // The coordinates count across the whole strip of frames, so frame k starts at k times the
    // frame width. The button must have a picture, as the pointer is dereferenced unchecked.
    static std::uint16_t Pixel(CTQGenericButton& button, std::int32_t x, std::int32_t y)
    {
        return PixelAt(*button.GetImage(), x, y);
    }
};

TEST_F(GenericButtonTest, TheCentreTilesAreCountedFromTheWidthOrTheCaption)
{
    // The caption is the single glyph "A", so its width is the glyph's: exactly one tile with this
    // font, a pixel less with the next.
    CFont* six = LoadBlockFont("gfx\\fonts\\six.bmp", kTile, 4);
    CFont* five = LoadBlockFont("gfx\\fonts\\five.bmp", kTile - 1, 4);
    struct Case {
        const char* what;
        CFont* font;
        std::int32_t width;
        std::int32_t frameWidth;
        char at22; ///< what frame 0 shows at x 22 on its top row: c centre, r right end, - nothing
    };
    // With width 0 the count is caption / 6 + 1: 6 gives 2 tiles and a frame of 20, 5 gives 1 and
    // 14. A given width rounds up instead: (26 - 8) / 6 is exactly 3, so the right end starts at 4
    // + 18 = 22, while 27 leaves a remainder, and a fourth tile covers 22.
    const Case cases[] = {
        {"a caption C wide, width 0: two tiles", six, 0, 2 * kEnd + 2 * kTile, '-'},
        {"a caption C - 1 wide, width 0: one tile", five, 0, 2 * kEnd + kTile, '-'},
        {"W - 2E a multiple of C: (W - 2E) / C tiles, the right end at 2E + 3C", six, 26, 26, 'r'},
        {"a pixel more: a fourth tile, the right end past the frame", six, 27, 27, 'c'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTQGenericButton button("A", c.font, c.width);
        ASSERT_NE(button.GetImage(), nullptr);
        EXPECT_EQ(button.GetImage()->GetWidth(), 4 * c.frameWidth);
        EXPECT_EQ(button.GetImage()->GetHeight(), kSmallHeight);
        EXPECT_EQ(button.GetFrameWidth(), c.frameWidth);
        // Frames of 20 and 14 end before x 22, where the strip already shows the next frame, so
        // those cases skip the check.
        if (c.at22 != '-') {
            const TestColour expected = c.at22 == 'r' ? RightColour(0) : CentreColour(0);
            EXPECT_EQ(Pixel(button, 22, 0), expected.Packed());
            // The third tile covers x 16 to 21 in both wide cases, so this pixel is centre
            // whatever follows it.
            EXPECT_EQ(Pixel(button, 21, 0), CentreColour(0).Packed());
        }
    }
}

TEST_F(GenericButtonTest, AFontOfSixteenTakesTheSmallSetAndSeventeenTheTall)
{
    const struct {
        std::int32_t fontHeight;
        std::int32_t imageHeight;
    } cases[] = {{16, kSmallHeight}, {17, kTallHeight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fontHeight);
        // The height is part of the file name, so the two fonts don't share one file.
        CFont* font = LoadBlockFont(("gfx\\fonts\\h" + std::to_string(c.fontHeight) + ".bmp").c_str(), 2, c.fontHeight);
        CTQGenericButton button("A", font, 0);
        ASSERT_NE(button.GetImage(), nullptr);
        EXPECT_EQ(button.GetImage()->GetHeight(), c.imageHeight);
    }
    // Pieces up to 20 high take the first palette, higher ones the second.
    EXPECT_EQ(GetGenericButtonPiece(false, 0, kGenericCentre)->GetPalette()->name, "tb.bmp");
    // The first argument chooses the set: true gives the pieces 22 high, false those 10 high.
    EXPECT_EQ(GetGenericButtonPiece(true, 3, kGenericRight)->GetPalette()->name, "tb2.bmp");
}

TEST_F(GenericButtonTest, EachFrameShowsItsStatesPiecesAndTheCaptionInItsColour)
{
    CFont* font = LoadBlockFont("gfx\\fonts\\six.bmp", kTile, 4);
    CTQGenericButton button("A", font, 0);
    ASSERT_NE(button.GetImage(), nullptr);
    EXPECT_EQ(button.GetFrameCount(), 4);
    EXPECT_TRUE(button.IsUp());
    // Frames 20 wide; the glyph 6 x 4 at x = 10 - 3, y = 10 / 2 - 4 / 2.
    const TestColour captions[4] = {{255, 255, 255}, {240, 220, 176}, {240, 220, 176}, {100, 100, 100}};
    for (std::int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Within a frame the left end covers x 0 to 3, the two tiles 4 to 15 and the right end 16
        // to 19.
        const std::int32_t x = 20 * k;
        EXPECT_EQ(Pixel(button, x, 0), LeftColour(k).Packed());
        EXPECT_EQ(Pixel(button, x + 4, 0), CentreColour(k).Packed());
        EXPECT_EQ(Pixel(button, x + 15, 9), CentreColour(k).Packed());
        EXPECT_EQ(Pixel(button, x + 16, 0), RightColour(k).Packed());
        EXPECT_EQ(Pixel(button, x + 19, 9), RightColour(k).Packed());
        EXPECT_EQ(Pixel(button, x + 7, 3), CVideo::MakeColor(captions[k].red, captions[k].green, captions[k].blue));
        // The glyph's last pixel: 7 + 6 - 1 = 12 and 3 + 4 - 1 = 6.
        EXPECT_EQ(Pixel(button, x + 12, 6), CVideo::MakeColor(captions[k].red, captions[k].green, captions[k].blue));
        // This and the next two pixels lie just outside the glyph, to its left, right and top, so
        // a caption shifted by one pixel fails.
        EXPECT_EQ(Pixel(button, x + 6, 3), CentreColour(k).Packed());
        EXPECT_EQ(Pixel(button, x + 13, 3), CentreColour(k).Packed());
        EXPECT_EQ(Pixel(button, x + 7, 2), CentreColour(k).Packed());
    }
}

TEST_F(GenericButtonTest, TwoButtonsOfOneCaptionOwnTheirPicturesAndAreFoundByIt)
{
    CFont* font = LoadBlockFont("gfx\\fonts\\six.bmp", kTile, 4);
    CTQGenericButton first("OK", font, 0);
    CTQGenericButton second("OK", font, 0);
    ASSERT_NE(first.GetImage(), second.GetImage());
    EXPECT_EQ(first.GetImage()->GetReferenceCount(), 1);
    EXPECT_STREQ(first.GetImage()->GetKey(), "");
    // Painting over the first picture must leave the second as built; a picture shared through the
    // caption would turn 0 in both.
    first.GetImage()->Fill(0);
    EXPECT_EQ(PixelAt(*second.GetImage(), 0, 0), LeftColour(0).Packed());
    EXPECT_STREQ(second.GetName(), "OK");
    EXPECT_TRUE(second.GetImage()->HasKey()); // what the pieces leave uncovered is see-through

    // A caption longer than the name can hold is cut to its first 255 characters, and the button
    // is still built.
    const std::string longCaption(300, 'x');
    CTQGenericButton cut(longCaption.c_str(), font, 40);
    EXPECT_EQ(std::string(cut.GetName()), longCaption.substr(0, 255));
}

TEST_F(GenericButtonTest, TheIdFormTakesTheDefaultFontAndCentresOnANegativeX)
{
    // This constructor is given no font, so the default one has to be loaded before the button is
    // made.
    LoadBlockFont(CTQGenericButton::kDefaultFont, kTile, 4);
    // The button keeps a pointer to this image, so it is declared first and outlives both buttons.
    CImage surface(64, 48, 16, 1);
    // A negative x is the middle to centre on, with its sign dropped: a frame of 8 + 2 * 6 = 20
    // around 100 starts at 90.
    CTQGenericButton centred("A", 9, -100, 30, 0, &surface);
    EXPECT_EQ(centred.GetId(), 9);
    EXPECT_EQ(centred.GetX(), 100 - 20 / 2);
    EXPECT_EQ(centred.GetY(), 30);
    EXPECT_EQ(centred.GetSurface(), &surface);
    CTQGenericButton placed("A", 4, 15, 30, 0, &surface);
    EXPECT_EQ(placed.GetX(), 15);
}

TEST_F(GenericButtonTest, ABuildStartsTheButtonAnewAndWithoutThePieceSetsLeavesNoPicture)
{
    CFont* font = LoadBlockFont("gfx\\fonts\\six.bmp", kTile, 4);
    CTQGenericButton button("Cancel", font, 0);
    // Auto release, the down state and the disabled state are all moved off their starting values,
    // so that the checks after the rebuild prove a reset.
    button.SetAutoRelease(false);
    button.SetDown();
    button.Disable();
    button.Build("Back", font, 0);
    EXPECT_TRUE(button.IsUp());
    EXPECT_FALSE(button.IsDisabled());
    EXPECT_TRUE(button.IsAutoRelease());
    EXPECT_STREQ(button.GetName(), "Back");

    // From here no pieces exist. A build must then drop the picture of "Back" instead of keeping
    // it, yet still take the new name.
    FreeGenericButtonSets();
    EXPECT_EQ(GetGenericButtonPiece(false, 0, kGenericLeft), nullptr);
    button.Build("Ok", font, 0);
    EXPECT_EQ(button.GetImage(), nullptr);
    EXPECT_STREQ(button.GetName(), "Ok");
}

} // namespace
