/** @file CMessageHistoryListTest.cpp Tests of the history band: its place on the screen, its lines and history.txt, the oldest line's removal, the button that hides it and its drawing. */
#include "widgets/CMessageHistoryList.h"

#include "game/GameHooks.h"
#include "game/HistoryLog.h"
#include "support/ButtonFixture.h"
#include "widgets/CHistoryLog.h"
#include "widgets/CNewListBox.h"
#include "windows/CGameLogEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The demo fonts' line height: the band is 5 x 14 + 14 = 84 high.
constexpr std::int32_t kLineHeight = 14;
constexpr std::int32_t kGlyph = 8;
// The button and ground colours are far apart, so a single pixel tells whether the button, the
// bare ground or the darkened band was drawn at a point.
constexpr TestColour kButtonColour{240, 16, 16};
constexpr TestColour kScreenColour{192, 160, 80};

// Gives each test the button pictures, both fonts, a cleared log and a 1024 x 768 screen. The
// helpers read the history from two sides, its records and its list lines, so that a test can
// check that the two stay in step.
class MessageHistoryListTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the writes and font loads below rely on what the
        // fixture holds.
        ButtonFixture::SetUp();
        // Four frames of 16 x 12.
        folder_.Write("gfx/interface/Message_Ena_Disa.bmp", FlatBitmap(64, 12, kButtonColour));
        folder_.Write("gfx/interface/btn_pil_up_noshadow.bmp", FlatBitmap(64, 16, kButtonColour));
        folder_.Write("gfx/interface/btn_pil_down_noshadow.bmp", FlatBitmap(64, 16, kButtonColour));
        folder_.Write("gfx/interface/btn_slider_noshadow.bmp", FlatBitmap(64, 24, kButtonColour));
        LoadBlockFont("gfx\\fonts\\proforma12.bmp", kGlyph, kLineHeight);
        LoadBlockFont("gfx\\fonts\\proformaB12.bmp", kGlyph, kLineHeight);
        ClearHistoryLog();
        // The pixel positions and most coordinates in the tests assume this size; only the
        // placement test changes it.
        Screen(1024, 768);
    }
    void TearDown() override
    {
        // Runs even when a test stops at a failed assertion, so a history or reset hook installed
        // by that test doesn't reach the next one.
        RemoveMessageHistory();
        ClearHistoryLog();
        ButtonFixture::TearDown();
    }

    static void Screen(std::int32_t width, std::int32_t height)
    {
        // A fatal assertion leaves only this helper, not the calling test, which goes on after the
        // failure is recorded.
        ASSERT_NE(CVideo::SetVideoMode(width, height, 16), 0);
    }
    static std::vector<std::string> Texts(CMessageHistoryList& history)
    {
        std::vector<std::string> texts;
        // The cast picks the history's own list of records, in order from oldest to newest, rather
        // than the lines on display.
        for (const CHistoryLog* record : static_cast<CList<CHistoryLog*>&>(history)) {
            texts.push_back(record->text);
        }
        return texts;
    }
    static std::vector<const CHistoryLog*> RecordsOfLines(CMessageHistoryList& history)
    {
        std::vector<const CHistoryLog*> records;
        for (CNewListBoxEntry* entry : history.GetLines()) {
            // The cast is to a reference, so a line of another type throws std::bad_cast instead
            // of yielding a null pointer.
            records.push_back(dynamic_cast<CGameLogEntry&>(*entry).GetRecord());
        }
        return records;
    }
    static std::vector<const CHistoryLog*> Records(CMessageHistoryList& history)
    {
        std::vector<const CHistoryLog*> records;
        for (const CHistoryLog* record : static_cast<CList<CHistoryLog*>&>(history)) {
            records.push_back(record);
        }
        return records;
    }
    std::string HistoryFile() const { return folder_.Read("history.txt"); }
};

