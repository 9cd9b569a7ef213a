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

    /// A release of the left button on the arms shows the title's realm; 1 when there
    /// is one to show, else 0.
    int HandleEvent(CTQEvent* event) override;
    /// The title's name; empty for an index the title table does not hold.
    const char* GetName() const override;
    /// None.
    const char* GetDescription() const override { return ""; }

    /// The country of the title's index, whose realm a click shows; null when that slot
    /// of the country table is empty.
    CTQCountry* ShowRealm() const;
    std::uint32_t GetTitleIndex() const { return titleIndex_; }

private:
    std::uint32_t titleIndex_;
};
