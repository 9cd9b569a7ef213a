/** @file CNewListBoxTest.cpp Tests of the new list box: when it scrolls, its word wrap and cut lines, the scroll bar's layout, track and input, clicks and the pointer's mark. */
#include "widgets/CNewListBox.h"

#include "support/ButtonFixture.h"
#include "widgets/CNewListBoxAdaptableDivider.h"
#include "widgets/CNewListBoxDivider.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CSelectableListBoxString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixture's font: every character a block 4 wide and 4 high; its space takes no room.
constexpr std::int32_t kGlyph = 4;
// A box of six characters and eight lines.
constexpr std::int32_t kBoxWidth = 24;
constexpr std::int32_t kBoxHeight = 32;
constexpr TestColour kArrowColour{200, 160, 80};
constexpr TestColour kThumbColour{80, 160, 200};
constexpr TestColour kBackground{200, 0, 200};
const char* const kSection = "\xA7";

/// A row of a fixed height as wide as the box, drawing nothing.
class FixedEntry : public CNewListBoxEntry {
public:
    explicit FixedEntry(std::int32_t height) : height_(height) {}
    std::int32_t GetHeight() const override { return height_; }
    std::int32_t GetWidth() const override { return kBoxWidth; }

private:
    std::int32_t height_;
};

class NewListBoxTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        // Arrows of 8 x 8 and a thumb of 8 x 4, four frames each; the forms without
        // shadow are of other sizes, so that a box of the wrong style shows.
        folder_.Write("gfx/interface/btn_pil_up.bmp", FlatBitmap(32, 8, kArrowColour));
        folder_.Write("gfx/interface/btn_pil_down.bmp", FlatBitmap(32, 8, kArrowColour));
        folder_.Write("gfx/interface/btn_slider.bmp", FlatBitmap(32, 4, kThumbColour));
        folder_.Write("gfx/interface/btn_pil_up_noshadow.bmp", FlatBitmap(48, 6, kArrowColour));
        folder_.Write("gfx/interface/btn_pil_down_noshadow.bmp", FlatBitmap(48, 6, kArrowColour));
        folder_.Write("gfx/interface/btn_slider_noshadow.bmp", FlatBitmap(40, 4, kThumbColour));
        LoadBlockFont("gfx\\fonts\\proforma12.bmp", kGlyph, kGlyph);
    }

    static std::unique_ptr<CNewListBox> Box(std::int32_t followLimit = 0)
    {
        return std::make_unique<CNewListBox>(kBoxWidth, kBoxHeight, 0, followLimit);
    }
    /// A box of the rows' heights.
    static std::unique_ptr<CNewListBox> BoxOf(const std::vector<std::int32_t>& heights)
    {
        auto box = Box();
        for (const std::int32_t height : heights) {
            box->AddEntry(new FixedEntry(height));
        }
        box->ScrollToTop();
        return box;
    }
    static int IndexOf(const CNewListBox& box, const CNewListBox::EntryNode* node)
    {
        int index = 0;
        for (const CNewListBox::EntryNode* at = box.GetHead(); at != nullptr; at = at->next, ++index) {
            if (at == node) {
                return index;
            }
        }
        return -1;
    }
    static int FirstVisible(const CNewListBox& box) { return IndexOf(box, box.GetFirstVisible()); }
    static int IndexOfEntry(const CNewListBox& box, const CNewListBoxEntry* entry)
    {
        int index = 0;
        for (const CNewListBoxEntry* at : box) {
            if (at == entry) {
                return index;
            }
            ++index;
        }
        return -1;
    }
    static std::vector<const CNewListBoxString*> Lines(const CNewListBox& box)
    {
        std::vector<const CNewListBoxString*> lines;
        for (const CNewListBoxEntry* entry : box) {
            lines.push_back(dynamic_cast<const CNewListBoxString*>(entry));
        }
        return lines;
    }
    static std::vector<std::string> Texts(const CNewListBox& box)
    {
        std::vector<std::string> texts;
        for (const CNewListBoxString* line : Lines(box)) {
            texts.push_back(line != nullptr ? line->GetFullText() : "not a line");
        }
        return texts;
    }
    static std::unique_ptr<CTQInputEvent> Wheel(std::int32_t x, std::int32_t y, std::int32_t step)
    {
        auto event = Input(CTQEVT_MOUSEWHEEL, x, y);
        event->Set(CTQInputEventData::param, static_cast<std::uint32_t>(step));
        return event;
    }
    static std::unique_ptr<CTQEvent> FrameTick(std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        return MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
    }
    static CImage& Screen() { return *CVideo::GetDrawingImage(); }
    static void ClearScreen() { Screen().Fill(kBackground.Packed()); }
};

