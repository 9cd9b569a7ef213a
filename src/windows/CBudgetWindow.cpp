/** @file CBudgetWindow.cpp The budget window: its sliders within the laws' bounds, its lines and sums, its tooltips and the request it sends. */
#include "windows/CBudgetWindow.h"

#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CImage.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "realm/CCharacter.h"
#include "realm/CStandsTuple.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CSlider.h"
#include "windows/CTQPlayer.h"

#include <algorithm>

namespace {

// Lets the player try out budget rates on six sliders and sends them as one request. Refresh loads
// the bounds and current rates from the owner, Draw works out each amount and the sums from the
// slider positions, and OnHide posts those positions as rates. Refresh has to run before OnHide,
// or the sliders' starting values would be sent. The line table steers drawing and sums, the
// tooltip table steers the hit tests, and both pick sliders by Rate.
constexpr float kSliderMaximum = 1000.0F;
// Holds only until the first Refresh; it stands for a rate of 0.5.
constexpr float kSliderStart = 500.0F;
// One step changes the rate by 0.001.
constexpr float kSliderStep = 1.0F;
constexpr std::int32_t kArmsZoom = 2;
constexpr const char* kLabelFont = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kAmountFont = "gfx\\fonts\\proformaB12.bmp";

/// One line of the budget, its amount the rate times its base, or the base alone
/// without a slider.
struct BudgetLine {
    const char* label;
    std::int32_t y;       ///< below the window's top
    std::int32_t slider;  ///< the rate whose slider drives it; -1 for none
    // Chooses the sum the amount is added to. Expenses are added as they come and subtracted only
    // in the balance.
    bool income;
    // Lambdas without captures convert to this plain function pointer, so the table holds no state
    // and the country is passed in at each drawing.
    float (*base)(CTQCountry&);
};
constexpr std::int32_t kNoSlider = -1;
/// The slider stands 12 pixels below its line's label.
constexpr std::int32_t kSliderBelowLabel = 12;

// Each rate occurs exactly once. Draw places and draws sliders only through this table, so a rate
// left out would have no visible slider, and one listed twice would be counted twice.
const BudgetLine kLines[] = {
    {"ECO_SCUTAGE", 128, CBudgetWindow::kScutage, true, [](CTQCountry& c) { return c.GetScutageIncome(); }},
    {"ECO_CROWN_DUTY", 164, CBudgetWindow::kCrownDuty, true, [](CTQCountry& c) { return c.GetCrownDutyBase(); }},
    {"ECO_DINCOME", 256, kNoSlider, true, [](CTQCountry& c) { return c.GetDemesneIncome(); }},
    {"ECO_CENSUS_TAX", 308, CBudgetWindow::kCensusTax, true, [](CTQCountry& c) { return c.GetCensusTaxBase(); }},
    {"ECO_TOLLS", 344, CBudgetWindow::kTolls, true, [](CTQCountry& c) { return c.GetTollsBase(); }},
    {"ECO_UPKEEP", 380, CBudgetWindow::kUpkeep, false, [](CTQCountry& c) { return c.GetUpkeepCost(); }},
    {"ECO_CHURCH", 424, CBudgetWindow::kChurch, false, [](CTQCountry& c) { return c.GetChurchBase(); }},
    {"ECO_DUTY", 460, kNoSlider, false, [](CTQCountry& c) { return c.GetLiegeDuty(); }},
};

/// The sliders' tooltips, in the order they are asked: a plain text, or a format of
/// what the rate does to the estate (times 100).
struct RateTooltip {
    CBudgetWindow::Rate rate;
    const char* key;
    int estate; ///< -1: the key's text alone
};
// A text with an estate must be a format for one floating-point number; the texts marked -1 are
// returned unformatted.
constexpr RateTooltip kTooltips[] = {
    {CBudgetWindow::kScutage, "SCUTAGE_TOOLTIP", -1},
    {CBudgetWindow::kUpkeep, "UPKEEP_TOOLTIP", -1},
    {CBudgetWindow::kCensusTax, "BUDG_CT_IRO", CStandsTuple::kPeasants},
    {CBudgetWindow::kTolls, "BUDG_TO_IRO", CStandsTuple::kBurghers},
    {CBudgetWindow::kChurch, "BUDG_CH_IRO", CStandsTuple::kClergy},
    {CBudgetWindow::kCrownDuty, "BUDG_CD_IRO", CStandsTuple::kNobles},
};

std::string Amount(float amount)
{
    return FormatLiteral("%.1f$", static_cast<double>(amount));
}

} // namespace

