/** @file CTQUnitList.h The armies and fleets standing in one place: a province or a harbour. */
#pragma once

#include "data/CList.h"

#include <cstdint>

class CTQCountry;
class CTQUnit;

/// Stand-in until the units arrive: the list of units, which it does not own. The real
/// list also lets each unit refresh its supply and draws and animates them.
class CTQUnitList : public CList<CTQUnit*> {
public:
    /// Each unit records whether it stands outside friendly territory and updates its
    /// supply. Units keep no such state yet, so there is nothing to refresh.
    void RefreshProvinceStatus() {}
    /// The divisions of the units whose owners are at war with the country.
    std::uint32_t CountHostileDivisions(const CTQCountry& country) const;
};