TEST_F(NewListBoxTest, ItScrollsOnlyOnceAnEntryStartsAtOrBelowTheBottomEdge)
{
    struct Case {
        const char* what;
        std::vector<std::int32_t> heights;
        bool scrollable;
        int afterScrollDown;
    };
    const std::vector<Case> cases = {
        {"empty", {}, false, -1},
        {"filling the height exactly", {8, 8, 8, 8}, false, 0},
        {"a pixel more: the last only partly visible", {8, 8, 8, 9}, false, 0},
        {"an entry starting a pixel above the bottom edge", {31, 4}, false, 0},
        {"an entry starting at the bottom edge", {8, 8, 8, 8, 1}, true, 1},
        {"a tall entry past the edge: down aligns on the end", {1, 40}, false, 1},
    };
    for (const Case& c : cases) {
        auto box = BoxOf(c.heights);
        EXPECT_EQ(box->HasMoreBelow(), c.scrollable) << c.what;
        EXPECT_EQ(box->IsScrollable(), c.scrollable) << c.what;
        ClearScreen();
        box->Draw(0);
        const std::uint16_t arrow = PixelAt(Screen(), kBoxWidth + 1, 1);
        const std::uint16_t track = PixelAt(Screen(), 19, 16);
        EXPECT_EQ(arrow == kArrowColour.Packed(), c.scrollable) << c.what;
        EXPECT_EQ(track == CVideo::MakeColor(0, 0, 0), c.scrollable) << c.what;
        box->ScrollDown();
        EXPECT_EQ(FirstVisible(*box), c.afterScrollDown) << c.what;
    }
}

TEST_F(NewListBoxTest, ScrolledAwayFromTheTopItStaysScrollableThoughTheRestFits)
{
    auto box = BoxOf({8, 8, 8, 8, 1});
    box->ScrollDown();
    ASSERT_EQ(FirstVisible(*box), 1);
    EXPECT_FALSE(box->HasMoreBelow());
    EXPECT_TRUE(box->IsScrollable());
    // Down again: nothing below, so the view re-aligns on the end: the row holding pixel
    // row 33 - 32 = 1, the first one.
    box->ScrollDown();
    EXPECT_EQ(FirstVisible(*box), 0);
}

TEST_F(NewListBoxTest, TextWrapsAtWordsAndLineBreaksWithoutBlankLines)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"ab cd", {"ab cd"}},                     // 20 pixels: one line
        {"abc def", {"abc ", "def"}},             // 16 + 12 is not below 24: two
        {"ab  cd", {"ab  cd"}},                   // the spaces take no room
        {"ab\n\ncd", {"ab", "cd"}},               // no blank line between
        {"ab\r\ncd\n", {"ab", "cd"}},
        {"abcdefgh ij", {"abcdefgh ", "ij"}},     // a word wider than the box stands alone
        {"abcdef g", {"abcdef ", "g"}},           // as wide as the box: a line of its own
        {"", {}},
        {"\n\n", {}},
    };
    for (const Case& c : cases) {
        auto box = Box();
        box->AddText(c.text);
        EXPECT_EQ(Texts(*box), c.lines) << c.text;
        EXPECT_EQ(FirstVisible(*box), c.lines.empty() ? -1 : 0) << c.text;
    }
}

TEST_F(NewListBoxTest, KeepingEmptyLinesEveryLineEndEndsALineButTheTextsLastEmptyOneAddsNothing)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"ab\n\ncd", {"ab", "", "cd"}},
        {"ab\n\n", {"ab", ""}},           // one empty line under the text
        {"ab\r\ncd\n", {"ab", "cd"}},       // "\r\n" is one line end
        {"ab\r\rcd", {"ab", "", "cd"}},
        {"\n", {""}},
        {"", {}},
        {"abc def", {"abc ", "def"}},       // wrapping as without
    };
    for (const Case& c : cases) {
        auto box = Box();
        box->SetKeepEmptyLines(true);
        box->AddText(c.text);
        EXPECT_EQ(Texts(*box), c.lines) << c.text;
    }
}

TEST_F(NewListBoxTest, ALineTooWideEndsInDotsAndKeepsItsWholeText)
{
    struct Case {
        const char* text;
        std::int32_t width;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"abcdef", 24, "abcdef"},      // as wide as the line: whole
        {"abcdefg", 24, "abc..."},     // budget 24 - 12 = 12: three characters
        {"abcdefg", 25, "abcd..."},    // budget 13: the fourth leaves it at 1, still above 0
        {"abcdefg", 12, "..."},        // no budget at all
        {"\xA7Wabcdefg", 24, "\xA7Wa..."}, // the cut counts the escape's two bytes
        {"\x01" "bcdefg", 24, "\x01" "bc..."}, // no glyph: the font's default advance, 4
    };
    for (const Case& c : cases) {
        const CNewListBoxString line(CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\proforma12.bmp"), c.text,
                                     c.width, 0, false, true);
        EXPECT_EQ(line.GetShownText(), c.shown) << c.text << " in " << c.width;
        EXPECT_EQ(line.GetFullText(), c.text) << c.text << " in " << c.width;
        EXPECT_EQ(line.GetHeight(), kGlyph);
        EXPECT_EQ(line.GetWidth(), c.width);
    }
    CNewListBoxString line(nullptr, "ab", 24, 0, false, true);
    EXPECT_EQ(line.GetHeight(), 1); // no font: still a pixel, so that paging advances
    line.SetHeight(9);
    EXPECT_EQ(line.GetHeight(), 9);
    line.SetHeight(0);
    EXPECT_EQ(line.GetHeight(), 1);

    auto box = Box();
    box->AddText("abcdefgh");
    ASSERT_EQ(Lines(*box).size(), 1U);
    EXPECT_EQ(Lines(*box)[0]->GetShownText(), "abc...");
    EXPECT_EQ(Lines(*box)[0]->GetFullText(), "abcdefgh");
}

