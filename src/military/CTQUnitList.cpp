/** @file CTQUnitList.cpp What a list of units answers about its troops. */
#include "military/CTQUnitList.h"

#include "countries/CTQCountry.h"
#include "military/CTQUnit.h"

std::uint32_t CTQUnitList::CountHostileDivisions(const CTQCountry& country) const
{
    std::uint32_t divisions = 0;
    for (const CTQUnit* unit : *this) {
        const CTQCountry* owner = unit->GetOwnerCountry();
        if (owner != nullptr && owner->IsAtWarWith(country.GetId().number)) {
            divisions += unit->GetDivisionCount();
        }
    }
    return divisions;
}
