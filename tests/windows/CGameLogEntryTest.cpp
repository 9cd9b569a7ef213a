/** @file CGameLogEntryTest.cpp Tests of the history band's lines: their word wrap and height, where they take the pointer, their clicks and their colours. */
#include "windows/CGameLogEntry.h"

#include "support/ButtonFixture.h"
#include "widgets/CHistoryLog.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixture's font: every character a block 4 wide and 6 high; its space takes no room.
constexpr std::int32_t kGlyph = 4;
// Wrapped lines stand one pixel further apart than this, 7 in all, which the height and drawing
// tests count on.
constexpr std::int32_t kLineHeight = 6;
// Lines of 40 pixels: nine characters fit, ten do not.
constexpr std::int32_t kWidth = 60;

// At file scope so that the captureless lambda given to MapDisplay can count in it. The test sets
// it to zero before use.
int g_invalidations = 0;

class GameLogEntryTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        font_ = LoadBlockFont("gfx\\fonts\\proforma12.bmp", kGlyph, kLineHeight);
    }

    // The entry has no icon and the value 0. Its text gets the width less 20, so the default 60
    // leaves 40, and a width of 20 leaves nothing.
    std::unique_ptr<CGameLogEntry> Entry(const char* text, std::int32_t width = kWidth) const
    {
        return std::make_unique<CGameLogEntry>(font_, text, nullptr, width, 0);
    }
    static std::vector<std::string> Lines(const CGameLogEntry& entry)
    {
        std::vector<std::string> lines;
        // The cast names the list base that holds the wrapped lines. They are copied into a vector
        // so that a whole result can be compared and printed at once.
        for (const std::string& line : static_cast<const CList<std::string>&>(entry)) {
            lines.push_back(line);
        }
        return lines;
    }

    CFont* font_ = nullptr;
};

TEST_F(GameLogEntryTest, TheTextIsWrappedIntoLinesWhoseWrappedPartsBeginWithFourBlanks)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // Blanks have no width in this font: "aaaa bbbb " measures 8 x 4 = 32 and fits, while "ccc"
    // would bring it to 44, past the 40.
    const Case cases[] = {
        {"abc", {"abc"}},
        {"abc ", {"abc "}},
        {"", {}},
        // A wrap leaves the closing blank on its line and indents the next.
        {"aaaa bbbb ccc", {"aaaa bbbb ", "    ccc"}},
        {"aaaa bbbb cccc dddd eeee", {"aaaa bbbb ", "    cccc dddd ", "    eeee"}},
        // Two line breaks in a row give an empty line; a carriage return breaks as well.
        {"a\n\nb", {"a", "", "b"}},
        {"a\rb", {"a", "b"}},
        // A break right after a word that wrapped closes nothing: the text goes on there.
        {"aaaa bbbb cccc\nd", {"aaaa bbbb ", "    ccccd"}},
        // A word wider than a line is not cut.
        {"abcdefghijkl", {"", "    abcdefghijkl"}},
        {"ab abcdefghijkl", {"ab ", "    abcdefghijkl"}},
    };
    for (const Case& c : cases) {
        const auto entry = Entry(c.text);
        EXPECT_EQ(Lines(*entry), c.lines) << c.text;
        // Three lines make 3 x 7 = 21 pixels, and an empty text with no lines makes a height of 0.
        EXPECT_EQ(entry->GetHeight(), static_cast<std::int32_t>(c.lines.size()) * (kLineHeight + 1)) << c.text;
    }
    EXPECT_EQ(Entry("abc")->GetWidth(), 40);
}

TEST_F(GameLogEntryTest, ALineTooNarrowForItsIndentationStillEnds)
{
    // Width 20 leaves no room at all: each word takes a line of its own, indented.
    const auto entry = Entry("ab cd", 20);
    // The first string is empty because even the first word wraps, before anything stands on its
    // line.
    EXPECT_EQ(Lines(*entry), (std::vector<std::string>{"", "    ab ", "    cd"}));
}