TEST_F(NewListBoxTest, AColourEscapeCarriesOnInAddedTextButNotInScrollingText)
{
    const std::uint16_t red = CVideo::MakeColor(248, 0, 0);
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    // The escape takes no room in the wrap: "ab " and "cdef " are 8 + 16 wide.
    const std::string text = std::string("ab ") + kSection + "Wcdef gh";

    auto added = Box();
    added->AddTextWithColour(text.c_str(), red);
    std::vector<const CNewListBoxString*> lines = Lines(*added);
    ASSERT_EQ(Texts(*added), (std::vector<std::string>{"ab ", std::string(kSection) + "Wcdef ", "gh"}));
    EXPECT_EQ(lines[0]->GetColour(), red);
    EXPECT_EQ(lines[1]->GetColour(), red); // the line that switches starts in the old colour
    EXPECT_EQ(lines[2]->GetColour(), white);
    EXPECT_EQ(added->GetColour(), white);
    EXPECT_TRUE(lines[2]->IsInColour());

    added->SetInColour(false);
    added->AddText("ij");
    EXPECT_FALSE(Lines(*added)[3]->IsInColour());
    EXPECT_EQ(Lines(*added)[3]->GetColour(), white);

    auto scrolling = Box(100);
    scrolling->SetInColour(false);
    scrolling->AddScrollingText(text.c_str(), red);
    scrolling->AddScrollingText("ij", red);
    for (const CNewListBoxString* line : Lines(*scrolling)) {
        EXPECT_EQ(line->GetColour(), red) << line->GetFullText();
        EXPECT_TRUE(line->IsInColour()) << line->GetFullText();
    }
    EXPECT_EQ(scrolling->GetColour(), red);
}

TEST_F(NewListBoxTest, ScrollingTextKeepsTheTopUpToFollowLimitThenFollowsTheEnd)
{
    // Lines of 4 in a box of 32: eight fit. Past three lines each new one moves the view
    // a line on; once the lines reach the bottom the view is aligned on the end.
    const std::vector<int> expected = {0, 0, 0, 1, 2, 3, 4, 0, 1, 2};
    auto box = Box(3);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        box->AddScrollingText(std::string(1, static_cast<char>('a' + i)).c_str(), 0);
        EXPECT_EQ(FirstVisible(*box), expected[i]) << "after line " << i + 1;
    }
    // AddText goes back to the top.
    box->AddText("z");
    EXPECT_EQ(FirstVisible(*box), 0);
}

TEST_F(NewListBoxTest, TheScrollBarLiesRightOfTheEntryArea)
{
    struct Case {
        const char* what;
        std::int32_t style;
        std::int32_t x, y, shift;
        std::int32_t scrollRight, upX, upY, downX, downY, centre, top, length, thumbX;
    };
    const std::vector<Case> cases = {
        {"at the origin", 0, 0, 0, 0, 32, 24, 0, 24, 24, 26, 8, 16, 24},
        {"moved", 0, 4, 2, 0, 36, 28, 2, 28, 26, 30, 10, 16, 28},
        {"its bar shifted", 0, 4, 2, 5, 41, 33, 2, 33, 26, 35, 10, 16, 33},
        {"without shadow", 1, 0, 0, 0, 36, 24, 0, 24, 26, 28, 6, 20, 26},
    };
    for (const Case& c : cases) {
        CNewListBox box(kBoxWidth, kBoxHeight, c.style, 0);
        box.SetPosition(c.x, c.y);
        box.ShiftScrollBar(c.shift);
        EXPECT_EQ(box.GetScrollRight(), c.scrollRight) << c.what;
        EXPECT_EQ(box.GetUpArrow().GetX(), c.upX) << c.what;
        EXPECT_EQ(box.GetUpArrow().GetY(), c.upY) << c.what;
        EXPECT_EQ(box.GetDownArrow().GetX(), c.downX) << c.what;
        EXPECT_EQ(box.GetDownArrow().GetY(), c.downY) << c.what;
        EXPECT_EQ(box.GetScrollBar().centreX, c.centre) << c.what;
        EXPECT_EQ(box.GetScrollBar().top, c.top) << c.what;
        EXPECT_EQ(box.GetScrollBar().length, c.length) << c.what;
        EXPECT_EQ(box.GetThumb().GetX(), c.thumbX) << c.what;
        EXPECT_EQ(box.GetThumb().GetY(), c.top) << c.what;
    }
}

