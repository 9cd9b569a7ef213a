/** @file CEventMessageTest.cpp Tests of the event message's scroll: its pages, the page buttons' bounds, the title's move, the close and go-to buttons. */
#include "windows/CEventMessage.h"

#include "widgets/MessageBoxFixture.h"

#include "core/IdRegistries.h"
#include "drawing/CVideo.h"
#include "support/StandInVideo.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTQGenericButton.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"

#include <string>

namespace {

using namespace message_box_test;

// The province that the go-to button leads to; its bounding box is set in SetUp.
constexpr std::int32_t kProvince = 7;
// The middle of the box given in SetUp: (2900 + 3100) / 2 = 3000 and (1400 + 1600) / 2 = 1500.
// Change the two together.
constexpr CPoint kProvinceCentre{3000, 1500};
/// The title font: blocks 12 wide and 24 high.
constexpr std::int32_t kTitleGlyph = 12;
constexpr std::int32_t kTitleHeight = 24;

// Every piece is one flat colour of its own, so a single pixel tells which piece was drawn last at
// that spot.
constexpr TestColour kBackground{64, 64, 64};
constexpr TestColour kOpenScroll{200, 184, 128};
constexpr TestColour kNext{248, 0, 0};
constexpr TestColour kScroll{0, 0, 248};

// Counts the calls of the map display's invalidateMap. SetUp sets it back to zero, as it outlives
// the single test.
int g_mapRedrawn = 0;

/// A text of n rows, each a short word on its own line.
std::string Rows(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        // The line break goes before every row but the first, so Rows(3) is "ab\nab\nab" and
        // Rows(0) is empty. A break at the end could count as one row more and upset the page
        // counts.
        text += (i == 0 ? "" : "\n") + std::string("ab");
    }
    return text;
}

class CEventMessageTest : public MessageBoxFixture {
protected:
    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        LoadFont("gfx\\fonts\\Lafayette36.bmp", kTitleGlyph, kTitleHeight);
        Texts({{"EVENTWINDOW_CLOSE", "Close"}, {"EVENTWINDOW_GOTO", "Go there"}});
        folder_.Write("gfx/interface/bgbox_event.bmp", FlatBitmap(360, 336, kBackground));
        // Over the text, not down to the page buttons.
        folder_.Write("gfx/interface/scroll_open.bmp", FlatBitmap(360, 200, kOpenScroll));
        folder_.Write("gfx/interface/box_pagenumber.bmp", FlatBitmap(24, 16, {0, 248, 248}));
        // The button pictures are strips four frames wide, all in one colour, so the pixel checks
        // hold whichever frame is shown.
        folder_.Write("gfx/interface/btn_eventpage_right.bmp", FlatBitmap(4 * 16, 16, kNext));
        folder_.Write("gfx/interface/btn_eventpage_left.bmp", FlatBitmap(4 * 16, 16, {248, 0, 248}));
        folder_.Write("gfx/interface/btn_scroll.bmp", FlatBitmap(4 * 32, 32, kScroll));
        CreateProvinceTable();
        GetProvince(kProvince)->SetBoundingBox({2900, 1400, 3100, 1600});
        CGameMapBase::SetMapZoom(0);
        CGameMapBase::SetDisplayRect(192, 0, 1024, 768);
        // The view starts away from the province's centre, so that the go-to test can see it move.
        CGameMapBase::CenterMapOn(1000, 1000);
        g_mapRedrawn = 0;
        MapDisplay display;
        display.invalidateMap = [] { ++g_mapRedrawn; };
        SetMapDisplay(display);
    }
    void TearDown() override
    {
        // Takes back the callback set in SetUp, so that no later test counts map redraws through
        // it.
        SetMapDisplay({});
        ClearIdRegistries();
        DeleteProvinceTable();
        MessageBoxFixture::TearDown();
    }
    // Reads the window's own surface, not the screen, so x and y count from the window's corner.
    static std::uint16_t Pixel(const CEventMessage& window, std::int32_t x, std::int32_t y)
    {
        return PixelAt(*window.GetSurface(), x, y);
    }
    /// A click at the point of the window.
    static int ClickAt(CEventMessage& window, std::int32_t x, std::int32_t y)
    {
        return Click(window, window.GetX() + x, window.GetY() + y);
    }
    // The three helpers click five pixels inside their button's corner, at (47, 128), (209, 234)
    // and (147, 234) of the window. The pixel checks below probe the page buttons at the same
    // points.
    static int Unroll(CEventMessage& window) { return ClickAt(window, 42 + 5, 123 + 5); }
    static int Next(CEventMessage& window) { return ClickAt(window, 204 + 5, 229 + 5); }
    static int Previous(CEventMessage& window) { return ClickAt(window, 142 + 5, 229 + 5); }
};