TEST_F(MessageHistoryListTest, TheBandLiesPastThePanelOnAScreen1024WideAndAtTheLeftEdgeOtherwise)
{
    struct Case {
        std::int32_t width, height;
        // The two cases share one pattern. The band's top is the screen height less 100 (768 - 100
        // = 668), the list starts 8 right of the button and 9 below the top, and its width is the
        // screen's less the band's left edge less 40: 1024 - 244 - 40 = 740, and 800 - 0 - 40 =
        // 760.
        std::int32_t listX, listY, listWidth, buttonX, bandTop;
    };
    const Case cases[] = {
        {1024, 768, 252, 677, 740, 244, 668},
        {800, 600, 8, 509, 760, 0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The mode is set before the history is built, so each case gets a band made for its own
        // screen.
        Screen(c.width, c.height);
        CMessageHistoryList history;
        EXPECT_EQ(history.GetBandHeight(), 84);
        EXPECT_EQ(history.GetLines().GetX(), c.listX);
        EXPECT_EQ(history.GetLines().GetY(), c.listY);
        EXPECT_EQ(history.GetLines().GetWidth(), c.listWidth);
        EXPECT_EQ(history.GetLines().GetHeight(), 70);
        EXPECT_EQ(history.GetButton().GetPosition().x, c.buttonX);
        EXPECT_EQ(history.GetButton().GetPosition().y, c.bandTop + 1);
        EXPECT_TRUE(history.IsShown());
        EXPECT_FALSE(history.GetButton().IsAutoRelease());
        EXPECT_EQ(history.GetButton().GetHotkey(), 109);
        // Any x: the whole foot of the screen belongs to the band.
        EXPECT_TRUE(history.IsPointOver(0, c.bandTop));
        EXPECT_TRUE(history.IsPointOver(c.width - 1, c.height - 1));
        EXPECT_FALSE(history.IsPointOver(c.listX, c.bandTop - 1));
    }
}

TEST_F(MessageHistoryListTest, ALineIsKeptShownAtTheBottomAndWrittenToTheFileAsItStands)
{
    CMessageHistoryList history;
    history.AddEntry("Game speed: 3", -1);
    // The test never deletes this record. The history holds this very pointer, as the comparison
    // with GetRecord() below shows.
    auto* record = new CHistoryLog("100% of the levy");
    record->provinceId = 12;
    history.AddEntry(record, 23);
    EXPECT_EQ(Texts(history), (std::vector<std::string>{"Game speed: 3", "100% of the levy"}));
    EXPECT_EQ(RecordsOfLines(history), Records(history));
    ASSERT_EQ(history.GetLines().GetCount(), 2u);
    const auto& first = dynamic_cast<CGameLogEntry&>(*history.GetLines().GetHead()->data);
    const auto& second = dynamic_cast<CGameLogEntry&>(*history.GetLines().GetHead()->next->data);
    EXPECT_EQ(first.GetMessageType(), -1);
    // A line added as plain text gets a record of its own, with -1 for both province and map mode.
    EXPECT_EQ(first.GetRecord()->provinceId, -1);
    EXPECT_EQ(first.GetRecord()->mapMode, -1);
    EXPECT_EQ(second.GetMessageType(), 23);
    EXPECT_EQ(second.GetRecord(), record);
    // Wrapped at the screen width - 284.
    EXPECT_EQ(second.GetWidth(), 1024 - 284 - 20);
    // No game has started: no date; '%' reaches the file unchanged.
    EXPECT_EQ(HistoryFile(), "Game speed: 3\r\n100% of the levy\r\n");

    // Many lines later the newest is in view at the foot of the band.
    for (int line = 0; line < 20; ++line) {
        history.AddEntry(("line " + std::to_string(line)).c_str(), -1);
    }
    CNewListBox& lines = history.GetLines();
    // With 22 lines and room for five rows, the view must have moved off the head and reached the
    // end.
    EXPECT_FALSE(lines.HasMoreBelow());
    ASSERT_NE(lines.GetFirstVisible(), nullptr);
    EXPECT_NE(lines.GetFirstVisible(), lines.GetHead());
    // The newest line starts inside the band's five rows.
    std::int32_t above = 0;
    for (const CNewListBox::EntryNode* node = lines.GetFirstVisible(); node->next != nullptr; node = node->next) {
        above += node->data->GetHeight();
    }
    EXPECT_LT(above, 70);
}

TEST_F(MessageHistoryListTest, TheOldestLineGoesWithItsRecordAndAnEmptyHistoryStaysEmpty)
{
    CMessageHistoryList history;
    // Removing from an empty history must leave the count at 0 and not fail.
    history.RemoveOldestEntry();
    EXPECT_EQ(history.GetCount(), 0u);
    for (const char* text : {"a", "b", "c", "d", "e", "f", "g"}) {
        history.AddEntry(text, -1);
    }
    history.RemoveOldestEntry();
    EXPECT_EQ(Texts(history), (std::vector<std::string>{"b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(RecordsOfLines(history), Records(history));
    // Scrolled back to the top, the line in view goes: the view starts at the next one,
    // and a click on it finds no line that is gone.
    history.GetLines().ScrollToTop();
    // Marks the line about to be removed as the clicked one, so the list holds two references to
    // it: the first visible and the clicked entry.
    history.GetLines().SetClickedEntry(history.GetLines().GetHead()->data);
    history.RemoveOldestEntry();
    EXPECT_EQ(Texts(history), (std::vector<std::string>{"c", "d", "e", "f", "g"}));
    EXPECT_EQ(history.GetLines().GetFirstVisible(), history.GetLines().GetHead());
    EXPECT_EQ(history.GetLines().GetClickedEntry(), nullptr);
    CImage* screen = CVideo::GetDrawingImage();
    ASSERT_NE(screen, nullptr);
    // Drawing and clicking both walk the list after the removal, which would expose a leftover
    // reference to the removed line.
    EXPECT_EQ(history.Draw(0), 0);
    const auto click = Input(CTQEVT_MOUSELBUP, 260, 680);
    EXPECT_EQ(history.HandleEvent(click.get()), 3);
}

TEST_F(MessageHistoryListTest, TheButtonHidesTheBandItsLinesAndItsClaimOnTheScreenFoot)
{
    CMessageHistoryList history;
    history.AddEntry("a line", -1);
    // The point is inside the list but one column past the button, which covers x 244 to 259, so
    // the click tests the band and not the button.
    const auto click = Input(CTQEVT_MOUSELBUP, 260, 680);
    // In these tests 3 marks an event the band takes and 0 one it leaves for others.
    EXPECT_EQ(history.HandleEvent(click.get()), 3);

    const auto key = Input(CTQEVT_KEYUP, 0, 0, 109);
    EXPECT_EQ(history.HandleEvent(key.get()), 3);
    EXPECT_FALSE(history.IsShown());
    // The button doesn't release itself, so it stays down while the band is hidden, and the next
    // press of the key brings both back.
    EXPECT_TRUE(history.GetButton().IsDown());
    EXPECT_EQ(history.HandleEvent(click.get()), 0);
    EXPECT_FALSE(history.IsPointOver(500, 767));

    EXPECT_EQ(history.HandleEvent(key.get()), 3);
    EXPECT_TRUE(history.IsShown());
    EXPECT_EQ(history.HandleEvent(click.get()), 3);
    EXPECT_TRUE(history.IsPointOver(500, 767));
    // Any other key goes on.
    const auto other = Input(CTQEVT_KEYUP, 0, 0, 110);
    EXPECT_EQ(history.HandleEvent(other.get()), 0);
}

TEST_F(MessageHistoryListTest, ShownTheBandIsDarkenedUnderItsLinesAndTopLineHiddenOnlyTheButtonIsDrawn)
{
    CImage* screen = CVideo::GetDrawingImage();
    ASSERT_NE(screen, nullptr);
    const std::uint16_t ground = kScreenColour.Packed();
    // Each channel of the ground colour halved: 192, 160, 80 becomes 96, 80, 40.
    const std::uint16_t half = CVideo::MakeColor(96, 80, 40);
    const std::uint16_t grey = CVideo::MakeColor(128, 128, 128);
    const std::uint16_t sand = CVideo::MakeColor(240, 220, 176);
    const std::uint16_t button = kButtonColour.Packed();
    CMessageHistoryList history;
    history.AddEntry("a line", -1);

    screen->Fill(ground);
    // Draw(1) must leave the screen untouched; the band appears with Draw(0).
    EXPECT_EQ(history.Draw(1), 0);
    EXPECT_EQ(PixelAt(*screen, 600, 700), ground);

    EXPECT_EQ(history.Draw(0), 0);
    EXPECT_EQ(PixelAt(*screen, 600, 700), half);
    EXPECT_EQ(PixelAt(*screen, 244, 767), half);
    // One column left of the band and, next, one row above it: the darkening must stop exactly at
    // the edges.
    EXPECT_EQ(PixelAt(*screen, 243, 700), ground);
    EXPECT_EQ(PixelAt(*screen, 600, 667), ground);
    EXPECT_EQ(PixelAt(*screen, 500, 668), grey);
    EXPECT_EQ(PixelAt(*screen, 245, 668), grey);
    // The button below the line, at the band's left edge.
    EXPECT_EQ(PixelAt(*screen, 244, 669), button);
    // The button's last pixel: 244 + 16 - 1 = 259 and 669 + 12 - 1 = 680.
    EXPECT_EQ(PixelAt(*screen, 259, 680), button);
    // The line's text, from 20 past the list's left edge.
    EXPECT_EQ(PixelAt(*screen, 272, 677), sand);

    const auto key = Input(CTQEVT_KEYUP, 0, 0, 109);
    ASSERT_EQ(history.HandleEvent(key.get()), 3);
    // Wipes the band drawn earlier, whose pixels would otherwise still be there and fail the
    // checks for bare ground.
    screen->Fill(ground);
    EXPECT_EQ(history.Draw(0), 0);
    EXPECT_EQ(PixelAt(*screen, 600, 700), ground);
    EXPECT_EQ(PixelAt(*screen, 500, 668), ground);
    EXPECT_EQ(PixelAt(*screen, 272, 677), ground);
    EXPECT_EQ(history.GetButton().GetPosition().x, 244);
    // While hidden, the 12-high button moves down to rest on the bottom edge, at y 756, and keeps
    // its x.
    EXPECT_EQ(history.GetButton().GetPosition().y, 768 - 12);
    EXPECT_EQ(PixelAt(*screen, 250, 760), button);
}

TEST_F(MessageHistoryListTest, EachGameSetUpGetsAnEmptyHistoryAsTheBand)
{
    InstallMessageHistory();
    // The hook is called next, so an empty one has to stop the test here.
    ASSERT_TRUE(static_cast<bool>(GetGameHooks().resetMessageHistory));
    GetGameHooks().resetMessageHistory();
    CMessageHistoryList* first = GetMessageHistory();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetMessageHistoryBand(), first);
    // Added through the band pointer and counted through the history pointer, which shows that
    // both reach the same object.
    GetMessageHistoryBand()->AddEntry("a line", -1);
    EXPECT_EQ(first->GetCount(), 1u);

    GetGameHooks().resetMessageHistory();
    // The history is fetched again after the second reset; the earlier pointer is not used any
    // more.
    ASSERT_NE(GetMessageHistory(), nullptr);
    EXPECT_EQ(GetMessageHistory()->GetCount(), 0u);
    EXPECT_EQ(GetMessageHistoryBand(), GetMessageHistory());

    // Removal clears both pointers and the hook, so a later game set-up finds nothing to call.
    RemoveMessageHistory();
    EXPECT_EQ(GetMessageHistory(), nullptr);
    EXPECT_EQ(GetMessageHistoryBand(), nullptr);
    EXPECT_FALSE(static_cast<bool>(GetGameHooks().resetMessageHistory));
}

} // namespace
