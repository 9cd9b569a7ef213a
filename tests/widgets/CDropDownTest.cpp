/** @file CDropDownTest.cpp Tests of the drop-down: which line is chosen, refused texts, the two styles' looks, the open frame's fit, and the input that opens and closes it. */
#include "widgets/CDropDown.h"

#include "core/ControllerTable.h"
#include "data/CTQID.h"
#include "drawing/CImage.h"
#include "graphics/CImageNode.h"
#include "support/ButtonFixture.h"
#include "support/DemoTexts.h"
#include "support/TestTexts.h"
#include "widgets/CSelectableListBoxString.h"
#include "widgets/CTQSolidFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A drop-down 40 wide, 46 high at (2, 2) (the sprites' clip is the 64 x 48 screen), its
// font 4 x 6 blocks: the strip is 10 high, the arrows 10 x 10 at (32, 2), the list 16 x
// 22 at (6, 25) when open, its lines 6 high and 20 wide.
constexpr std::int32_t kX = 2;
constexpr std::int32_t kY = 2;
constexpr std::int32_t kArrowX = 32;
constexpr std::int32_t kListX = 6;
constexpr std::int32_t kListY = 25;
constexpr std::int32_t kLine = 6;

class DropDownTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        LoadBlockFont("gfx\\fonts\\proforma12.bmp", 4, kLine);
        folder_.Write("gfx/interface/btn_dropdown.bmp", FlatBitmap(40, 10, {200, 0, 0}));
        folder_.Write("gfx/interface/btn_dropdown_dark.bmp", FlatBitmap(40, 10, {0, 0, 200}));
        // The list's scroll bar, right of its lines.
        for (const char* file : {"btn_pil_up_noshadow", "btn_pil_down_noshadow", "btn_slider_noshadow"}) {
            folder_.Write(std::string("gfx/interface/") + file + ".bmp", FlatBitmap(16, 4, {0, 200, 0}));
        }
        LoadTestTexts(folder_, {{"DROPDOWN_NO_SELECTION", "none"}});
        surface_ = std::make_unique<CImage>(100, 100, 16, 1);
    }
    void TearDown() override
    {
        surface_.reset();
        DeleteTextDatabase();
        ButtonFixture::TearDown();
    }
    std::unique_ptr<CDropDown> Make(std::int32_t style = 0)
    {
        auto dropDown = std::make_unique<CDropDown>(40, 46, style);
        dropDown->SetSurface(surface_.get());
        dropDown->SetPosition(kX, kY);
        return dropDown;
    }
    static void Click(CDropDown& dropDown, std::int32_t x, std::int32_t y)
    {
        dropDown.HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get());
        dropDown.HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
        auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId); // the buttons pop up
        dropDown.HandleEvent(tick.get());
        dropDown.Draw(0); // the parts move to the new state
    }
    /// Opens it by a click on its arrow.
    static void Open(CDropDown& dropDown)
    {
        Click(dropDown, kArrowX + 5, kY + 5);
        ASSERT_FALSE(dropDown.IsClosed());
    }
    /// A point strictly inside line i of the open list.
    static std::int32_t LineY(std::int32_t i) { return kListY + i * kLine + 2; }
    std::uint16_t Pixel(std::int32_t x, std::int32_t y) { return PixelAt(*surface_, x, y); }
    /// The frames' own outline and inside.
    static std::uint16_t FrameLine() { return CVideo::MakeColor(116, 101, 94); }
    static std::uint16_t FrameFill() { return CVideo::MakeColor(168, 148, 137); }

    std::unique_ptr<CImage> surface_;
};

TEST_F(DropDownTest, TheFirstLineAddedIsChosenAndATextAlreadyShownIsRefusedLetterCaseAside)
{
    auto dropDown = Make();
    EXPECT_TRUE(dropDown->AddEntry("Alpha", 7, false));
    EXPECT_TRUE(dropDown->AddEntry("Beta", 8, true));
    EXPECT_EQ(dropDown->GetSelectedValue(), 7);
    EXPECT_STREQ(dropDown->GetSelectedText(), "Alpha");

    const struct {
        const char* what;
        bool label;
        const char* text;
        bool taken;
    } cases[] = {
        {"an entry of another letter case", false, "ALPHA", false},
        {"a label of an entry's text", true, "beta", false},
        {"a new label", true, "Gamma", true},
        {"an entry of the label's text", false, "GAMMA", false},
        // A text cut to "ab..." in the 20-pixel line: the cut form is what is compared.
        {"a long text", false, "abcdefghijk", true},
        {"the cut form of it", false, "AB...", false},
    };
    for (const auto& c : cases) {
        const bool taken = static_cast<bool>(c.label ? dropDown->AddLabel(c.text) : dropDown->AddEntry(c.text, 9, true));
        EXPECT_EQ(taken, c.taken) << c.what;
    }
    EXPECT_EQ(dropDown->GetList().GetCount(), 4U);
    EXPECT_EQ(dropDown->GetSelectedValue(), 7);
}