TEST_F(CEventMessageTest, TenRowsMakeOnePageWithoutPageButtonsAndEachTenMoreAPage)
{
    // Ten rows fill a page, so the last page is (rows - 1) / 10, rounded down: 10 rows give 0, 11
    // give 1, 20 still 1 and 21 give 2. An empty text has no rows and still has page 0.
    const struct {
        int rows;
        std::int32_t lastPage;
    } cases[] = {{0, 0}, {1, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}};
    for (const auto& c : cases) {
        CEventMessage window("Omen", "A comet", Rows(c.rows).c_str(), 0);
        EXPECT_EQ(window.GetBody().GetCount(), static_cast<std::size_t>(c.rows)) << c.rows;
        EXPECT_EQ(window.GetLastPage(), c.lastPage) << c.rows;
        EXPECT_TRUE(window.IsRolledUp());
        window.Draw(0);
        EXPECT_EQ(Pixel(window, 50, 130), kScroll.Packed()) << c.rows << ": rolled up, the scroll button";
        // Rolled up, the window shows no page button, however many pages the text has.
        EXPECT_NE(Pixel(window, 209, 234), kNext.Packed()) << c.rows;
        EXPECT_NE(Unroll(window), 0) << c.rows;
        EXPECT_FALSE(window.IsRolledUp()) << c.rows;
        EXPECT_EQ(window.GetPage(), 0) << c.rows;
        window.Draw(0);
        // Compares two truths: the button's colour must be there exactly when there is a second
        // page. The Draw before it is needed, because the buttons come with a draw and not with
        // the click.
        EXPECT_EQ(Pixel(window, 209, 234) == kNext.Packed(), c.lastPage > 0) << c.rows << ": the page buttons";
    }
}

TEST_F(CEventMessageTest, ThePageButtonsStayWithinTheFirstAndLastPageAndEachClickRendersThePage)
{
    // 21 rows make three pages: rows 1 to 10, 11 to 20, and the twenty-first alone. That gives a
    // first, a middle and a last page to step through.
    CEventMessage window("Omen", "A comet", Rows(21).c_str(), 0);
    Unroll(window);
    window.Draw(0);
    EXPECT_EQ(Pixel(window, 147, 234), TestColour({248, 0, 248}).Packed()) << "the previous-page button";
    EXPECT_EQ(Pixel(window, 173, 230), TestColour({0, 248, 248}).Packed()) << "the page-number box";
    // Rows are drawn centred on x 180 from y 86, 14 apart, in the list's colour.
    const std::uint16_t ink = window.GetBody().GetColour();
    EXPECT_EQ(Pixel(window, 180, 86 + 14), ink) << "page 0: the second row";
    // A click at the end of the range is still answered with something other than 0, although the
    // page does not change. The same holds for the next button on the last page.
    EXPECT_NE(Previous(window), 0);
    EXPECT_EQ(window.GetPage(), 0) << "previous on page 0 stays";
    EXPECT_NE(Next(window), 0);
    EXPECT_EQ(window.GetPage(), 1);
    // The click renders the page over the button, so its spot shows the background until the next
    // Draw puts the button back.
    EXPECT_EQ(Pixel(window, 209, 234), kBackground.Packed()) << "the page drawn anew on the background";
    window.Draw(0);
    EXPECT_EQ(Pixel(window, 209, 234), kNext.Packed()) << "the buttons drawn on the window after a click";
    EXPECT_NE(Next(window), 0);
    EXPECT_EQ(window.GetPage(), 2);
    EXPECT_EQ(Pixel(window, 180, 86), ink) << "page 2: the twenty-first row";
    // Page 1 had a second row at y 100. Finding the scroll's colour there proves that the old page
    // was wiped and not drawn over.
    EXPECT_EQ(Pixel(window, 180, 86 + 14), kOpenScroll.Packed()) << "page 2 has one row: the scroll drawn anew";
    EXPECT_NE(Next(window), 0);
    EXPECT_EQ(window.GetPage(), 2) << "next on the last page stays";
    EXPECT_NE(Previous(window), 0);
    EXPECT_EQ(window.GetPage(), 1);
}

TEST_F(CEventMessageTest, APressOnTheScrollAloneLeavesItRolledUp)
{
    CEventMessage window("Omen", "A comet", Rows(3).c_str(), 0);
    // The left button is marked as held by hand, because only the press is sent and no release
    // follows. The state is shared, so it is put back at the end of the test.
    GetInputState().leftButtonDown = true;
    window.HandleEvent(Input(CTQEVT_MOUSELBDOWN, window.GetX() + 47, window.GetY() + 128).get());
    EXPECT_TRUE(window.IsRolledUp());
    GetInputState().leftButtonDown = false;
}

