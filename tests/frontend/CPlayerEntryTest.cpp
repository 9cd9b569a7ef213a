/** @file CPlayerEntryTest.cpp Tests of the player row: the name cut to its column, the clickable area, the mark, and what the right column shows. */
#include "frontend/CPlayerEntry.h"

#include "core/TagTable.h"
#include "drawing/CImage.h"
#include "network/CDirectPlay.h"
#include "SessionPageFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Where each row is placed. The expected hits and pixels are counted from this corner.
constexpr std::int32_t kX = 30;
constexpr std::int32_t kY = 506;

class PlayerEntryTest : public SessionPageFixture {
protected:
    void SetUp() override
    {
        SessionPageFixture::SetUp();
        font_ = CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\proforma12.bmp");
        LoadTestTexts(folder_, {{"FESTR_NOSELECTION", "None"}});
    }
    // The name may be a temporary that is gone after the calling statement. That is fine because
    // the row keeps its own copy, which GetFullName returns later. The default slot matters only
    // to tests of the right column.
    std::unique_ptr<CPlayerEntry> Row(const std::string& name, std::int32_t slot = 1) const
    {
        auto row = std::make_unique<CPlayerEntry>(font_, name.c_str(), slot);
        row->SetPosition(kX, kY);
        return row;
    }
    CFont* font_ = nullptr;
};

TEST_F(PlayerEntryTest, ANameOverTheColumnEndsInDotsWhereItCrossesIt)
{
    // Glyphs of 6 pixels: the 36th character reaches 216, past the 215 of the column.
    struct Case {
        std::size_t length;
        std::string shown;
    };
    // The dots come after the cut and are not measured against the column: 35 characters take 210
    // pixels, and with the three dots the shown name is 38 glyphs or 228 pixels wide, more than
    // the 215 it was cut to.
    const Case cases[] = {
        {0, ""},
        {35, std::string(35, 'a')},
        {36, std::string(35, 'a') + "..."},
        {60, std::string(35, 'a') + "..."},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CPlayerEntry> row = Row(std::string(c.length, 'a'));
        EXPECT_EQ(row->GetShownName(), c.shown) << c.length;
        EXPECT_EQ(row->GetFullName(), std::string(c.length, 'a')) << "the name itself is kept";
        // The width is that of the shown name with its dots, not of the full one; the clickable
        // area below depends on this. An empty name has width 0.
        EXPECT_EQ(row->GetWidth(), 6 * static_cast<std::int32_t>(c.shown.size()));
        EXPECT_EQ(row->GetHeight(), kLine);
    }
    // The name's own field holds 255 characters; a longer one is cut there, never written past it.
    EXPECT_EQ(Row(std::string(300, 'c'))->GetFullName(), std::string(255, 'c'));
    // Glyphs of 5: 43 characters make exactly 215, which does not cross the column.
    CFont* narrow = LoadBlockFont("gfx\\fonts\\narrow.bmp", 5, kLine);
    // Only going past 215 cuts a name, reaching it does not. With 44 characters the last one would
    // end at 220, so it is dropped and the dots follow the 43 that fit.
    EXPECT_EQ(CPlayerEntry(narrow, std::string(43, 'b').c_str(), 1).GetShownName(), std::string(43, 'b'));
    EXPECT_EQ(CPlayerEntry(narrow, std::string(44, 'b').c_str(), 1).GetShownName(), std::string(43, 'b') + "...");
}