TEST_F(DropDownTest, TheLinesKeepTheirValueSelectableFlagAndOwnerAndDrawThroughTheFontsEscapes)
{
    auto dropDown = Make();
    dropDown->AddEntry("Alpha", 7, false);
    dropDown->AddEntry("Beta", 8, true);
    dropDown->AddLabel("Gamma");
    auto it = dropDown->GetList().begin();
    const auto* alpha = dynamic_cast<CSelectableListBoxString*>(*it);
    const auto* beta = dynamic_cast<CSelectableListBoxString*>(*++it);
    const auto* gamma = dynamic_cast<CNewListBoxString*>(*++it);
    ASSERT_TRUE(alpha != nullptr && beta != nullptr && gamma != nullptr);
    EXPECT_EQ(alpha->GetData(), 0U);
    EXPECT_EQ(beta->GetData(), 1U);
    EXPECT_EQ(beta->GetValue(), 8);
    EXPECT_EQ(beta->GetWidth(), 20);
    EXPECT_FALSE(beta->IsInColour());
    EXPECT_EQ(beta->GetColour(), CVideo::MakeColor(0, 0, 0));
    EXPECT_EQ(gamma->GetData(), 0U);
    EXPECT_FALSE(gamma->IsInColour());
    EXPECT_EQ(gamma->GetColour(), CVideo::MakeColor(128, 128, 128));
    EXPECT_EQ(gamma->GetWidth(), 20);
    // Without a local player the owner is nobody; with one, his country.
    EXPECT_EQ(beta->GetOwner(), (CTQID{}));
    SetCountryController(0, kLocalPlayerController); // the first slot is a country too
    auto owned = Make();
    owned->AddEntry("x", 1, true);
    EXPECT_EQ(owned->GetSelected()->GetOwner(), (CTQID{kCountryKind, 0}));
    ResetCountryControl();
}

TEST_F(DropDownTest, SelectByValueChoosesTheLastLineOfTheValueAndKeepsTheChoiceForAnUnknownOne)
{
    auto dropDown = Make();
    dropDown->AddEntry("a", 1, true);
    dropDown->AddEntry("b", 2, true);
    dropDown->AddEntry("c", 2, true);
    dropDown->AddLabel("d");
    const struct {
        std::int32_t value;
        const char* chosen;
    } steps[] = {{2, "c"}, {5, "c"}, {1, "a"}, {0, "a"}};
    for (const auto& step : steps) {
        dropDown->SelectByValue(step.value);
        EXPECT_STREQ(dropDown->GetSelectedText(), step.chosen) << step.value;
    }
}

TEST_F(DropDownTest, EmptyItHasNoValueAndShowsTheNoSelectionTextInRedAChoiceInWhite)
{
    auto dropDown = Make();
    EXPECT_EQ(dropDown->GetSelectedValue(), -1);
    EXPECT_EQ(dropDown->GetSelectedText(), nullptr);
    dropDown->Draw(0);
    EXPECT_EQ(Pixel(kX + 4, kY + 2), CVideo::MakeColor(255, 0, 0));
    EXPECT_EQ(Pixel(kX + 4 + 4 * 4 - 1, kY + 2), CVideo::MakeColor(255, 0, 0)); // "none": four glyphs
    EXPECT_EQ(Pixel(kX + 4 + 4 * 4, kY + 2), FrameFill());
    dropDown->AddEntry("ab", 1, true);
    dropDown->Draw(0);
    EXPECT_EQ(Pixel(kX + 4, kY + 2), CVideo::MakeColor(255, 255, 255));
    EXPECT_EQ(Pixel(kX + 4 + 2 * 4, kY + 2), FrameFill());
    // The strip and its arrow at the right end.
    EXPECT_EQ(Pixel(kX, kY + 5), FrameLine());
    EXPECT_EQ(Pixel(kArrowX + 5, kY + 5), CVideo::MakeColor(200, 0, 0));
    // Given no surface, it draws on the screen's image.
    CDropDown onScreen(40, 46, 0);
    onScreen.SetPosition(kX, kY);
    onScreen.Draw(0);
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), kX + 4, kY + 2), CVideo::MakeColor(255, 0, 0));
}