CBudgetWindow::CBudgetWindow(CTQPlayer* owner)
    : CInformationWindow(owner), owner_(owner), background_("gfx\\interface\\budget_bground.bmp")
{
    // All six sliders are made here and never released before the window goes, so the other
    // methods use them without a null check.
    for (std::unique_ptr<CSlider>& slider : sliders_) {
        slider = std::make_unique<CSlider>(0.0F, kSliderMaximum, "gfx\\interface\\hslider_dec.bmp",
                                           "gfx\\interface\\hslider_inc.bmp", "gfx\\interface\\hslider_handle.bmp",
                                           "gfx\\interface\\hslider_bar.bmp", kSliderStart, kSliderStep);
    }
}

CBudgetWindow::~CBudgetWindow() = default;

float CBudgetWindow::RateOf(Rate rate) const
{
    // The factor is 1 / kSliderMaximum and has to change with it: a slider at 250 gives 0.25.
    return sliders_[rate]->GetValue() * 0.001F;
}

int CBudgetWindow::HandleEvent(CTQEvent* event)
{
    // Sliders are asked in the order of Rate, and a nonzero answer keeps the event from the later
    // ones and from the base class.
    for (const std::unique_ptr<CSlider>& slider : sliders_) {
        if (const int answer = slider->HandleEvent(event); answer != 0) {
            return answer;
        }
    }
    return CInformationWindow::HandleEvent(event);
}

void CBudgetWindow::Refresh()
{
    CTQPlayer& country = *owner_;
    // The spans come before the values set below, so those values meet this refresh's bounds and
    // not the last ones. Upkeep gets no span here and keeps the 0 to 1000 it was made with.
    sliders_[kScutage]->SetSpan(country.GetMinScutage(), country.GetMaxScutage());
    sliders_[kCrownDuty]->SetSpan(country.GetMinCrownDuty(), country.GetMaxCrownDuty());
    sliders_[kCensusTax]->SetSpan(country.GetMinCensusTax(), country.GetMaxCensusTax());
    sliders_[kTolls]->SetSpan(country.GetMinTolls(), country.GetMaxTolls());
    sliders_[kChurch]->SetSpan(country.GetMinChurch(), country.GetMaxChurch());

    const CCharacter* ruler = country.GetRuler();
    // A country without a ruler gets arms with religion 0.
    const std::int32_t religion = ruler != nullptr ? ruler->GetReligion() : 0;
    // Both arms look the same, but each keeps its own place beside the income or the expenses.
    // They are made anew so that a change of ruler shows.
    for (std::unique_ptr<CCoatOfArms>* arms : {&incomeArms_, &expenseArms_}) {
        *arms = std::make_unique<CCoatOfArms>(country.GetId().number, country.GetRulerCulture(), religion);
        (*arms)->SetZoom(kArmsZoom);
    }

    // The order must match Rate, because the loop below uses the position in this array as the
    // slider's index.
    const std::array<float, kRateCount> rates = {country.GetScutageRate(),  country.GetCrownDutyRate(),
                                                 country.GetCensusTaxRate(), country.GetTollsRate(),
                                                 country.GetUpkeepRate(),    country.GetChurchRate()};
    for (std::size_t rate = 0; rate < kRateCount; ++rate) {
        // A rate of 0.35 puts the slider at 350; one of 1.2 would give 1200 and is held at 1000.
        sliders_[rate]->SetValue(std::clamp(rates[rate] * kSliderMaximum, 0.0F, kSliderMaximum));
    }
    owner_->SetHeaderText(LookupText("BUDGET_HEADER"));
}

void CBudgetWindow::OnHide()
{
    std::array<float, kRateCount> rates{};
    for (std::size_t rate = 0; rate < kRateCount; ++rate) {
        // Reverses the scaling in Refresh: 350 goes out as 0.35. The index is again the Rate.
        rates[rate] = sliders_[rate]->GetValue() / kSliderMaximum;
    }
    owner_->PostChangeBudgetEvent(rates);
}

