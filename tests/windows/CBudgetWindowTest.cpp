/** @file CBudgetWindowTest.cpp Tests of the budget window: the spans its laws allow, the lines and the balance the sliders drive, the rates' tooltips and the request sent when it is hidden. */
#include "windows/CBudgetWindow.h"

#include "core/WellKnownIds.h"
#include "countries/CoatOfArmsImages.h"
#include "data/FormatText.h"
#include "drawing/CImage.h"
#include "events/EconomyEvents.h"
#include "events/EventTypes.h"
#include "graphics/SpriteHandles.h"
#include "realm/LawTable.h"
#include "support/ButtonFixture.h"
#include "support/StandInVideo.h"
#include "support/TestTexts.h"
#include "widgets/BoxInput.h"
#include "widgets/CBullet.h"
#include "widgets/CSlider.h"

#include "PlayerWorld.h"
#include "DrawnText.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

/// The window at (0, 0) on a 1024 x 768 screen, its sliders' bars 160 x 6 (knob 4 x 10,
/// arrows 6 x 6), a background of 4 x 4 pixels, the demo's coats of arms, the fonts of varied blocks and the texts of
/// its keys.
class BudgetWindowTest : public PlayerWorld {
protected:
    // The bar starts at x 44, so it covers screen columns 44 to 203. The drags to columns 0 and
    // 1000 therefore end well outside it on either side.
    static constexpr std::int32_t kBarWidth = 160;
    // The placement test tells the background from bare paper by this colour, so it must not pack
    // to the same value as kWindowPaper.
    static constexpr TestColour kBackground = {104, 72, 48};
    static constexpr TestColour kBar = {80, 80, 160};