TEST_F(NewListBoxTest, TheTrackIsSeventeenColumnsOfItsOwnColoursTheKeyColumnSkipped)
{
    auto box = BoxOf(std::vector<std::int32_t>(12, 4));
    ClearScreen();
    box->Draw(0);
    // The track's centre is 26: columns 18 to 34, rows 8 to 23; the thumb covers 24..31
    // of rows 8 to 11.
    const std::uint16_t shade = CVideo::MakeColor(90, 80, 60);
    const std::vector<std::uint16_t> columns = {
        kBackground.Packed(),          CVideo::MakeColor(0, 0, 0),      CVideo::MakeColor(70, 60, 50),
        shade, shade, shade, shade, shade, shade, shade, shade, shade, shade, shade,
        CVideo::MakeColor(125, 96, 68), CVideo::MakeColor(146, 100, 50), CVideo::MakeColor(0, 0, 0),
    };
    for (const std::int32_t y : {12, 23}) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(PixelAt(Screen(), 18 + static_cast<std::int32_t>(i), y), columns[i]) << "column " << i << " row " << y;
        }
    }
    EXPECT_EQ(PixelAt(Screen(), 17, 16), kBackground.Packed());
    EXPECT_EQ(PixelAt(Screen(), 35, 16), kBackground.Packed());
    EXPECT_EQ(PixelAt(Screen(), 19, 7), kBackground.Packed());  // above the track
    EXPECT_EQ(PixelAt(Screen(), 19, 8), CVideo::MakeColor(0, 0, 0)); // its first row
    EXPECT_EQ(PixelAt(Screen(), 19, 24), kBackground.Packed()); // below it
    EXPECT_EQ(PixelAt(Screen(), 25, 9), kThumbColour.Packed());
    EXPECT_EQ(PixelAt(Screen(), 25, 12), shade);
    EXPECT_EQ(PixelAt(Screen(), 25, 30), kArrowColour.Packed());
}

TEST_F(NewListBoxTest, ATrackRunningOffTheScreenStopsAtItsBottomRow)
{
    CNewListBox box(kBoxWidth, 60, 0, 0);
    for (int i = 0; i < 20; ++i) {
        box.AddEntry(new FixedEntry(4));
    }
    box.SetPosition(0, 0);
    ClearScreen();
    box.Draw(0); // rows 8 to 51 on a screen 48 high
    EXPECT_EQ(PixelAt(Screen(), 19, 47), CVideo::MakeColor(0, 0, 0));
}

TEST_F(NewListBoxTest, ATrackPastTheScreensTopOrLeftEdgeShowsWhatFallsOnIt)
{
    CNewListBox box(kBoxWidth, 60, 0, 0);
    for (int i = 0; i < 20; ++i) {
        box.AddEntry(new FixedEntry(4));
    }
    // At (-30, -10) the track's centre is -30 + 24 + 8 - 8 + 4 - 2 = -4 and its top -2:
    // columns 12 to 16 fall on x 0 to 4, rows from 0 down. The thumb covers x up to 1 of
    // rows up to 1.
    box.SetPosition(-30, -10);
    ClearScreen();
    box.Draw(0);
    const std::uint16_t shade = CVideo::MakeColor(90, 80, 60);
    const std::vector<std::uint16_t> columns = {shade, shade, CVideo::MakeColor(125, 96, 68),
                                                CVideo::MakeColor(146, 100, 50), CVideo::MakeColor(0, 0, 0)};
    struct Row {
        std::int32_t y;
        std::int32_t fromX;
    };
    for (const Row row : {Row{0, 2}, Row{20, 0}}) {
        for (std::int32_t x = row.fromX; x < 5; ++x) {
            EXPECT_EQ(PixelAt(Screen(), x, row.y), columns[static_cast<std::size_t>(x)]) << x << ", " << row.y;
        }
        EXPECT_EQ(PixelAt(Screen(), 5, row.y), kBackground.Packed()) << row.y;
    }
}

TEST_F(NewListBoxTest, OnAnEightBitSurfaceTheTrackIsNotWritten)
{
    // The track's colours are 16-bit pixels: written into a surface of bytes they would
    // land twice as far right as its columns, past the track.
    CImage bytes(64, 48, 8, 0);
    auto box = BoxOf(std::vector<std::int32_t>(12, 4));
    box->SetSurface(&bytes);
    box->Draw(0);
    // Only the arrows and the thumb, at x 24 to 31, may have drawn.
    for (std::int32_t y = 8; y < 24; ++y) {
        for (std::int32_t x = 0; x < 64; ++x) {
            if (x < 24 || x > 31) {
                EXPECT_EQ(ByteAt(bytes, x, y), 0) << x << ", " << y;
            }
        }
    }
}

