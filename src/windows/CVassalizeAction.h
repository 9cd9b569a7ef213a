/** @file CVassalizeAction.h The action that offers the viewed country to become our vassal. */
#pragma once

#include "windows/CSimpleAction.h"

/// Its panel is its description; the offer goes to the viewed country as a request.
class CVassalizeAction : public CSimpleAction {
public:
    using CSimpleAction::CSimpleAction;

    bool CanPerform() override;
    bool IsAvailable() override;
    void Perform() override;
    /// What the offer does, or why it cannot be made: the tiers, the ruler's loyalty.
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
};
