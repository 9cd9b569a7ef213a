/** @file CTQSafeNavalPath.cpp The rule of a fleet's safe route. */
#include "world/CTQSafeNavalPath.h"

#include "world/CProvince.h"

bool CTQSafeNavalPath::CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current,
                                const CProvince& neighbour, const AdjacencyRecord& entry)
{
    if (!CTQNavalPath::CanEnter(unit, goal, current, neighbour, entry)) {
        return false;
    }
    // A route may end among hostile units but not pass through them; the naval rules above bind
    // the goal too.
    return neighbour.GetProvinceId() == goal.GetProvinceId() || !neighbour.HasHostileUnits(OwnerId(unit));
}
