/** @file CTitleBoxEntry.h A title in an overlap box: its coat of arms, named by the title, that shows its realm when clicked. */
#pragma once

#include "widgets/CBoxEntry.h"

#include <cstdint>

class CTQCountry;

/// Stand-ins until the coat-of-arms buttons and the map view arrive: the entry keeps no
/// picture of the arms, and showing a realm picks the country without yet selecting its
/// capital, centring the map on it, making it the player's selected country or
/// switching the map to the realm mode (15).
class CTitleBoxEntry : public CBoxEntry {
public:
    /// The entry of the title of the index 0..1422.
    explicit CTitleBoxEntry(std::uint32_t titleIndex) : titleIndex_(titleIndex) {}

    /// A release of the left button on the arms shows the title's realm: handled when
    /// there is one to show, else not the entry's.
    int HandleEvent(CTQEvent* event) override;
    CSprite* GetDrawable() override { return nullptr; }
    /// The title's name; null for an index the title table does not hold.
    const char* GetTooltip(CPoint point) override;
    /// None.
    const char* GetDropDownText(CPoint) override { return nullptr; }

    /// The country of the title's index, whose realm a click shows; null when that slot
    /// of the country table is empty.
    CTQCountry* ShowRealm() const;
    std::uint32_t GetTitleIndex() const { return titleIndex_; }

private:
    std::uint32_t titleIndex_;
};
