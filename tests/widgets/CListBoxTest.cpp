/** @file CListBoxTest.cpp Tests of the message boxes' text list: the word wrap, the scroll bar's coming and the offset it keeps, clicks, hover and the rows' colours. */
#include "widgets/CListBox.h"

#include "drawing/CImage.h"
#include "graphics/CDisplayList.h"
#include "support/ButtonFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The box at (10, 0), 40 wide, five rows of a 4 x 4 block font (a space is 4 wide too):
// its title line at y 4, the rows from y 18 on, 4 apart; the arrows, 8 x 8, at x 50, the
// up one at y 8 and the down one at y 38 (the box's bottom, 30, and 8); the track
// between them, rows 16 to 37.
constexpr std::int32_t kLeft = 10;
constexpr std::int32_t kWidth = 40;
constexpr std::int32_t kRows = 5;
constexpr std::int32_t kArrowX = 50;
constexpr std::int32_t kUpTop = 8;
constexpr std::int32_t kFirstRowTop = 18;
constexpr std::int32_t kRowHeight = 4;
constexpr std::int32_t kTrackLength = 22;

class ListBoxTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        font_ = LoadBlockFont("gfx\\fonts\\block.bmp", 4, 4);
        folder_.Write("gfx/interface/up.bmp", FlatBitmap(32, 8, {200, 0, 0}));
        folder_.Write("gfx/interface/down.bmp", FlatBitmap(32, 8, {0, 0, 200}));
        folder_.Write("gfx/interface/menu/scrollbar_bar.bmp", FlatBitmap(32, 6, {0, 200, 200}));
        surface_ = std::make_unique<CImage>(80, 64, 16, 1);
    }
    void TearDown() override
    {
        surface_.reset();
        ButtonFixture::TearDown();
    }
    std::unique_ptr<CListBox> MakeBox(const char* title = "T")
    {
        auto box = std::make_unique<CListBox>(kLeft, 0, kWidth, kRows, title, font_, font_, "gfx\\interface\\down.bmp",
                                              "gfx\\interface\\up.bmp", false);
        box->SetSurface(surface_.get());
        return box;
    }
    static void AddRows(CListBox& box, std::int32_t count, std::uint32_t selectable = 1)
    {
        for (std::int32_t i = 0; i < count; ++i) {
            box.AddEntry(("r" + std::to_string(i)).c_str(), static_cast<std::uint32_t>(100 + i), selectable,
                         CTQID{3, i});
        }
    }
    static std::vector<std::string> Texts(const CListBox& box)
    {
        std::vector<std::string> texts;
        for (std::int32_t i = 0; i < box.GetCount(); ++i) {
            texts.push_back(box.GetRow(i).text);
        }
        return texts;
    }
    static int Wheel(CListBox& box, std::int32_t turn, std::int32_t x = 20, std::int32_t y = 10)
    {
        auto event = Input(CTQEVT_MOUSEWHEEL, x, y);
        event->Set(CTQInputEventData::param, static_cast<std::uint32_t>(turn));
        return box.HandleEvent(event.get());
    }
    std::uint16_t Pixel(std::int32_t x, std::int32_t y) { return PixelAt(*surface_, x, y); }

    CFont* font_ = nullptr;
    std::unique_ptr<CImage> surface_;
};