TEST_F(NewListBoxTest, DraggingTheThumbMovesTheViewWithItHoweverFarThePointerGoes)
{
    // Twelve rows of 4: 16 pixels do not fit; the thumb travels 16 - 4 = 12.
    auto box = BoxOf(std::vector<std::int32_t>(12, 4));
    for (int i = 0; i < 3; ++i) {
        box->ScrollDown();
    }
    ASSERT_EQ(box->GetThumb().GetY(), 8 + 9); // 12 / 16 of the way
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, 26, 18).get()), 3);
    struct Step {
        std::int32_t pointerY;
        int firstVisible;
        std::int32_t thumbY;
    };
    const std::vector<Step> steps = {
        {-50, 0, 8},  // far above: the top
        {15, 2, 14},  // top 6 of 12: half of 16 pixels is the third row
        {100, 4, 20}, // far below: the end
        {12, 1, 11},  // top 3: a quarter of 16 is the second row's first pixel
    };
    for (const Step& step : steps) {
        EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBHELD, 26, step.pointerY).get()), 3) << step.pointerY;
        EXPECT_EQ(FirstVisible(*box), step.firstVisible) << step.pointerY;
        EXPECT_EQ(box->GetThumb().GetY(), step.thumbY) << step.pointerY;
        EXPECT_TRUE(box->IsDragging());
    }
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBUP, 60, 40).get()), 3);
    EXPECT_FALSE(box->IsDragging());
    EXPECT_FALSE(box->GetThumb().IsDown());
    // Held again without a press on the thumb, nothing moves.
    box->HandleEvent(Input(CTQEVT_MOUSELBHELD, 26, -50).get());
    EXPECT_EQ(FirstVisible(*box), 1);
    EXPECT_EQ(box->GetThumb().GetY(), 11);
}

TEST_F(NewListBoxTest, AThumbOnAShortTrackDragsAsFarAsItCan)
{
    struct Case {
        const char* what;
        std::int32_t height;
        int firstVisible;
        std::int32_t thumbY;
    };
    // Arrows of 8 at the top and bottom: the track runs from 8 to height - 8.
    const std::vector<Case> cases = {
        {"a track as long as the thumb: the top", 20, 0, 8},
        // 48 - 21 = 27 pixels do not fit: the end is the row holding row 27.
        {"a pixel of travel: the end", 21, 6, 9},
    };
    for (const Case& c : cases) {
        CNewListBox box(kBoxWidth, c.height, 0, 0);
        for (int i = 0; i < 12; ++i) {
            box.AddEntry(new FixedEntry(4));
        }
        box.ScrollDown();
        box.ScrollDown();
        ASSERT_EQ(FirstVisible(box), 2) << c.what;
        ASSERT_EQ(box.GetThumb().GetY(), 8) << c.what;
        EXPECT_EQ(box.HandleEvent(Input(CTQEVT_MOUSELBDOWN, 26, 9).get()), 3) << c.what;
        EXPECT_EQ(box.HandleEvent(Input(CTQEVT_MOUSELBHELD, 26, 30).get()), 3) << c.what;
        EXPECT_EQ(FirstVisible(box), c.firstVisible) << c.what;
        EXPECT_EQ(box.GetThumb().GetY(), c.thumbY) << c.what;
    }
}

TEST_F(NewListBoxTest, TheWheelArrowsAndTrackScrollByEntriesAndPages)
{
    auto box = BoxOf(std::vector<std::int32_t>(12, 4));
    struct Step {
        const char* what;
        std::unique_ptr<CTQInputEvent> event;
        int result;
        int firstVisible;
    };
    std::vector<Step> steps;
    steps.push_back({"wheel down in the area", Wheel(5, 5, -1), 3, 1});
    steps.push_back({"wheel up in the area", Wheel(5, 5, 1), 3, 0});
    steps.push_back({"wheel outside goes to the rows", Wheel(40, 40, -1), 0, 0});
    steps.push_back({"down arrow pressed", Input(CTQEVT_MOUSELBDOWN, 26, 28), 3, 1});
    steps.push_back({"up arrow pressed", Input(CTQEVT_MOUSELBDOWN, 26, 2), 3, 0});
    steps.push_back({"up arrow at the top", Input(CTQEVT_MOUSELBDOWN, 26, 2), 3, 0});
    // The thumb covers rows 8..11: a release below it pages down as far as the end.
    steps.push_back({"track below the thumb", Input(CTQEVT_MOUSELBUP, 26, 20), 0, 4});
    steps.push_back({"track on the thumb: the thumb takes it", Input(CTQEVT_MOUSELBUP, 26, 21), 3, 4});
    steps.push_back({"track above the thumb", Input(CTQEVT_MOUSELBUP, 26, 10), 0, 0});
    steps.push_back({"track's left reach", Input(CTQEVT_MOUSELBUP, 22, 20), 0, 4});
    steps.push_back({"right of its reach", Input(CTQEVT_MOUSELBUP, 47, 10), 0, 4});
    steps.push_back({"track's right reach", Input(CTQEVT_MOUSELBUP, 46, 10), 0, 0});
    for (Step& step : steps) {
        EXPECT_EQ(box->HandleEvent(step.event.get()), step.result) << step.what;
        EXPECT_EQ(FirstVisible(*box), step.firstVisible) << step.what;
        box->HandleEvent(Input(CTQEVT_MOUSELBUP, 60, 47).get());
        box->HandleEvent(FrameTick(60, 47).get()); // the arrows pop up
    }
    // A wheel event without a pointer cannot say where it turned: it goes on to the rows.
    EXPECT_EQ(box->HandleEvent(MakeEvent<CTQGenericEvent>(CTQEVT_MOUSEWHEEL, kSystemId).get()), 0);
    EXPECT_EQ(FirstVisible(*box), 0);
}

