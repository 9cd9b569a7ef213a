/** @file CGrabTitleAction.h The action that takes a claim on a title of the viewed ruler, paid in prestige. */
#pragma once

#include "windows/CTitleListAction.h"

/// The candidates are the viewed ruler's titles; sealing it tells the player and asks
/// the host for the claim.
class CGrabTitleAction : public CTitleListAction {
public:
    using CTitleListAction::CTitleListAction;

    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    bool CanPerform() override;
    bool IsAvailable() override;
    void Perform() override;
    /// Over a title: a claim held already, or what the claim costs.
    const char* GetCostText(std::int32_t x, std::int32_t y) override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
};