TEST_F(CEventMessageTest, TheTitleMovesUpTwoPixelsOnceTheScrollIsUnrolledAndASinglePageRendersAgain)
{
    // A title of one letter makes one block of known place: centred on x 180, half of the 360 wide
    // background, it starts at 180 - 6 = 174.
    CEventMessage window("X", "A comet", Rows(3).c_str(), 0);
    const std::uint16_t title = CVideo::MakeColor(240, 220, 176);
    // "X" is one block from x 174 to 185 at y 24, 24 rows high.
    EXPECT_EQ(Pixel(window, 180, 24), title);
    EXPECT_EQ(Pixel(window, 180, 47), title);
    EXPECT_EQ(Pixel(window, 180, 23), kBackground.Packed());
    // The header's rows stand in white from y 68.
    EXPECT_EQ(Pixel(window, 180, 68), CVideo::MakeColor(255, 255, 255));
    Unroll(window);
    EXPECT_EQ(Pixel(window, 180, 22), title);
    // Moved up by two, the title covers y 22 to 45, so row 47, its last row before, shows the open
    // scroll.
    EXPECT_EQ(Pixel(window, 180, 47), kOpenScroll.Packed());
    EXPECT_EQ(Pixel(window, 5, 5), kOpenScroll.Packed());
    // Unrolled with one page, the scroll button's place still answers: the page again.
    CSprite spot;
    // Another picture is painted over the first text row, to make the second rendering visible.
    // Its 16 pixel frame at (174, 86) covers the probed point (180, 86).
    spot.LoadImage("gfx\\interface\\btn_eventpage_left.bmp");
    spot.SetSurface(window.GetSurface());
    spot.SetPosition(174, 86);
    spot.Draw(0);
    // Makes sure that the row is really hidden; otherwise the check after the click would pass
    // without any rendering.
    EXPECT_NE(Pixel(window, 180, 86), window.GetBody().GetColour());
    EXPECT_NE(Unroll(window), 0);
    EXPECT_EQ(Pixel(window, 180, 86), window.GetBody().GetColour());
    EXPECT_FALSE(window.IsRolledUp());
}

TEST_F(CEventMessageTest, WithoutAProvinceTheCloseButtonIsCentredAloneAndWithOneTheGoToButtonCentresTheMap)
{
    // Zero and a negative number both mean no province.
    for (const std::int32_t province : {0, -3}) {
        CEventMessage window("Omen", "A comet", "", province);
        EXPECT_EQ(window.GetGotoButton(), nullptr) << province;
        const CTQGenericButton& close = window.GetCloseButton();
        EXPECT_EQ(close.GetX() + close.GetFrameWidth() / 2, 180) << province;
        EXPECT_EQ(close.GetY(), 294) << province;
    }
    CEventMessage window("Omen", "A comet", "", kProvince);
    ASSERT_NE(window.GetGotoButton(), nullptr);
    const CTQGenericButton& go = *window.GetGotoButton();
    // The go-to button ends at 170 and the close button starts at 190, so the pair leaves a gap of
    // 20 around the window's middle at 180.
    EXPECT_EQ(go.GetX() + go.GetFrameWidth(), 170);
    EXPECT_EQ(go.GetY(), 294);
    EXPECT_EQ(window.GetCloseButton().GetX(), 190);
    window.Draw(0);
    // Both text buttons on the window, each starting with its left piece.
    EXPECT_EQ(Pixel(window, go.GetX(), go.GetY()), TestColour({40, 160, 80}).Packed());
    EXPECT_EQ(Pixel(window, 190, 294), TestColour({40, 160, 80}).Packed());
    // The go-to button answers 3, not the 1 of the close button, and the window goes on being
    // there. The click centres the map on the province and asks for one redraw.
    EXPECT_EQ(ClickAt(window, go.GetX() + 2, go.GetY() + 2), 3);
    EXPECT_EQ(CGameMapBase::GetViewCentre().x, kProvinceCentre.x);
    EXPECT_EQ(CGameMapBase::GetViewCentre().y, kProvinceCentre.y);
    EXPECT_EQ(g_mapRedrawn, 1);
}

TEST_F(CEventMessageTest, TheWindowStandsOnTheInterfaceWhoseListDeletesItWhenItCloses)
{
    // The interface's list owns it: Return reaches it there, and it goes with the list's delete.
    new CEventMessage("Omen", "A comet", "", 0);
    EXPECT_NE(Route(Key(13).get()), 0);
    // The list has deleted the window by now, so the test keeps no pointer to it and judges by the
    // answer alone: 0, as nobody took the key.
    EXPECT_EQ(Route(Key(13).get()), 0) << "gone from the list";
}

TEST_F(CEventMessageTest, TheCloseButtonAndReturnCloseTheWindow)
{
    CEventMessage window("Omen", "A comet", Rows(11).c_str(), kProvince);
    // The event goes straight to the window instead of through Route, so the answer 1 asks for
    // closing but deletes nothing. The window on the stack can be drawn and clicked afterwards.
    EXPECT_EQ(window.HandleEvent(Key(13).get()), 1);
    window.Draw(0);
    ASSERT_NE(CVideo::GetDrawingImage(), nullptr);
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), window.GetX() + 5, window.GetY() + 5), kBackground.Packed())
        << "the window painted on the screen";
    const CTQGenericButton& close = window.GetCloseButton();
    EXPECT_EQ(ClickAt(window, close.GetX() + 2, close.GetY() + 2), 1);
    // The window has a province, yet closing it by key or button leaves the map alone.
    EXPECT_EQ(g_mapRedrawn, 0);
}

} // namespace