TEST_F(NewListBoxTest, APageCountsTheRowsItBringsIntoViewAgainstTheBoxHeight)
{
    struct Case {
        const char* what;
        std::vector<std::int32_t> heights;
        int firstVisible;
    };
    // A release on the track below the thumb (rows 8..11 at the top).
    const std::vector<Case> cases = {
        {"rows of 8: 32 - 4 x 8 leaves nothing", std::vector<std::int32_t>(10, 8), 4},
        {"rows of 20: 32 - 20 - 20", {20, 20, 20, 20, 20}, 2},
    };
    for (const Case& c : cases) {
        auto box = BoxOf(c.heights);
        box->HandleEvent(Input(CTQEVT_MOUSELBUP, 26, 20).get());
        EXPECT_EQ(FirstVisible(*box), c.firstVisible) << c.what;
    }
    auto box = BoxOf({20, 20, 20, 20, 20});
    box->HandleEvent(Input(CTQEVT_MOUSELBUP, 26, 20).get());
    // The thumb now at 8 + 40 / 68 of 12 = 15, 4 high: below it, one row more reaches the end.
    ASSERT_EQ(box->GetThumb().GetY(), 15);
    box->HandleEvent(Input(CTQEVT_MOUSELBUP, 26, 22).get());
    EXPECT_EQ(FirstVisible(*box), 3);
}

TEST_F(NewListBoxTest, TheThumbStandsAtTheFractionScrolledOfItsTravel)
{
    // Ten rows of 4: 8 pixels do not fit, and the thumb travels 12.
    auto box = BoxOf(std::vector<std::int32_t>(10, 4));
    struct Step {
        float fraction;
        std::int32_t thumbY;
    };
    const std::vector<Step> steps = {{0.0F, 8}, {0.5F, 14}, {1.0F, 20}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_FLOAT_EQ(box->GetScrollFraction(), steps[i].fraction) << i;
        EXPECT_EQ(box->GetThumb().GetY(), steps[i].thumbY) << i;
        box->ScrollDown();
    }
    box->ScrollUp();
    EXPECT_EQ(box->GetThumb().GetY(), 14);
}

TEST_F(NewListBoxTest, EmptiedTheBoxForgetsItsViewAndClickAndFillsAgain)
{
    auto box = BoxOf(std::vector<std::int32_t>(12, 4));
    box->ScrollDown();
    box->HandleEvent(Input(CTQEVT_MOUSELBUP, 5, 6).get());
    ASSERT_NE(box->GetClickedEntry(), nullptr);
    box->DeleteEntries();
    EXPECT_EQ(box->GetCount(), 0U);
    EXPECT_EQ(box->GetFirstVisible(), nullptr);
    EXPECT_EQ(box->GetClickedEntry(), nullptr);
    EXPECT_FALSE(box->IsScrollable());
    // An entry an owner adds to the empty box is its first visible once the box hears
    // an event.
    box->AddEntry(new FixedEntry(4));
    EXPECT_EQ(box->HandleEvent(nullptr), 0);
    EXPECT_EQ(box->GetFirstVisible(), box->GetHead());
    box->DeleteEntries();
    box->AddText("ab");
    EXPECT_EQ(Texts(*box), std::vector<std::string>{"ab"});
}

TEST_F(NewListBoxTest, WhileAllFitsTheScrollBarIsInertAndTheRowsHearEverything)
{
    auto box = BoxOf({4, 4});
    EXPECT_EQ(box->HandleEvent(Wheel(5, 5, -1).get()), 0);
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, 26, 28).get()), 0);
    EXPECT_TRUE(box->GetDownArrow().IsUp());
    EXPECT_EQ(FirstVisible(*box), 0);
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBUP, 5, 5).get()), 3);
    EXPECT_EQ(IndexOfEntry(*box, box->GetClickedEntry()), 1);
}

