/** @file CPledgeAllegienceAction.h Offering the local country as a vassal to the viewed country: a diplomatic request that costs prestige. */
#pragma once

#include "windows/CSimpleAction.h"

#include <cstdint>

/// The viewed country's owner answers the request later; pledging away from a liege is
/// treachery, which the panel says.
class CPledgeAllegienceAction : public CSimpleAction {
public:
    static constexpr const char* kIconFile = "gfx\\interface\\action_vassalize.bmp";

    /// The name and description are already looked up and stay the caller's.
    CPledgeAllegienceAction(const char* name, const char* description);

    /// The same check as IsAvailable.
    bool CanPerform() override;
    bool IsAvailable() override;
    /// The pledge request to the viewed country.
    void Perform() override;
    /// The explanation when it may be done; else the reasons that have a text of their
    /// own, each on its line (an empty text when none has); none without a viewed
    /// country or our ruler.
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
    /// The cost line and, for a country with a liege, the treachery line.
    void AddDetailLines(CNewListBox& box) override;
};
