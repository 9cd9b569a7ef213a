/** @file CTQUnitEntering.cpp Where an army may go: the provinces it may enter, be placed in and step into, and where it retreats. */
#include "military/CTQUnit.h"

#include "world/CProvince.h"

#include <algorithm>

bool CTQUnit::CanEnterProvince(const CProvince& province) const
{
    return std::find(closed_.begin(), closed_.end(), province.GetProvinceId()) == closed_.end();
}

bool CTQUnit::CanEnterProvince(std::uint32_t) const
{
    return true;
}

bool CTQUnit::IsOpenToEnter(const CProvince&) const
{
    return true;
}

bool CTQUnit::CanBePlacedIn(std::uint32_t) const
{
    return true;
}

bool CTQUnit::CanMoveTo(std::uint32_t) const
{
    return true;
}

std::uint32_t CTQUnit::ChooseRetreatProvince() const
{
    return 0;
}