TEST_F(GameLogEntryTest, ThePointerIsInsideUpToTheRightAndBottomEdgesInclusive)
{
    const auto entry = Entry("abc");
    entry->SetPosition(10, 20);
    struct Case {
        std::int32_t x, y;
        bool inside;
    };
    // The area covers the full width of 60, not the 40 of GetWidth: 10 + 60 = 70 is still inside.
    // Downwards one line of 7 gives 20 + 7 = 27.
    const Case cases[] = {
        {10, 20, true}, {70, 27, true}, {71, 20, false}, {9, 20, false}, {10, 28, false}, {10, 19, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(entry->Contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
}

TEST_F(GameLogEntryTest, ClicksInsideAreTakenAndOthersGoOn)
{
    const CHistoryLog record("abc");
    // Once without a message type and once with one: the answers must be the same.
    for (const std::int32_t type : {-1, 5}) {
        const auto entry = Entry("abc");
        entry->SetMessageType(type);
        entry->SetRecord(&record);
        entry->SetPosition(10, 20);
        struct Case {
            std::uint32_t event;
            std::int32_t x;
            int answer;
        };
        // An answer of 3 means taken, 0 means the event goes on. With y at 22, x 12 is inside and
        // x 80 is past the edge at 70. Moves and button presses go on even from inside.
        const Case cases[] = {
            {CTQEVT_MOUSERBUP, 12, 3},        {CTQEVT_MOUSERBUP, 80, 0},
            {CTQEVT_MOUSELBUP, 12, 3},        {CTQEVT_MOUSELBUP, 80, 0},
            {CTQEVT_MOUSELBDOUBLECLICK, 12, 3}, {CTQEVT_MOUSELBDOUBLECLICK, 80, 0},
            {CTQEVT_MOUSEMOVE, 12, 0},        {CTQEVT_MOUSELBDOWN, 12, 0},
            {CTQEVT_MOUSERBDOWN, 12, 0},
        };
        for (const Case& c : cases) {
            const auto input = Input(c.event, c.x, 22);
            EXPECT_EQ(entry->HandleEvent(input.get()), c.answer) << type << " " << c.event << " at " << c.x;
        }
        const auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        EXPECT_EQ(entry->HandleEvent(tick.get()), 0);
    }
}

TEST_F(GameLogEntryTest, ADoubleClickCentresTheMapOnTheRecordsProvinceAndOnlyThen)
{
    CreateProvinceTable();
    // The centre of this box is ((1000 + 1400) / 2, (2000 + 2600) / 2) = (1200, 2300), the point
    // the view must move to.
    GetProvince(7)->SetBoundingBox({1000, 2000, 1400, 2600});
    CGameMapBase::ResetMapView();
    const CPoint before = CGameMapBase::GetViewCentre();
    g_invalidations = 0;
    MapDisplay display;
    display.invalidateMap = [] { ++g_invalidations; };
    SetMapDisplay(display);

    // The record names no province yet, so the first double click is taken but must leave the view
    // and the map display alone.
    CHistoryLog record("abc");
    const auto entry = Entry("abc");
    entry->SetRecord(&record);
    entry->SetPosition(10, 20);
    const auto click = Input(CTQEVT_MOUSELBDOUBLECLICK, 12, 22);
    EXPECT_EQ(entry->HandleEvent(click.get()), 3);
    EXPECT_EQ(CGameMapBase::GetViewCentre().x, before.x);
    EXPECT_EQ(CGameMapBase::GetViewCentre().y, before.y);
    EXPECT_EQ(g_invalidations, 0);

    // The entry keeps a pointer to the record and reads it at the click, so a change made after
    // SetRecord counts. The record must therefore outlive its use by the entry.
    record.provinceId = 7;
    EXPECT_EQ(entry->HandleEvent(click.get()), 3);
    EXPECT_EQ(CGameMapBase::GetViewCentre().x, 1200);
    EXPECT_EQ(CGameMapBase::GetViewCentre().y, 2300);
    EXPECT_EQ(g_invalidations, 1);

    // The display, the view and the province table are shared by the whole program and are put
    // back for later tests.
    SetMapDisplay(MapDisplay());
    CGameMapBase::ResetMapView();
    DeleteProvinceTable();
}

TEST_F(GameLogEntryTest, LinesAreDrawnIndentedInSandAndWhiteWhenTheyLeadSomewhereUnderThePointer)
{
    CImage* screen = CVideo::GetDrawingImage();
    ASSERT_NE(screen, nullptr);
    const std::uint16_t sand = CVideo::MakeColor(240, 220, 176);
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    CHistoryLog record("aaaa bbbb ccc");
    struct Case {
        std::int32_t province, mapMode;
        bool selected;
        std::uint16_t colour;
    };
    // White takes both: the line is selected, and its record has a province or a map mode other
    // than -1. One of the two is enough, but without the selection even both leave it sand.
    const Case cases[] = {
        {-1, -1, false, sand}, {-1, -1, true, sand}, {3, -1, true, white}, {-1, 2, true, white}, {3, 2, false, sand},
    };
    for (const Case& c : cases) {
        screen->Fill(0);
        record.provinceId = c.province;
        record.mapMode = c.mapMode;
        // A new entry for each case, so that no selection is carried over from the case before.
        const auto entry = Entry(record.text.c_str());
        entry->SetRecord(&record);
        entry->SetPosition(2, 3);
        if (c.selected) {
            entry->Select(kWidth);
        }
        EXPECT_EQ(entry->Draw(0), 0);
        SCOPED_TRACE(std::to_string(c.province) + " " + std::to_string(c.mapMode));
        // The first line from x + 20, the second a line height + 1 lower, after its four blanks.
        EXPECT_EQ(PixelAt(*screen, 22, 3), c.colour);
        // The column just left of the text stays empty, which pins the indentation to exactly 20.
        EXPECT_EQ(PixelAt(*screen, 21, 3), 0);
        EXPECT_EQ(PixelAt(*screen, 22, 3 + kLineHeight + 1), c.colour);
        // The first line covers rows 3 to 8, so row 9 is the gap and the second line starts on row
        // 10.
        EXPECT_EQ(PixelAt(*screen, 22, 3 + kLineHeight), 0);
    }
}

TEST_F(GameLogEntryTest, AnIconIsDrawnAtTheTopLeftOneRowDownUntilItIsTakenAway)
{
    constexpr TestColour kIconColour{240, 16, 16};
    folder_.Write("gfx/icon.bmp", FlatBitmap(6, 4, kIconColour));
    CImage* screen = CVideo::GetDrawingImage();
    ASSERT_NE(screen, nullptr);
    auto entry = std::make_unique<CGameLogEntry>(font_, "abc", "gfx\\icon.bmp", kWidth, 7);
    EXPECT_EQ(entry->GetValue(), 7u);
    ASSERT_NE(entry->GetIcon(), nullptr);
    entry->SetPosition(2, 3);
    screen->Fill(0);
    entry->Draw(0);
    // The 6 x 4 picture of an entry at (2, 3) covers (2, 4) to (7, 7). Both corners are checked,
    // then the row above and the column to its right.
    EXPECT_EQ(PixelAt(*screen, 2, 4), kIconColour.Packed());
    EXPECT_EQ(PixelAt(*screen, 7, 7), kIconColour.Packed());
    EXPECT_EQ(PixelAt(*screen, 2, 3), 0);
    EXPECT_EQ(PixelAt(*screen, 8, 4), 0);

    entry->SetIcon(nullptr);
    EXPECT_EQ(entry->GetIcon(), nullptr);
    // Without clearing the screen the icon's pixels from the first drawing would still be there.
    screen->Fill(0);
    entry->Draw(0);
    EXPECT_EQ(PixelAt(*screen, 2, 4), 0);
}

} // namespace