TEST_F(NewListBoxTest, AClickHitsAnEntryInsideItsTopRowAndLeftColumnNotOnThem)
{
    struct Case {
        std::int32_t x, y;
        int clicked;
        int result;
    };
    // Rows of 4 at y 0, 4, 8 ...: the second one's first row is y 4.
    const std::vector<Case> cases = {
        {5, 4, -1, 0}, {5, 5, 1, 3}, {5, 7, 1, 3}, {0, 5, -1, 0}, {1, 5, 1, 3}, {23, 5, 1, 3}, {24, 5, -1, 0},
        {5, 1, 0, 3},  {5, 0, -1, 0},
    };
    for (const Case& c : cases) {
        auto box = BoxOf(std::vector<std::int32_t>(6, 4));
        EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBUP, c.x, c.y).get()), c.result) << c.x << ", " << c.y;
        EXPECT_EQ(IndexOfEntry(*box, box->GetClickedEntry()), c.clicked) << c.x << ", " << c.y;
    }
}

TEST_F(NewListBoxTest, AClickIsForgottenAtTheNextReleaseUnlessTheBoxKeepsIt)
{
    for (const bool clear : {true, false}) {
        auto box = BoxOf(std::vector<std::int32_t>(12, 4));
        box->SetClearClickOnRelease(clear);
        box->ScrollDown();
        // The window hands its input to the box as to any inputable.
        EXPECT_EQ(box->HandleInput(Input(CTQEVT_MOUSELBUP, 5, 6).get()), 3) << clear;
        EXPECT_EQ(IndexOfEntry(*box, box->GetClickedEntry()), 2) << clear; // scrolled by one
        box->HandleEvent(Input(CTQEVT_MOUSELBUP, 60, 47).get());
        EXPECT_EQ(IndexOfEntry(*box, box->GetClickedEntry()), clear ? -1 : 2) << clear;
    }
}

TEST_F(NewListBoxTest, TheMarkFollowsThePointerAtEachFrameTick)
{
    auto box = BoxOf(std::vector<std::int32_t>(12, 4));
    box->SetRowOffset(2);
    const auto marked = [&box]() {
        std::vector<int> indices;
        int index = 0;
        for (const CNewListBoxEntry* entry : *box) {
            if (entry->IsSelected()) {
                indices.push_back(index);
            }
            ++index;
        }
        return indices;
    };
    // The row offset moves every row 2 down: the second row spans 6..9.
    box->HandleEvent(FrameTick(5, 7).get());
    EXPECT_EQ(marked(), std::vector<int>{1});
    box->HandleEvent(FrameTick(5, 11).get());
    EXPECT_EQ(marked(), std::vector<int>{2});
    box->HandleEvent(FrameTick(40, 11).get());
    EXPECT_EQ(marked(), std::vector<int>{});
}

TEST_F(NewListBoxTest, DrawingShowsTheRowsFromTheFirstVisibleDownToTheBottomEdge)
{
    auto box = Box();
    box->SetPosition(4, 2);
    box->AddText("a\nb\nc\nd\ne\nf\ng\nh\ni\nj");
    box->ScrollDown();
    ClearScreen();
    box->Draw(0);
    const std::vector<const CNewListBoxString*> lines = Lines(*box);
    EXPECT_EQ(lines[0]->GetX(), -1000); // before the first visible: parked
    EXPECT_EQ(lines[0]->GetY(), -1000);
    EXPECT_EQ(lines[1]->GetY(), 2);
    EXPECT_EQ(lines[9]->GetY(), 2 + 32); // placed below the edge, not drawn
    EXPECT_EQ(lines[9]->GetX(), 4);
    // Rows "b" to "i" in black, a glyph at the box's left edge each.
    for (std::int32_t row = 0; row < 8; ++row) {
        EXPECT_EQ(PixelAt(Screen(), 5, 3 + 4 * row), CVideo::MakeColor(0, 0, 0)) << row;
    }
    EXPECT_EQ(PixelAt(Screen(), 5, 35), kBackground.Packed());
}

TEST_F(NewListBoxTest, LinesDrawFromTheirLeftOrCentredOnTheirWidth)
{
    const std::uint16_t red = CVideo::MakeColor(248, 0, 0);
    struct Case {
        bool centred;
        std::int32_t firstInk;
    };
    for (const Case c : {Case{false, 0}, Case{true, 8}}) {
        auto box = Box();
        box->SetCentred(c.centred);
        box->AddTextWithColour("ab", red);
        ClearScreen();
        box->Draw(0);
        EXPECT_EQ(PixelAt(Screen(), c.firstInk, 1), red) << c.centred;
        EXPECT_EQ(PixelAt(Screen(), c.firstInk + 7, 1), red) << c.centred;
        EXPECT_EQ(PixelAt(Screen(), c.firstInk + 8, 1), kBackground.Packed()) << c.centred;
        if (c.firstInk > 0) {
            EXPECT_EQ(PixelAt(Screen(), c.firstInk - 1, 1), kBackground.Packed());
        }
    }
}