TEST_F(PlayerEntryTest, TheRowIsClickableTwentyPixelsPastTheShownNameNotToTheRowsEnd)
{
    struct Case {
        std::string name;
        std::int32_t x;
        std::int32_t y;
        bool hit;
    };
    // The edges belong to the area. "Bea" is 18 pixels wide, so x 30 to 68 hits and 69 misses; the
    // row at kY + kLine still hits and the one below it does not. A cut name is measured with its
    // dots: 228 + 20 is the last hit.
    const Case cases[] = {
        {"Bea", kX, kY, true},                       // the corner itself
        {"Bea", kX - 1, kY, false},
        {"Bea", kX + 18 + 20, kY + kLine, true},     // 20 past the name, the last row
        {"Bea", kX + 18 + 21, kY + 5, false},
        {"Bea", kX + 5, kY + kLine + 1, false},
        {"Bea", kX + 5, kY - 1, false},
        {std::string(50, 'a'), kX + 38 * 6 + 20, kY + 5, true}, // the cut name and its dots
        {std::string(50, 'a'), kX + 38 * 6 + 21, kY + 5, false},
    };
    for (const Case& c : cases) {
        // A new row for each case, since a mark set by an earlier case would stay.
        std::unique_ptr<CPlayerEntry> row = Row(c.name);
        EXPECT_EQ(row->HitTest(c.x, c.y), c.hit) << c.name.size() << " at " << c.x << ", " << c.y;
        // The answer is 0 even on a hit, so the event is not used up and the other rows see the
        // same release.
        EXPECT_EQ(row->HandleEvent(Input(CTQEVT_MOUSELBUP, c.x, c.y).get()), 0) << "the list goes on";
        EXPECT_EQ(row->IsMarked(), c.hit);
    }
    std::unique_ptr<CPlayerEntry> row = Row("Bea");
    // The point is inside the area, so it is the kind of event and not its place that leaves the
    // row unmarked.
    row->HandleEvent(Input(CTQEVT_MOUSELBDOWN, kX + 2, kY + 2).get());
    row->HandleEvent(Input(CTQEVT_MOUSEMOVE, kX + 2, kY + 2).get());
    EXPECT_FALSE(row->IsMarked()) << "only a release marks";
}

TEST_F(PlayerEntryTest, TheRightColumnEndsAt216AndTellsTheCountryOrThatThereIsNone)
{
    // Slot 0 has a country and slot 1 has -1, which stands for none; the two cases below read one
    // slot each.
    Session({{"Host", kKingdom}, {"Bea", -1}}, 1, false);
    CImage& screen = *CVideo::GetDrawingImage();
    const std::uint16_t background = PixelAt(screen, kX + 100, kY + 2);
    struct Case {
        std::int32_t slot;
        std::uint16_t rightColour;
        std::int32_t rightWidth;
    };
    // The text is aligned to its right end. "None" is 24 pixels wide, so it covers kX + 192 to kX
    // + 215, and kX + 216 is background again.
    const Case cases[] = {
        {0, 0xFFFF, 6 * static_cast<std::int32_t>(std::string(GetIdName(kKingdom)).size())},
        {1, CVideo::MakeColor(192, 64, 0), 6 * 4}, // "None"
    };
    for (const Case& c : cases) {
        // Both rows carry the same name although slot 0 belongs to another player: the left text
        // comes from the constructor, the right one from the slot.
        std::unique_ptr<CPlayerEntry> row = Row("Bea", c.slot);
        row->Draw(0);
        EXPECT_EQ(PixelAt(screen, kX, kY + 2), CVideo::MakeColor(224, 224, 224)) << "the name";
        EXPECT_EQ(PixelAt(screen, kX + 215, kY + 2), c.rightColour) << c.slot;
        EXPECT_EQ(PixelAt(screen, kX + 216 - c.rightWidth, kY + 2), c.rightColour) << c.slot;
        EXPECT_EQ(PixelAt(screen, kX + 216, kY + 2), background) << "right of the column";
        EXPECT_EQ(PixelAt(screen, kX + 100, kY + 2), background) << "not marked, nothing shaded";
        // Both cases draw at the same place, so the first row is wiped before the second is drawn.
        screen.Fill(background);
    }
}

TEST_F(PlayerEntryTest, AMarkedRowIsShadedAcrossItsWholeWidth)
{
    CImage& screen = *CVideo::GetDrawingImage();
    // A middle grey, so that shading shows whether it makes a pixel darker or lighter. The
    // background is read back after the fill and before the row is drawn.
    screen.Fill(CVideo::MakeColor(128, 128, 128));
    const std::uint16_t background = PixelAt(screen, kX + 100, kY + 2);
    std::unique_ptr<CPlayerEntry> row = Row("Bea");
    Click(*row, kX + 2, kY + 2);
    ASSERT_TRUE(row->IsMarked());
    row->Draw(0);
    // One pixel inside the shaded row, and below it one under the row and one to its right, so the
    // shade is held to the row's own rectangle.
    EXPECT_NE(PixelAt(screen, kX + 100, kY + 2), background) << "between the name and the column";
    EXPECT_EQ(PixelAt(screen, kX + 100, kY + kLine + 1), background) << "below the row";
    EXPECT_EQ(PixelAt(screen, kX + 217, kY + 2), background) << "past the row's 216";
}

} // namespace