    // Prepares the world in the order it is needed: pictures on disk, the player, coats of arms,
    // fonts, texts and last the window. The base set-up comes after the first pictures because it
    // builds the player, and the later steps need player_ and folder_ ready.
    void SetUp() override
    {
        // A fatal failure here leaves SetUp at once and the test body is skipped, so nothing is
        // drawn on a screen that does not exist.
        ASSERT_TRUE(video_.Ok());
        // Before the player's own windows load them.
        folder_.Write("gfx/interface/budget_bground.bmp", FlatBitmap(4, 4, kBackground));
        folder_.Write("gfx/interface/hslider_bar.bmp", FlatBitmap(kBarWidth, 6, kBar));
        // The arrow pictures are four times as wide as the 6-pixel arrow (24 / 6 = 4), and the
        // handle picture is four times as wide as the 4-pixel knob (16 / 4 = 4). The two end
        // pieces are a single knob wide.
        folder_.Write("gfx/interface/hslider_dec.bmp", FlatBitmap(24, 6, {200, 40, 40}));
        folder_.Write("gfx/interface/hslider_inc.bmp", FlatBitmap(24, 6, {40, 200, 40}));
        folder_.Write("gfx/interface/hslider_handle.bmp", FlatBitmap(16, 10, {240, 240, 40}));
        folder_.Write("gfx/interface/hslider_min.bmp", FlatBitmap(4, 10, {40, 40, 240}));
        folder_.Write("gfx/interface/hslider_max.bmp", FlatBitmap(4, 10, {240, 40, 240}));
        PlayerWorld::SetUp();
        folder_.CopyDataFrom(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx" / "coa", "gfx/coa");
        InstallSpriteMaker();
        LoadCoatOfArmsImages();
        CreateFontDatabase();
        fonts_ = std::make_unique<WindowFonts>(folder_);
        // The labels are short and all different, so a line drawn on the wrong row fails by its
        // text. The four BUDG_ texts carry a %.2f and show a number in the tooltip; the two
        // _TOOLTIP texts have none and must read the same at any rate.
        LoadTestTexts(folder_, {{"BUDGET_HEADER", "Treasury"},
                                {"ECO_SCUTAGE", "Sc"},
                                {"ECO_CROWN_DUTY", "Cd"},
                                {"ECO_DINCOME", "De"},
                                {"ECO_CENSUS_TAX", "Ce"},
                                {"ECO_TOLLS", "To"},
                                {"ECO_UPKEEP", "Up"},
                                {"ECO_CHURCH", "Ch"},
                                {"ECO_DUTY", "Du"},
                                {"ECO_INCOME", "In"},
                                {"ECO_EXPENSE", "Ex"},
                                {"ECO_TOTAL", "Ba"},
                                {"SCUTAGE_TOOLTIP", "Scutage"},
                                {"UPKEEP_TOOLTIP", "Upkeep"},
                                {"BUDG_CT_IRO", "Peasants %.2f"},
                                {"BUDG_TO_IRO", "Burghers %.2f"},
                                {"BUDG_CH_IRO", "Clergy %.2f"},
                                {"BUDG_CD_IRO", "Nobles %.2f"}});
        window_ = std::make_unique<CBudgetWindow>(player_.get());
        // At the origin, window coordinates and screen coordinates are the same, so the tests can
        // write rows and columns without an offset.
        window_->SetPosition(0, 0);
    }

    // Undoes SetUp backwards. The window goes first, while the fonts, the pictures and the player
    // it was built with still exist; the base comes last because it takes down the player's world.
    void TearDown() override
    {
        window_.reset();
        fonts_.reset();
        DeleteFontDatabase();
        FreeCoatOfArmsImages();
        SetSpriteMaker({});
        PlayerWorld::TearDown();
    }

    // Writes the rates to the player in the order scutage, crown duty, census tax, tolls, upkeep,
    // church, which is also the order of the shares in the event sent on hiding. The window is not
    // told: a test calls Refresh afterwards to bring the sliders in line.
    void SetRates(const std::array<float, 6>& rates)
    {
        player_->SetScutageRate(rates[0]);
        player_->SetCrownDutyRate(rates[1]);
        player_->SetCensusTaxRate(rates[2]);
        player_->SetTollsRate(rates[3]);
        player_->SetUpkeepRate(rates[4]);
        player_->SetChurchRate(rates[5]);
    }

    /// The slider's bar on the screen: at (44, slider y), its middle row 3 below.
    CSlider& Slider(CBudgetWindow::Rate rate) const { return window_->GetSlider(rate); }

    /// Takes the slider's knob and drags it to the screen's column, then lets it go.
    void Drag(CBudgetWindow::Rate rate, std::int32_t toX)
    {
        CSlider& slider = Slider(rate);
        const std::int32_t y = slider.GetY() + 3;
        // The drag is driven by the shared input state as well as by events, so the button must
        // read as held before the press is sent and while the tick runs.
        GetInputState().leftButtonDown = true;
        // The slider takes the press on its knob, and the window answers for it.
        EXPECT_EQ(Send(CTQEVT_MOUSELBDOWN, slider.GetKnob().GetX() + 1, y), 3);
        // No mouse-move event is sent. The pointer is moved in the input state and the timer tick
        // lets the slider follow it.
        GetInputState().current = CPoint{toX, y};
        auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        window_->HandleEvent(tick.get());
        // The button is let go in the state before the release event, and a last tick runs with it
        // up, so the next Drag starts with no knob held.
        GetInputState().leftButtonDown = false;
        Send(CTQEVT_MOUSELBUP, toX, y);
        window_->HandleEvent(tick.get());
    }

    int Send(std::uint32_t type, std::int32_t x, std::int32_t y)
    {
        // Keeps the pointer in the input state equal to the event's position, so code reading
        // either one sees the same place.
        GetInputState().current = CPoint{x, y};
        return SendInput(*window_, type, x, y);
    }

    // Starts from bare paper, so a check never meets text left by an earlier drawing, such as the
    // amount of the previous case. Drawing also gives the sliders their places.
    void DrawOnPaper()
    {
        CVideo::GetDrawingImage()->Fill(kWindowPaper);
        window_->Draw(0);
    }

    // Declared before the fonts and the window, so it is destroyed after them.
    StandInVideo video_{1024, 768};
    std::unique_ptr<WindowFonts> fonts_;
    std::unique_ptr<CBudgetWindow> window_;
};

// Checks the spans twice: as the fractions the sliders report and by dragging a knob past the end
// of its span to see where it stops.
TEST_F(BudgetWindowTest, TheCrownLawSetsTheSpanEachRatesHandleMayCoverAndTheHeader)
{
    const struct {
        const char* what;
        int law;
        // Start and end of each span as fractions of the whole bar, while the dragged values below
        // are in the slider's own units of 0 to 1000. A span ending at 0.5 thus stops the knob at
        // 0.5 * 1000 = 500.
        float spans[4][2]; ///< scutage, crown duty, census tax, tolls
        float scutageDraggedRight;
        float censusDraggedLeft;
        // The church's span depends on a law of its own, so each case pairs a crown law with a
        // different church law.
        int churchLaw;
        float church[2];
    } cases[] = {
        {"feudal contract", kFeudalContractLaw, {{0.0F, 0.5F}, {0.0F, 0.5F}, {0.5F, 1.0F}, {0.5F, 1.0F}}, 500.0F,
         500.0F, kRegalSupremacyLaw, {0.0F, 0.8F}},
        {"none of the four", -1, {{0.0F, 1.0F}, {0.0F, 1.0F}, {0.0F, 1.0F}, {0.0F, 1.0F}}, 1000.0F, 0.0F,
         kChurchSupremacyLaw, {0.7F, 1.0F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the laws of the previous case; otherwise the feudal contract would still bound
        // the rates in the case that has no crown law.
        player_->SetLaws(CLawTuple());
        // A law of -1 means that no crown law is set, which must leave the four spans at 0 to 1.
        if (c.law >= 0) {
            player_->SetLaw(c.law, true);
        }
        player_->SetLaw(c.churchLaw, true);
        // One half lies within all the crown law's spans, at their very edge under the feudal
        // contract. It lies below the church's 0.7 in the second case, where the church's value is
        // not checked.
        SetRates({0.5F, 0.5F, 0.5F, 0.5F, 0.5F, 0.5F});
        window_->Refresh();
        const CBudgetWindow::Rate rates[] = {CBudgetWindow::kScutage, CBudgetWindow::kCrownDuty,
                                             CBudgetWindow::kCensusTax, CBudgetWindow::kTolls};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(Slider(rates[i]).GetSpanStart(), c.spans[i][0]) << i;
            EXPECT_FLOAT_EQ(Slider(rates[i]).GetSpanEnd(), c.spans[i][1]) << i;
        }
        EXPECT_FLOAT_EQ(Slider(CBudgetWindow::kChurch).GetSpanStart(), c.church[0]);
        EXPECT_FLOAT_EQ(Slider(CBudgetWindow::kChurch).GetSpanEnd(), c.church[1]);
        // The upkeep is bounded by no law.
        EXPECT_FLOAT_EQ(Slider(CBudgetWindow::kUpkeep).GetSpanStart(), 0.0F);
        EXPECT_FLOAT_EQ(Slider(CBudgetWindow::kUpkeep).GetSpanEnd(), 1.0F);
        // The window places its sliders as it draws.
        DrawOnPaper();
        // Under the feudal contract the knob already stands at the end of its span, so pulling it
        // right must leave it at 500. Without a crown law the same pull takes it from 500 to 1000.
        Drag(CBudgetWindow::kScutage, 1000);
        EXPECT_FLOAT_EQ(Slider(CBudgetWindow::kScutage).GetValue(), c.scutageDraggedRight);
        // The mirror case: column 0 lies left of the bar, and the census tax stops at its lower
        // bound, 0.5 * 1000 = 500, or at 0 when no law holds it.
        Drag(CBudgetWindow::kCensusTax, 0);
        EXPECT_FLOAT_EQ(Slider(CBudgetWindow::kCensusTax).GetValue(), c.censusDraggedLeft);
        EXPECT_STREQ(player_->GetHeaderText(), "Treasury");
    }
}

TEST_F(BudgetWindowTest, UpkeepAtNothingShowsNoCostAndTheBalanceRisesByTheWholeUpkeep)
{
    // The army's upkeep is the only cost; every other rate at 0 leaves the demesne's
    // income alone on the other side.
    Owned(1, player_.get());
    AddDivision(Army(*player_, 1), TroopsOf(0, 100.0F));
    const float upkeep = player_->GetUpkeepCost();
    const float demesne = player_->GetDemesneIncome();
    // With no upkeep both cases would expect the same line and the same balance, and the test
    // would pass without showing anything.
    ASSERT_GT(upkeep, 0.0F);
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const struct {
        float upkeepRate;
        std::string upkeepLine;
        std::string balance;
    } cases[] = {
        {1.0F, FormatLiteral("%.1f$", static_cast<double>(upkeep)),
         FormatLiteral("%.1f$", static_cast<double>(demesne - upkeep))},
        {0.0F, "0.0$", FormatLiteral("%.1f$", static_cast<double>(demesne))},
    };
    // Suppose a demesne income of 2.0 and an upkeep of 0.5: the balance reads 1.5$ at full rate
    // and 2.0$ at none, higher by exactly the upkeep no longer paid.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upkeepRate);
        SetRates({0.0F, 0.0F, 0.0F, 0.0F, c.upkeepRate, 0.0F});
        window_->Refresh();
        DrawOnPaper();
        // The amount ends at column 208, and the checked strip runs from 120 for 89 columns, thus
        // up to and including 208.
        ExpectScreenText("gfx\\fonts\\proformaB12.bmp", c.upkeepLine, 208, 380, white, TextAlign::kRight, 120, 89);
        DrawOnPaper();
        ExpectScreenText("gfx\\fonts\\proformaB12.bmp", c.balance, 208, 556, white, TextAlign::kRight, 120, 89);
    }
}

// Half rate is the neutral point of the four estates. Above it the three levies turn the number
// negative and the church's rate turns it positive; crown duty moves it half as far as the others,
// -0.50 against -1.00.
TEST_F(BudgetWindowTest, EachSlidersTooltipSaysWhatItsRateDoesToItsEstateAHundredfold)
{
    const struct {
        CBudgetWindow::Rate rate;
        // Rows of the sliders' tops, 12 below the text of their lines: the scutage line at 128
        // gives 140, the church's at 424 gives 436.
        std::int32_t sliderY;
        const char* atHalf;
        const char* atFull;
    } cases[] = {
        {CBudgetWindow::kScutage, 140, "Scutage", "Scutage"},
        {CBudgetWindow::kCrownDuty, 176, "Nobles 0.00", "Nobles -0.50"},
        {CBudgetWindow::kCensusTax, 320, "Peasants 0.00", "Peasants -1.00"},
        {CBudgetWindow::kTolls, 356, "Burghers 0.00", "Burghers -1.00"},
        {CBudgetWindow::kUpkeep, 392, "Upkeep", "Upkeep"},
        {CBudgetWindow::kChurch, 436, "Clergy 0.00", "Clergy 1.00"},
    };
    window_->Refresh();
    // Without a drawing the sliders would have no places yet, and a tooltip asked for by position
    // could not find them.
    DrawOnPaper();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sliderY);
        // No Refresh and no drawing follow, so the tooltip has to come from the slider as it
        // stands now. The units are 0 to 1000, so 500 is a rate of one half.
        Slider(c.rate).SetValue(500.0F);
        EXPECT_STREQ(window_->GetTooltip(100, c.sliderY + 3), c.atHalf);
        Slider(c.rate).SetValue(1000.0F);
        EXPECT_STREQ(window_->GetTooltip(100, c.sliderY + 3), c.atFull);
    }
    // Where no slider lies the answer is a null pointer, not an empty text.
    EXPECT_EQ(window_->GetTooltip(100, 600), nullptr);
    // Row 323 is the middle of the census slider, which has a tooltip but no drop-down text.
    EXPECT_EQ(window_->GetDropDownText(100, 323), nullptr);
}

