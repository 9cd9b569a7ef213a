/** @file CBudgetWindow.h The information window of the local country's budget: six rate sliders, the income and expense lines they drive, the sums and the balance. */
#pragma once

#include "windows/CInformationWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CCoatOfArms;
class CSlider;
class CTQPlayer;

/// The sliders change only the window while the player drags them, and the amounts
/// follow them; the rates reach the game as one budget request when the window is
/// hidden. A slider's value v, 0 to 1000, stands for the rate v / 1000.
class CBudgetWindow : public CInformationWindow {
public:
    /// The rates in their order, which is the sliders' and the budget request's.
    enum Rate : std::size_t { kScutage, kCrownDuty, kCensusTax, kTolls, kUpkeep, kChurch, kRateCount };

    /// The owner is the local player, whose country the budget is; not owned.
    explicit CBudgetWindow(CTQPlayer* owner);
    ~CBudgetWindow() override;

    /// The first slider that takes the event answers; else the sprite's own handling.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    /// The spans the laws allow, the arms, and the rates as the country holds them.
    void Refresh() override;
    /// The six rates go to the game, touched or not.
    void OnHide() override;
    /// What the rate under the point does to the estates it touches; null off every slider.
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;

    CSlider& GetSlider(Rate rate) const { return *sliders_[rate]; }

private:
    /// The slider's rate, 0 to 1.
    float RateOf(Rate rate) const;

    CTQPlayer* owner_;
    std::array<std::unique_ptr<CSlider>, kRateCount> sliders_;
    CSprite background_;
    std::unique_ptr<CCoatOfArms> incomeArms_;
    std::unique_ptr<CCoatOfArms> expenseArms_;
    std::string tooltip_; ///< the last tooltip handed out
};