TEST_F(DropDownTest, TheDarkStyleTakesItsOwnArrowFrameSeparatorAndTextColours)
{
    const std::uint16_t gold = CVideo::MakeColor(192, 168, 0);
    const struct {
        std::int32_t style;
        std::uint16_t outline, inside, separator, text, arrow;
    } styles[] = {
        {0, FrameLine(), FrameFill(), FrameLine(), CVideo::MakeColor(0, 0, 0), CVideo::MakeColor(200, 0, 0)},
        {1, gold, 0, gold, CVideo::MakeColor(160, 160, 160), CVideo::MakeColor(0, 0, 200)},
    };
    for (const auto& s : styles) {
        SCOPED_TRACE(s.style);
        auto dropDown = Make(s.style);
        dropDown->AddEntry("a", 1, true);
        CImageNode& open = *dropDown->GetOpenFrame().GetImage();
        EXPECT_EQ(open.GetWidth(), 40);
        EXPECT_EQ(open.GetHeight(), 46);
        EXPECT_EQ(PixelAt(open, 0, 20), s.outline);
        EXPECT_EQ(PixelAt(open, 20, 5), s.inside);
        EXPECT_EQ(PixelAt(open, 20, 9), s.separator); // the strip's last row
        EXPECT_EQ(PixelAt(open, 20, 30), s.inside);
        EXPECT_EQ(dropDown->GetSelected()->GetColour(), s.text);
        dropDown->Draw(0);
        EXPECT_EQ(Pixel(kX + 20, kY), s.outline);
        EXPECT_EQ(Pixel(kArrowX + 5, kY + 5), s.arrow);
    }
}

TEST_F(DropDownTest, TheListIsTheOpenHeightInWholeLinesLessTheStripAndTenAndFitOpenHeightKeepsItsTwoLimits)
{
    auto dropDown = Make();
    EXPECT_EQ(dropDown->GetList().GetWidth(), 16);
    EXPECT_EQ(dropDown->GetList().GetHeight(), 22); // 6 x 7 - 10 - 10
    // A height of 47 is cut to 42 first too.
    EXPECT_EQ(CDropDown(40, 47, 0).GetList().GetHeight(), 22);
    for (std::int32_t i = 0; i < 10; ++i) {
        dropDown->AddEntry(std::to_string(i).c_str(), i, true);
    }
    // At least the list's height and 16 (38); at most the ten lines, the strip and 8 (78).
    const struct {
        std::int32_t wanted;
        std::int32_t height;
    } fits[] = {{200, 78}, {78, 78}, {60, 60}, {38, 38}, {10, 38}};
    for (const auto& fit : fits) {
        dropDown->FitOpenHeight(fit.wanted);
        CImageNode& open = *dropDown->GetOpenFrame().GetImage();
        EXPECT_EQ(open.GetHeight(), fit.height) << fit.wanted;
        EXPECT_EQ(open.GetWidth(), 40);
        EXPECT_EQ(PixelAt(open, 20, 9), FrameLine()) << fit.wanted;
    }
    // The new frame is drawn where the old one was.
    Open(*dropDown);
    EXPECT_EQ(Pixel(kX + 2, kY + 37), FrameLine());
}