int CBudgetWindow::Draw(std::int32_t pass)
{
    CInformationWindow::Draw(pass);
    const std::int32_t x = GetX();
    const std::int32_t y = GetY();
    background_.SetPosition(x, y + 32);
    background_.Draw(0);
    if (incomeArms_ != nullptr) {
        incomeArms_->SetPosition(x + 28, y + 84);
        incomeArms_->Draw(0);
    }
    if (expenseArms_ != nullptr) {
        expenseArms_->SetPosition(x + 28, y + 212);
        expenseArms_->Draw(0);
    }
    CImage* screen = CVideo::GetDrawingImage();
    CFont* labels = CFontDB::GetFont(GetFontDatabase(), kLabelFont);
    CFont* amounts = CFontDB::GetFont(GetFontDatabase(), kAmountFont);
    const std::uint16_t white = MakeColor(255, 255, 255);
    const std::uint16_t labelColour = MakeColor(240, 220, 176);
    // The sums start from zero at each drawing and follow the sliders, not the rates the country
    // holds.
    float income = 0.0F;
    float expense = 0.0F;
    for (const BudgetLine& line : kLines) {
        // The full base, before any rate. A line without a slider keeps it as its amount.
        float amount = line.base(*owner_);
        if (line.slider != kNoSlider) {
            CSlider& slider = *sliders_[static_cast<std::size_t>(line.slider)];
            // Input and hit tests rely on the place given here, which moves with the window.
            slider.SetPosition(x + 44, y + line.y + kSliderBelowLabel);
            slider.Draw(0);
            // A base of 200 with the slider at 250 counts as 50.
            amount *= RateOf(static_cast<Rate>(line.slider));
        }
        (line.income ? income : expense) += amount;
        // Checked inside the loop so that the sliders are still placed and drawn when the screen
        // or a font is missing.
        if (screen != nullptr && amounts != nullptr) {
            amounts->DrawTextRight(Amount(amount).c_str(), x + 208, y + line.y, screen, white, nullptr);
        }
        if (screen != nullptr && labels != nullptr) {
            labels->DrawText(LookupText(line.label), x + 28, y + line.y, screen, labelColour, nullptr);
        }
    }
    if (screen == nullptr || labels == nullptr || amounts == nullptr) {
        return 0;
    }
    labels->DrawText(LookupText("ECO_INCOME"), x + 28, y + 544, screen, labelColour, nullptr);
    labels->DrawText(LookupText("ECO_EXPENSE"), x + 100, y + 544, screen, labelColour, nullptr);
    labels->DrawTextRight(LookupText("ECO_TOTAL"), x + 208, y + 544, screen, labelColour, nullptr);
    amounts->DrawText(Amount(income).c_str(), x + 28, y + 556, screen, white, nullptr);
    amounts->DrawText(Amount(expense).c_str(), x + 100, y + 556, screen, white, nullptr);
    // A deficit shows with a minus sign: 100 in and 112.5 out gives "-12.5$".
    amounts->DrawTextRight(Amount(income - expense).c_str(), x + 208, y + 556, screen, white, nullptr);
    return 0;
}

const char* CBudgetWindow::GetTooltip(std::int32_t x, std::int32_t y)
{
    for (const RateTooltip& tip : kTooltips) {
        // The first slider hit decides, and the position tested is the one the last drawing gave
        // it.
        if (sliders_[tip.rate]->HitTest(x, y) == 0) {
            continue;
        }
        if (tip.estate < 0) {
            return LookupText(tip.key);
        }
        // Uses the slider's present position, so the preview changes while the player drags,
        // before any request is sent.
        const float effect = CTQCountry::GetRateEffectPreview(tip.estate, RateOf(tip.rate));
        // Kept in a member because the returned pointer must outlive this call; the next formatted
        // tooltip overwrites it. An effect of -0.05 is passed to the text as -5.
        tooltip_ = FormatText(LookupText(tip.key), static_cast<double>(effect * 100.0F));
        return tooltip_.c_str();
    }
    return nullptr;
}
