/** @file CTQSafeLandPath.cpp The rule of the safe land route. */
#include "world/CTQSafeLandPath.h"

#include "military/CTQUnit.h"
#include "world/CProvince.h"

bool CTQSafeLandPath::CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current,
                               const CProvince& neighbour, const AdjacencyRecord& entry)
{
    if (!CTQLandPath::CanEnter(unit, goal, current, neighbour, entry)) {
        return false;
    }
    // The goal is exempt, so a route can end among hostile armies. Exile lifts only the hostile
    // check; the land rules above have already been applied.
    if (neighbour.GetProvinceId() == goal.GetProvinceId() || unit->IsExiled()) {
        return true;
    }
    return !neighbour.HasHostileUnits(OwnerId(unit));
}