TEST_F(ListBoxTest, TheWrapBreaksAtWordsAndLineBreaksAndCutsAWordWiderThanTheBox)
{
    const struct {
        const char* what;
        const char* text;
        std::int32_t width;
        std::vector<std::string> rows;
    } cases[] = {
        {"two short words, the box narrower than both", "ab cd", 10, {"%777ab ", "%777cd "}},
        {"a word wider than the box breaks before the overflowing character", "abcdef", 10,
         {"%777ab", "%777cd", "%777ef "}},
        {"a final line break leaves a row of the prefix alone", "ab\n", 40, {"%777ab", "%777"}},
        {"a backslash and n break the line too", "ab\\ncd", 40, {"%777ab", "%777cd "}},
        {"a colour escape takes no room", "%700ab cd", 8, {"%777%700ab ", "%777cd "}},
        {"words that fit share the row", "ab cd", 40, {"%777ab cd "}},
        {"a word as wide as the box stays whole", "abcd ef", 16, {"%777abcd ", "%777ef "}},
        {"after a line break a long word is cut again", "a b\ncdefgh", 10,
         {"%777a b", "%777cd", "%777ef", "%777gh "}},
        {"a word carried to the next row is cut when it overflows that one too", "ab cdefg", 16,
         {"%777ab ", "%777cdef", "%777g "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CListBox box(kLeft, 0, c.width, kRows, "T", font_, font_, nullptr, nullptr, false);
        box.AddWrappedText(c.text, "%777", false);
        ASSERT_EQ(Texts(box), c.rows);
        for (std::int32_t i = 0; i < box.GetCount(); ++i) {
            EXPECT_EQ(box.GetRow(i).value, 0U);
            EXPECT_EQ(box.GetRow(i).selectable, 1U);
            EXPECT_EQ(box.GetRow(i).secondText, c.rows[static_cast<std::size_t>(i)]);
        }
    }
}

TEST_F(ListBoxTest, TheSixthRowOfFiveBringsTheScrollBarAndTheEndIntoViewAndTheWrapGoesBackToTheTop)
{
    auto box = MakeBox();
    AddRows(*box, 5);
    EXPECT_FALSE(box->HasScrollBar());
    EXPECT_EQ(box->GetOffset(), 0);
    box->AddEntry("r5", 105, 1, CTQID{3, 5});
    EXPECT_TRUE(box->HasScrollBar());
    EXPECT_EQ(box->GetOffset(), 1);
    box->AddWrappedText("x\ny", "", true);
    EXPECT_EQ(box->GetOffset(), 3);
    box->AddWrappedText("z", "", false);
    EXPECT_EQ(box->GetOffset(), 0);
}

TEST_F(ListBoxTest, TheScrollBarDrawsItsGrooveArrowsAndThumbBesideTheRows)
{
    auto box = MakeBox();
    AddRows(*box, 6);
    box->Draw(0);
    const std::uint16_t groove[4] = {CVideo::MakeColor(255, 255, 255), CVideo::MakeColor(78, 78, 78),
                                     CVideo::MakeColor(162, 162, 162), CVideo::MakeColor(35, 35, 35)};
    // Offset 1 of 1: the thumb's top at the up arrow's middle plus the whole track.
    const std::int32_t thumbTop = kUpTop + 4 + kTrackLength;
    EXPECT_EQ(box->GetThumb()->GetY(), thumbTop);
    for (std::int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Pixel(kArrowX + 3 + i, 16), groove[i]) << i;
        EXPECT_EQ(Pixel(kArrowX + 3 + i, 33), groove[i]) << i;
    }
    EXPECT_EQ(Pixel(kArrowX + 2, 20), 0);
    EXPECT_EQ(Pixel(kArrowX + 3, kUpTop - 1), 0); // nothing above the up arrow
    EXPECT_EQ(Pixel(kArrowX + 7, 20), 0);
    EXPECT_EQ(Pixel(kArrowX, kUpTop), CVideo::MakeColor(200, 0, 0));
    EXPECT_EQ(Pixel(kArrowX, 38 + 7), CVideo::MakeColor(0, 0, 200));
    EXPECT_EQ(Pixel(kArrowX + 4, thumbTop), CVideo::MakeColor(0, 200, 200));

    // The thin track of the second constructor: one pixel on the up arrow's centre line.
    CListBox thin(kLeft, 0, kWidth, kRows, "T", font_, font_, "gfx\\interface\\down.bmp", "gfx\\interface\\up.bmp",
                  static_cast<const char*>(nullptr));
    CImage other(80, 64, 16, 1);
    thin.SetSurface(&other);
    AddRows(thin, 6);
    thin.Draw(0);
    EXPECT_EQ(PixelAt(other, kArrowX + 4, 20), CVideo::MakeColor(255, 255, 222));
    EXPECT_EQ(PixelAt(other, kArrowX + 3, 20), 0);
    EXPECT_EQ(PixelAt(other, kArrowX + 5, 20), 0);
}

TEST_F(ListBoxTest, TheWheelOverTheRowsStaysWithinZeroAndTheRowsThatDoNotFit)
{
    auto box = MakeBox();
    AddRows(*box, 7);
    const struct {
        std::int32_t turn;
        std::int32_t offset;
    } steps[] = {{1, 2}, {-1, 1}, {-1, 0}, {-1, 0}, {1, 1}, {1, 2}, {1, 2}};
    ASSERT_EQ(box->GetOffset(), 2);
    for (const auto& step : steps) {
        EXPECT_EQ(Wheel(*box, step.turn), 3);
        EXPECT_EQ(box->GetOffset(), step.offset) << step.turn;
    }
    // Beside the rows, or on their edge, the wheel is not the box's.
    EXPECT_EQ(Wheel(*box, -1, kLeft, 10), 0);
    EXPECT_EQ(Wheel(*box, -1, 20, 30), 0);
    EXPECT_EQ(box->GetOffset(), 2);
}

TEST_F(ListBoxTest, RowsRemovedUntilTheyFitPutTheThumbAtTheTopAndTheViewOnTheFirstRow)
{
    const struct {
        const char* what;
        void (*remove)(CListBox&);
    } removers[] = {
        {"by value", [](CListBox& box) { box.RemoveByValue(103); }},
        {"by key", [](CListBox& box) { box.RemoveByKey(CTQID{3, 3}); }},
    };
    for (const auto& remover : removers) {
        SCOPED_TRACE(remover.what);
        auto box = MakeBox();
        AddRows(*box, 6);
        ASSERT_EQ(box->GetOffset(), 1);
        remover.remove(*box);
        EXPECT_EQ(box->GetCount(), 5);
        EXPECT_EQ(box->GetOffset(), 0);
        EXPECT_EQ(Texts(*box), (std::vector<std::string>{"r0", "r1", "r2", "r4", "r5"}));
        box->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
        box->Draw(0);
        EXPECT_EQ(box->GetThumb()->GetY(), kUpTop + 4);
        EXPECT_EQ(Wheel(*box, 1), 3);
        EXPECT_EQ(box->GetOffset(), 0);
        // One row fewer than fits: the same.
        box->RemoveByValue(100);
        box->Draw(0);
        EXPECT_EQ(box->GetThumb()->GetY(), kUpTop + 4);
        EXPECT_EQ(Wheel(*box, 1), 3);
        EXPECT_EQ(box->GetOffset(), 0);
    }
    auto box = MakeBox();
    AddRows(*box, 3);
    box->RemoveByValue(7);
    box->RemoveByKey(CTQID{4, 0});
    EXPECT_EQ(box->GetCount(), 3);
}

TEST_F(ListBoxTest, DraggingTheThumbMovesTheOffsetWithIt)
{
    auto box = MakeBox();
    AddRows(*box, 9); // four rows hidden, offset 4
    box->Draw(0);
    const std::int32_t top = box->GetThumb()->GetY();
    ASSERT_EQ(top, kUpTop + 4 + kTrackLength);
    // Grabbed 3 below its top, the thumb keeps that distance to the pointer.
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, kArrowX + 2, top + 3).get()), 3);
    // Far above the track: held at its top, the first rows in view.
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBHELD, kArrowX + 2, -50).get()), 3);
    box->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_EQ(box->GetOffset(), 0);
    // Halfway: a step is 22 / 4 = 5.5 pixels, so the thumb 15 below the top is offset 2
    // (offset 3 starts at 16).
    box->HandleEvent(Input(CTQEVT_MOUSELBHELD, kArrowX + 2, kUpTop + 4 + 15 + 3).get());
    box->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_EQ(box->GetOffset(), 2);
    box->HandleEvent(Input(CTQEVT_MOUSELBUP, kArrowX + 2, 40).get());
    box->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_EQ(box->GetOffset(), 2);
    EXPECT_TRUE(box->GetThumb()->IsUp());

    // A press on the track grabs the thumb where it was pressed.
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, kArrowX + 4, 36).get()), 3);
    box->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_EQ(box->GetOffset(), 4);
    // A row added while it is held lets go of it and shows the end.
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, kArrowX + 4, 20).get()), 3);
    box->AddEntry("r9", 109, 1, CTQID{});
    box->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_EQ(box->GetOffset(), 5);
    box->HandleEvent(Input(CTQEVT_MOUSELBUP, kArrowX + 4, 20).get());

    // An arrow still down from its click goes up once the thumb is dragged.
    box->Draw(0);
    box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, kArrowX + 2, kUpTop + 2).get());
    box->HandleEvent(Input(CTQEVT_MOUSELBUP, kArrowX + 2, kUpTop + 2).get());
    ASSERT_TRUE(box->GetUpArrow()->IsDown());
    const std::int32_t thumb = box->GetThumb()->GetY();
    box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, kArrowX + 2, thumb + 1).get());
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBHELD, kArrowX + 2, thumb + 2).get()), 3);
    EXPECT_TRUE(box->GetUpArrow()->IsUp());
}