TEST_F(BudgetWindowTest, HiddenUntouchedTheWindowSendsTheSixRatesAsReadInTheirOrder)
{
    // All six are eighths, which a float holds exactly, so the shares can be compared with ==
    // after passing through the window. They also differ from one another, so two rates in each
    // other's place would show.
    SetRates({0.25F, 0.375F, 0.625F, 0.75F, 0.875F, 0.125F});
    window_->Refresh();
    // Empties the queue of whatever the set-up and Refresh may have put there, so the count below
    // is that of OnHide alone.
    TakeQueued();
    window_->OnHide();
    const auto queued = TakeQueued();
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(queued.size(), 1U);
    const auto& event = static_cast<const CTQBudgetPercentageEvent&>(*queued[0]);
    EXPECT_EQ(event.GetType(), 229U);
    EXPECT_EQ(event.GetReceiver(), (CTQID{2, 6}));
    EXPECT_EQ(event.Get(CTQBudgetPercentageEventData::country), kPlayerSlot);
    EXPECT_EQ(event.Get(CTQBudgetPercentageEventData::shares),
              (std::array<float, 6>{0.25F, 0.375F, 0.625F, 0.75F, 0.875F, 0.125F}));
}

TEST_F(BudgetWindowTest, EachLineShowsItsLabelAndItsRateTimesItsBaseOnItsRowAndTheSumsBelow)
{
    Owned(1, player_.get());
    Owned(2, player_.get());
    AddDivision(Army(*player_, 1), TroopsOf(0, 100.0F));
    // Six different rates, so an amount worked out with a neighbour's rate does not match.
    SetRates({0.2F, 0.3F, 0.4F, 0.6F, 0.7F, 0.8F});
    window_->Refresh();
    CTQPlayer& country = *player_;
    const float scutage = 0.2F * country.GetScutageIncome();
    const float crownDuty = 0.3F * country.GetCrownDutyBase();
    // The demesne's income and the duty to the liege have no slider, so they enter the sums whole,
    // without a rate.
    const float demesne = country.GetDemesneIncome();
    const float census = 0.4F * country.GetCensusTaxBase();
    const float tolls = 0.6F * country.GetTollsBase();
    const float upkeep = 0.7F * country.GetUpkeepCost();
    const float church = 0.8F * country.GetChurchBase();
    const float duty = country.GetLiegeDuty();
    const float income = scutage + crownDuty + demesne + census + tolls;
    const float expense = upkeep + church + duty;
    // Rounds only when writing. The balance is taken from the unrounded sums and may differ from
    // the two amounts shown: 10.04 and 3.06 read 10.0$ and 3.1$, yet their balance reads 7.0$, not
    // 6.9$.
    const auto amount = [](float value) { return FormatLiteral("%.1f$", static_cast<double>(value)); };
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::uint16_t label = CVideo::MakeColor(240, 220, 176);
    const char* bold = "gfx\\fonts\\proformaB12.bmp";
    const char* small = "gfx\\fonts\\proforma12.bmp";
    const struct {
        const char* labelText;
        std::int32_t y;
        std::string amountText;
    } lines[] = {
        {"Sc", 128, amount(scutage)}, {"Cd", 164, amount(crownDuty)}, {"De", 256, amount(demesne)},
        {"Ce", 308, amount(census)},  {"To", 344, amount(tolls)},     {"Up", 380, amount(upkeep)},
        {"Ch", 424, amount(church)},  {"Du", 460, amount(duty)},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.labelText);
        DrawOnPaper();
        ExpectScreenText(small, line.labelText, 28, line.y, label, TextAlign::kLeft, 20, 100);
        DrawOnPaper();
        ExpectScreenText(bold, line.amountText, 208, line.y, white, TextAlign::kRight, 130, 79);
    }
    const struct {
        const char* what;
        const char* font;
        std::string text;
        std::int32_t x;
        std::int32_t y;
        std::uint16_t colour;
        TextAlign align;
        // First column and width of the strip compared. Income, expenses and balance share a row,
        // so the strips must not overlap: for the amounts they are columns 20 to 89, 92 to 141 and
        // 150 to 208.
        std::int32_t left;
        std::int32_t width;
    } sums[] = {
        {"income's label", small, "In", 28, 544, label, TextAlign::kLeft, 20, 70},
        {"expense's label", small, "Ex", 100, 544, label, TextAlign::kLeft, 92, 70},
        {"balance's label", small, "Ba", 208, 544, label, TextAlign::kRight, 170, 39},
        {"income", bold, amount(income), 28, 556, white, TextAlign::kLeft, 20, 70},
        {"expenses", bold, amount(expense), 100, 556, white, TextAlign::kLeft, 92, 50},
        {"balance", bold, amount(income - expense), 208, 556, white, TextAlign::kRight, 150, 59},
    };
    for (const auto& sum : sums) {
        SCOPED_TRACE(sum.what);
        DrawOnPaper();
        ExpectScreenText(sum.font, sum.text, sum.x, sum.y, sum.colour, sum.align, sum.left, sum.width);
    }
    // The amounts follow a slider that moves before anything is sent.
    Slider(CBudgetWindow::kUpkeep).SetValue(0.0F);
    // The player's own upkeep rate is still 0.7 and no Refresh has run, so the zero must come from
    // the slider.
    DrawOnPaper();
    ExpectScreenText(bold, "0.0$", 208, 380, white, TextAlign::kRight, 130, 79);
}

