/** @file CTQFriendlySeaPath.cpp The goal test of the search for a friendly sea. */
#include "world/CTQFriendlySeaPath.h"

#include "world/CProvince.h"

bool CTQFriendlySeaPath::IsGoal(const CTQUnit*, const CProvince&, const CProvince& current)
{
    return current.IsSea() && !current.HasHostileUnits(static_cast<std::int32_t>(countryId_));
}