TEST_F(ListBoxTest, TheArrowsStepTheOffsetWithinItsBounds)
{
    auto box = MakeBox();
    AddRows(*box, 7);
    box->Draw(0);
    const struct {
        std::int32_t y;
        std::int32_t offset;
    } presses[] = {{kUpTop + 2, 1}, {kUpTop + 2, 0}, {kUpTop + 2, 0}, {40, 1}, {40, 2}, {40, 2}};
    for (const auto& press : presses) {
        box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, kArrowX + 2, press.y).get());
        box->HandleEvent(Input(CTQEVT_MOUSELBUP, kArrowX + 2, press.y).get());
        auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId); // the arrow pops up
        box->HandleEvent(tick.get());
        EXPECT_EQ(box->GetOffset(), press.offset) << press.y;
    }
}

TEST_F(ListBoxTest, DrawnOnAWindowsImageItTakesItsInputWhereTheWindowShowsIt)
{
    auto box = MakeBox();
    AddRows(*box, 7);
    box->SetInputOffset(5, 20);
    box->Draw(0);
    // The rows and the arrows are 5 right and 20 down on the screen.
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBUP, 20, kFirstRowTop + 1).get()), 0);
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBUP, 20, kFirstRowTop + 20 + 1).get()), 3);
    EXPECT_EQ(box->GetSelected(), 2);
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBUP, kLeft + kWidth + 6, kFirstRowTop + 20 + 1).get()), 0);
    box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, kArrowX + 5 + 2, kUpTop + 20 + 2).get());
    EXPECT_EQ(box->GetOffset(), 1);
    EXPECT_EQ(box->GetThumb()->GetX(), kArrowX + 5);
    box->HandleEvent(Input(CTQEVT_MOUSELBUP, kArrowX + 5 + 2, kUpTop + 20 + 2).get());
    box->HandleEvent(MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId).get()); // the arrow pops up
    box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, kArrowX + 5 + 2, 38 + 20 + 2).get());
    EXPECT_EQ(box->GetOffset(), 2);
}