TEST_F(NewListBoxTest, ALineInItsColourCastsAShadowTheOtherNot)
{
    const std::uint16_t red = CVideo::MakeColor(248, 0, 0);
    const std::uint16_t black = CVideo::MakeColor(0, 0, 0);
    for (const bool inColour : {true, false}) {
        // The font's 16-bit shadow shows only on a surface taller than it is wide: here on
        // the glyph's top row, one pixel right and down of it.
        CImage tall(16, 64, 16, 0);
        tall.Fill(kBackground.Packed());
        auto box = Box();
        box->SetSurface(&tall);
        box->SetInColour(inColour);
        box->AddTextWithColour("a", red);
        box->Draw(0);
        EXPECT_EQ(PixelAt(tall, 3, 1), red) << inColour;
        EXPECT_EQ(PixelAt(tall, 4, 1), inColour ? black : kBackground.Packed()) << inColour;
    }
}

TEST_F(NewListBoxTest, ABareEntryTakesNoRoomHitsNothingAndKeepsItsOwnersWord)
{
    CNewListBoxEntry entry;
    EXPECT_EQ(entry.GetHeight(), 0);
    EXPECT_EQ(entry.GetWidth(), 0);
    EXPECT_EQ(entry.GetSurface(), CVideo::GetDrawingImage());
    entry.SetPosition(3, 4);
    for (const CPoint at : {CPoint{3, 4}, CPoint{4, 5}, CPoint{2, 3}}) {
        EXPECT_FALSE(entry.HitTest(at.x, at.y)) << at.x << ", " << at.y;
    }
    EXPECT_EQ(entry.GetData(), 0U);
    entry.SetData(77);
    EXPECT_EQ(entry.GetData(), 77U);
    entry.Select(kBoxWidth);
    EXPECT_TRUE(entry.IsSelected());
    entry.Deselect();
    EXPECT_FALSE(entry.IsSelected());
}

TEST_F(NewListBoxTest, ASelectableLineLightsUnderThePointerAndGreysWhenNotEnabled)
{
    struct Case {
        bool enabled;
        bool selected;
        std::uint16_t colour;
    };
    const std::vector<Case> cases = {
        {true, false, CVideo::MakeColor(0, 0, 0)},
        {true, true, CVideo::MakeColor(116, 101, 94)},
        {false, false, CVideo::MakeColor(127, 127, 127)},
        {false, true, CVideo::MakeColor(127, 127, 127)},
    };
    for (const Case& c : cases) {
        auto box = Box();
        const CNewListBox::EntryPosition at = box->AddSelectableString("abc", 7, c.enabled, CTQID{4, 12});
        auto* line = dynamic_cast<CSelectableListBoxString*>(at.node->data);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetValue(), 7);
        EXPECT_EQ(line->GetOwner(), (CTQID{4, 12}));
        EXPECT_EQ(line->GetWidth(), kBoxWidth);
        if (c.selected) {
            line->Select(kBoxWidth);
        }
        EXPECT_EQ(line->GetDrawColour(), c.colour) << c.enabled << c.selected;
        box->ScrollToTop();
        ClearScreen();
        box->Draw(0);
        EXPECT_EQ(PixelAt(Screen(), 1, 1), c.colour) << c.enabled << c.selected;
    }
}

TEST_F(NewListBoxTest, DividersDrawALineAcrossTheirMiddleAndAreNeverSelected)
{
    const std::uint16_t blue = CVideo::MakeColor(0, 0, 248);
    auto box = Box();
    auto* divider = new CNewListBoxDivider(4, 10);
    divider->SetColour(blue);
    auto* adaptable = new CNewListBoxAdaptableDivider(6, box.get());
    adaptable->SetColour(blue);
    box->AddEntry(divider);
    box->AddEntry(adaptable);
    box->ScrollToTop();
    ClearScreen();
    box->Draw(0);
    EXPECT_EQ(PixelAt(Screen(), 0, 2), blue);
    EXPECT_EQ(PixelAt(Screen(), 9, 2), blue);
    EXPECT_EQ(PixelAt(Screen(), 10, 2), kBackground.Packed());
    EXPECT_EQ(PixelAt(Screen(), 5, 1), kBackground.Packed());
    EXPECT_EQ(PixelAt(Screen(), 23, 7), blue); // 4 + 6 / 2, as long as the box is wide
    EXPECT_EQ(PixelAt(Screen(), 24, 7), kBackground.Packed());
    EXPECT_EQ(adaptable->GetWidth(), 0);
    EXPECT_EQ(box->GetTotalHeight(), 10);
    divider->Select(kBoxWidth);
    EXPECT_FALSE(divider->IsSelected());
}

TEST_F(NewListBoxTest, TheSurfaceGoesToTheButtonsAndEveryEntry)
{
    CImage other(8, 8, 16, 0);
    auto box = Box();
    box->AddText("a\nb");
    box->SetSurface(&other);
    EXPECT_EQ(box->GetThumb().GetSurface(), &other);
    EXPECT_EQ(box->GetUpArrow().GetSurface(), &other);
    EXPECT_EQ(box->GetDownArrow().GetSurface(), &other);
    for (const CNewListBoxString* line : Lines(*box)) {
        EXPECT_EQ(line->GetSurface(), &other);
    }
    box->AddText("c");
    EXPECT_EQ(Lines(*box)[2]->GetSurface(), &other);
}

} // namespace
