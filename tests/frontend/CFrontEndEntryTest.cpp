/** @file CFrontEndEntryTest.cpp Tests of the front-end text rows: the text shown, its colour by state, the row box and the click that chooses a row. */
#include "frontend/CFrontEndEntry.h"

#include "drawing/CImage.h"
#include "support/ButtonFixture.h"
#include "support/StandInVideo.h"

#include <gtest/gtest.h>

namespace {

// Draws single text rows on a small picture of the test's own and reads the result back from its
// pixels, so no screen is needed. The block font makes each glyph a solid rectangle, so one pixel
// tells a glyph's colour and the run of inked columns tells how many glyphs were drawn. The click
// test draws nothing and only moves the row and sends it mouse events.
constexpr std::int32_t kGlyph = 6;
constexpr std::int32_t kLine = 14;
constexpr std::uint16_t kGround = 0x0421;

class FrontEndEntryTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        font_ = LoadBlockFont("gfx\\fonts\\proforma12.bmp", kGlyph, kLine);
        picture_.Fill(kGround);
    }
    /// The row drawn at (4, 10) on the test's picture.
    void DrawRow(CFrontEndEntry& row)
    {
        row.SetSurface(&picture_);
        row.SetPosition(4, 10);
        // The picture is cleared for every drawing, as a shorter text would otherwise leave the
        // end of a longer one standing and be measured too long.
        picture_.Fill(kGround);
        EXPECT_EQ(row.Draw(0), 0);
    }
    /// How many glyphs wide the ink of the top text row reaches.
    std::int32_t GlyphsDrawn()
    {
        std::int32_t x = 4;
        while (x < picture_.GetWidth() && PixelAt(picture_, x, 10) != kGround) {
            ++x;
        }
        return (x - 4) / kGlyph;
    }

    CFont* font_ = nullptr;
    CImage picture_{300, 40, 16, 1};
};

TEST_F(FrontEndEntryTest, TheRowShowsItsDescriptionInPlaceOfItsName)
{
    CFrontEndEntry row(font_, "small", "scenarios", -1);
    DrawRow(row);
    EXPECT_EQ(GlyphsDrawn(), 5);
    row.SetDescription("The Small Realms");
    DrawRow(row);
    EXPECT_EQ(GlyphsDrawn(), 3); // "The", up to the blank
    row.SetDescription("");
    DrawRow(row);
    EXPECT_EQ(GlyphsDrawn(), 0);
}

// Chosen wins over selected: the last case sets both and still expects white.
TEST_F(FrontEndEntryTest, TheColourIsWhiteWhenChosenElseYellowUnderThePointerElseTheHeadingColour)
{
    struct Case {
        bool chosen;
        bool selected;
        TestColour colour;
    };
    const Case cases[] = {
        {false, false, {240, 220, 176}},
        {false, true, {255, 255, 0}},
        {true, false, {255, 255, 255}},
        {true, true, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        CFrontEndEntry row(font_, "b", "scenarios\\save games", -1);
        row.SetChosen(c.chosen);
        if (c.selected) {
            row.Select(194);
        }
        DrawRow(row);
        // This pixel and the next one checked are the glyph's opposite corners, (4, 10) and (9,
        // 23), so the whole glyph has the colour.
        EXPECT_EQ(PixelAt(picture_, 4, 10), c.colour.Packed()) << c.chosen << c.selected;
        EXPECT_EQ(PixelAt(picture_, 4 + kGlyph - 1, 10 + kLine - 1), c.colour.Packed()) << c.chosen << c.selected;
    }
}

// The edges belong to the box: x 338 and y 64 still hit, 339 and 65 miss. The row answers 0 even
// when it is chosen, so a caller learns of the choice only from IsChosen.
TEST_F(FrontEndEntryTest, ALeftButtonReleaseInTheRowBoxBordersIncludedChoosesTheRow)
{
    // The row at (100, 50): its box is x 100 .. 100 + 218 + 20 and y 50 .. 50 + 14.
    struct Case {
        std::uint32_t type;
        std::int32_t x;
        std::int32_t y;
        bool chosen;
    };
    const Case cases[] = {
        {CTQEVT_MOUSELBUP, 100, 50, true},  {CTQEVT_MOUSELBUP, 338, 50, true},
        {CTQEVT_MOUSELBUP, 338, 64, true},  {CTQEVT_MOUSELBUP, 339, 50, false},
        {CTQEVT_MOUSELBUP, 99, 50, false},  {CTQEVT_MOUSELBUP, 100, 65, false},
        {CTQEVT_MOUSELBUP, 100, 49, false}, {CTQEVT_MOUSELBDOWN, 200, 55, false},
        {CTQEVT_MOUSEMOVE, 200, 55, false},
    };
    for (const Case& c : cases) {
        // A new row for each case, so that a choice made in one can't carry over into the next.
        CFrontEndEntry row(font_, "b", "scenarios", -1);
        row.SetPosition(100, 50);
        EXPECT_EQ(row.HandleEvent(Input(c.type, c.x, c.y).get()), 0);
        EXPECT_EQ(row.IsChosen(), c.chosen) << c.type << " at " << c.x << ", " << c.y;
    }
}

} // namespace