TEST_F(ListBoxTest, ABoxOfTheDisplayListDrawsItselfThereUntilItGoes)
{
    CDisplayList* list = CreateDisplayList();
    {
        CListBox own(kLeft, 0, kWidth, kRows, "T", font_, font_, nullptr, nullptr, true);
        CListBox thin(kLeft, 0, kWidth, kRows, "T", font_, font_, nullptr, nullptr, static_cast<const char*>(nullptr));
        CListBox kept(kLeft, 0, kWidth, kRows, "T", font_, font_, nullptr, nullptr, false);
        EXPECT_EQ(list->GetCount(), 2U);
    }
    EXPECT_EQ(list->GetCount(), 0U);
    DeleteDisplayList();
}

TEST_F(ListBoxTest, CentredRowsAndTitleCentreOnTheBoxOrOnTheImage)
{
    const struct {
        bool onImage;
        std::int32_t centre;
    } cases[] = {{false, kLeft + kWidth / 2}, {true, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onImage);
        surface_->Clear();
        auto box = MakeBox("ab");
        box->SetCentreTitle(true);
        box->SetCentreOnImage(c.onImage);
        box->AddEntry("cd", 1, 0, CTQID{});
        box->Draw(0);
        // Two glyphs, 8 pixels, from the centre less 4.
        const std::uint16_t ground = CVideo::GetColorKey(); // what Clear leaves
        for (const std::int32_t y : {5, kFirstRowTop + 1}) {
            EXPECT_EQ(Pixel(c.centre - 5, y), ground) << y;
            EXPECT_NE(Pixel(c.centre - 4, y), ground) << y;
            EXPECT_NE(Pixel(c.centre + 3, y), ground) << y;
            EXPECT_EQ(Pixel(c.centre + 4, y), ground) << y;
        }
    }
}

