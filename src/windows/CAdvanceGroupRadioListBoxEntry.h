/** @file CAdvanceGroupRadioListBoxEntry.h A row of the advances tab: the group's name, a counter of its advances the capital knows, sealed when the group is a development focus. */
#pragma once

#include "graphics/CSprite.h"
#include "windows/CRadioListBoxEntry.h"

class CAdvanceType;

/// The row of the advance group whose id is `value`, in the group's category.
class CAdvanceGroupRadioListBoxEntry : public CRadioListBoxEntry {
public:
    CAdvanceGroupRadioListBoxEntry(CTQPlayer& player, std::int32_t category, std::int32_t groupId);
    ~CAdvanceGroupRadioListBoxEntry() override;

    /// The mini seal at (x, y) when the group is one of the country's development
    /// focuses, the counter at (x + 16, y), the group's name at (x + 28, y).
    void DrawContent(CImage* surface, std::int32_t x, std::int32_t y, const CTQCountry& country, CFont* font,
                     std::uint16_t colour) override;

    /// The advance is one the province of the country's capital has; never without a
    /// capital or an advance.
    static bool CapitalHas(const CTQCountry& country, const CAdvanceType* advance);
    /// How many advances of the group the capital has, among all of them.
    static std::int32_t CountKnown(const CTQCountry& country, std::int32_t groupId);

    const CSprite& GetCounter() const { return counter_; }

private:
    CSprite counter_;
};
