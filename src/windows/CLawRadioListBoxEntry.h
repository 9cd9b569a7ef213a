/** @file CLawRadioListBoxEntry.h A row of the laws tab: the law's name, sealed when the realm has the law. */
#pragma once

#include "windows/CRadioListBoxEntry.h"

/// The row of law `value` (0..14) in the law's group.
class CLawRadioListBoxEntry : public CRadioListBoxEntry {
public:
    using CRadioListBoxEntry::CRadioListBoxEntry;

    /// The mini seal at (x, y) when the country has the law; the law's name at (x + 16, y).
    void DrawContent(CImage* surface, std::int32_t x, std::int32_t y, const CTQCountry& country, CFont* font,
                     std::uint16_t colour) override;
};