TEST_F(BudgetWindowTest, TheBackgroundArmsAndSlidersStandBelowTheWindowsTop)
{
    window_->Refresh();
    const struct {
        std::int32_t x;
        std::int32_t y;
    } origins[] = {{0, 0}, {0, 40}};
    // The second origin moves the window down by 40, which shows that the places are counted from
    // the window's top and not from the screen's.
    for (const auto& origin : origins) {
        SCOPED_TRACE(origin.y);
        window_->SetPosition(origin.x, origin.y);
        CVideo::GetDrawingImage()->Fill(kWindowPaper);
        EXPECT_EQ(window_->Draw(0), 0);
        // The background begins 32 rows below the window's top: row 31 is still paper and row 32
        // is the picture's first.
        EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), 0, origin.y + 32), kBackground.Packed());
        EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), 0, origin.y + 31), kWindowPaper);
        // The arms at a quarter of their size: the middle of each 32-pixel picture.
        EXPECT_NE(PixelAt(*CVideo::GetDrawingImage(), 44, origin.y + 100), kWindowPaper);
        EXPECT_NE(PixelAt(*CVideo::GetDrawingImage(), 44, origin.y + 228), kWindowPaper);
        // Every slider's bar from x 44, 12 below its line.
        for (const std::int32_t sliderY : {140, 176, 320, 356, 392, 436}) {
            // Column 184 is 140 columns into the 160-pixel bar, on the second of its 6 rows.
            EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), 44 + 140, origin.y + sliderY + 1), kBar.Packed()) << sliderY;
        }
        // The slider keeps its place in screen coordinates: 436 for the first origin, 476 for the
        // second.
        EXPECT_EQ(Slider(CBudgetWindow::kChurch).GetY(), origin.y + 436);
    }
}

} // namespace