TEST_F(ListBoxTest, AClickSelectsASelectableRowInItsBandAndADoubleClickActivatesIt)
{
    auto box = MakeBox();
    AddRows(*box, 2);
    box->AddEntry("plain", 200, 0, CTQID{3, 9});
    Samples().clear();
    // Row 1's band runs from y 22 to 26, both ends; from 26 on row 2's, which takes no click.
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBUP, kLeft, 22).get()), 3);
    EXPECT_EQ(box->GetSelected(), 0); // y 22 is also row 0's band's end
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBUP, kLeft + kWidth, 23).get()), 3);
    EXPECT_EQ(box->GetSelected(), 1);
    EXPECT_EQ(box->GetPreviousSelected(), 0);
    EXPECT_FALSE(box->IsActivated());
    EXPECT_EQ(Samples(), (std::vector<int>{32, 32}));

    const struct {
        const char* what;
        std::int32_t x, y;
    } misses[] = {{"the row that is not selectable", 20, 28},
                  {"left of the rows", kLeft - 1, 23},
                  {"right of the rows", kLeft + kWidth + 1, 23},
                  {"below the rows", 20, 40}};
    for (const auto& miss : misses) {
        EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBUP, miss.x, miss.y).get()), 0) << miss.what;
        EXPECT_EQ(box->GetSelected(), 1) << miss.what;
    }
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBDOUBLECLICK, 20, 19).get()), 3);
    EXPECT_EQ(box->GetSelected(), 0);
    EXPECT_TRUE(box->IsActivated());
    box->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_FALSE(box->IsActivated());

    // The hover follows the pointer, over any row.
    const struct {
        CPoint mouse;
        std::int32_t hovered;
    } hovers[] = {{{20, 28}, 2}, {{20, 19}, 0}, {{kLeft - 1, 19}, -1}, {{20, 40}, -1}};
    for (const auto& hover : hovers) {
        GetInputState().current = hover.mouse;
        box->HandleEvent(Input(CTQEVT_MOUSEMOVE, hover.mouse.x, hover.mouse.y).get());
        EXPECT_EQ(box->GetHovered(), hover.hovered) << hover.mouse.x << ", " << hover.mouse.y;
    }
    // A wrapped text shows no selection: clicks pass.
    box->AddWrappedText("more", "", true);
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBUP, 20, 23).get()), 0);
}

TEST_F(ListBoxTest, EachRowIsColouredByWhetherItIsSelectedHoveredOrSelectable)
{
    auto box = MakeBox();
    box->SetCentredRows(false);
    box->AddEntry("a", 1, 1, CTQID{});
    box->AddEntry("b", 2, 1, CTQID{});
    box->AddEntry("c", 3, 0, CTQID{});
    box->AddEntry("%700d", 4, 1, CTQID{});
    box->AddEntry("%700e", 5, 1, CTQID{});
    box->HandleEvent(Input(CTQEVT_MOUSELBUP, 20, 23).get()); // selects "b"
    GetInputState().current = CPoint{20, kFirstRowTop + 4 * kRowHeight + 1};
    box->HandleEvent(Input(CTQEVT_MOUSEMOVE, 20, 0).get()); // hovers "e"
    box->Draw(0);
    const std::uint16_t lit = CVideo::MakeColor(224, 224, 224);
    const std::uint16_t expected[] = {CVideo::MakeColor(224, 160, 0), lit, CVideo::MakeColor(96, 96, 96),
                                      CVideo::MakeColor(0, 0, 224), lit};
    for (std::int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Pixel(kLeft + 1, kFirstRowTop + i * kRowHeight + 1), expected[i]) << i;
    }
    // The title in the title's colour, on its own line.
    EXPECT_EQ(Pixel(kLeft + 1, 5), lit);

    // Without selection shown every row is grey, its own escape winning.
    auto wrapped = MakeBox();
    wrapped->AddWrappedText("a b\n%700c", "", false);
    wrapped->Draw(0);
    EXPECT_EQ(Pixel(kLeft + 1, kFirstRowTop + 1), CVideo::MakeColor(96, 96, 96));
}

} // namespace