TEST_F(DropDownTest, TheArrowOpensItAChosenLineOrTheOpenArrowClosesItAndALabelChangesNothing)
{
    auto dropDown = Make();
    dropDown->AddEntry("a", 1, true);
    dropDown->AddEntry("b", 2, true);
    dropDown->AddEntry("c", 3, false);
    dropDown->AddLabel("d");
    EXPECT_EQ(dropDown->GetList().GetX(), -1000);
    EXPECT_EQ(dropDown->GetOpenFrame().GetX(), -1000);
    // A press on the arrow is taken but opens nothing: the whole click does.
    EXPECT_EQ(dropDown->HandleEvent(Input(CTQEVT_MOUSELBDOWN, kArrowX + 5, kY + 5).get()), 3);
    EXPECT_TRUE(dropDown->IsClosed());
    Open(*dropDown);
    EXPECT_EQ(dropDown->GetOpenFrame().GetX(), kX);
    EXPECT_EQ(dropDown->GetList().GetX(), kListX);
    EXPECT_EQ(dropDown->GetList().GetY(), kListY);
    // Open, the taller frame, its arrow and the lines show; the label grey from the left.
    surface_->Clear();
    dropDown->Draw(0);
    EXPECT_EQ(Pixel(kX, kY + 40), FrameLine());
    EXPECT_EQ(Pixel(kArrowX + 5, kY + 5), CVideo::MakeColor(200, 0, 0));
    EXPECT_EQ(Pixel(kListX + 1, kListY + 3 * kLine + 1), CVideo::MakeColor(128, 128, 128));

    const struct {
        const char* what;
        std::int32_t line;
        bool closed;
        std::int32_t value;
    } clicks[] = {
        {"the label", 3, false, 1},
        {"a line that is not selectable", 2, false, 1},
        {"the chosen line itself", 0, false, 1},
        {"another line", 1, true, 2},
    };
    for (const auto& click : clicks) {
        Click(*dropDown, 20, LineY(click.line));
        EXPECT_EQ(dropDown->IsClosed(), click.closed) << click.what;
        EXPECT_EQ(dropDown->GetSelectedValue(), click.value) << click.what;
    }
    EXPECT_EQ(dropDown->GetList().GetX(), -1000);
    // Open again, and closed by the open arrow, in the same place.
    Open(*dropDown);
    dropDown->HandleEvent(Input(CTQEVT_MOUSELBDOWN, kArrowX + 5, kY + 5).get());
    EXPECT_EQ(dropDown->HandleEvent(Input(CTQEVT_MOUSELBUP, kArrowX + 5, kY + 5).get()), 3);
    EXPECT_TRUE(dropDown->IsClosed());
    EXPECT_EQ(dropDown->GetSelectedValue(), 2);
}

TEST_F(DropDownTest, APointerMoveOrClickOutsideTheOpenFrameClosesItARightPressOrTheWheelDoesNot)
{
    const struct {
        const char* what;
        std::uint32_t type;
        std::int32_t x, y;
        bool closed;
    } events[] = {
        {"a move inside", CTQEVT_MOUSEMOVE, 20, 40, false},
        {"a right press outside", CTQEVT_MOUSERBDOWN, 90, 90, false},
        {"the wheel outside", CTQEVT_MOUSEWHEEL, 90, 90, false},
        {"a key", CTQEVT_KEYUP, 90, 90, false},
        {"a move outside", CTQEVT_MOUSEMOVE, 90, 90, true},
        {"a move just below the frame", CTQEVT_MOUSEMOVE, 20, kY + 46, true},
        {"a left release outside", CTQEVT_MOUSELBUP, 90, 90, true},
        {"a right release outside", CTQEVT_MOUSERBUP, 90, 90, true},
        {"a middle release outside", CTQEVT_MOUSEMBUP, 90, 90, true},
        {"a left press outside", CTQEVT_MOUSELBDOWN, 90, 90, true},
        {"the left button held outside", CTQEVT_MOUSELBHELD, 90, 90, true},
        {"a double click outside", CTQEVT_MOUSELBDOUBLECLICK, 90, 90, true},
    };
    for (const auto& e : events) {
        auto dropDown = Make();
        dropDown->AddEntry("a", 1, true);
        Open(*dropDown);
        EXPECT_EQ(dropDown->HandleEvent(Input(e.type, e.x, e.y).get()), 0) << e.what;
        EXPECT_EQ(dropDown->IsClosed(), e.closed) << e.what;
    }
    // Closed, a move anywhere changes nothing.
    auto dropDown = Make();
    dropDown->HandleEvent(Input(CTQEVT_MOUSEMOVE, 90, 90).get());
    EXPECT_TRUE(dropDown->IsClosed());
}

TEST(DropDownDemoTextsTest, TheDemoDataNamesTheMissingChoice)
{
    const DemoTextKey keys[] = {{"DROPDOWN_NO_SELECTION", {}}};
    ExpectDemoTexts(keys);
}

} // namespace
