/** @file CTQExploreLandPath.cpp The rules of the land-only route. */
#include "world/CTQExploreLandPath.h"

#include "world/CProvince.h"

// Adds a land test to the base path rules, on the goal in Precheck and on each neighbour in
// CanEnter.
bool CTQExploreLandPath::Precheck(const CTQUnit* unit, const CProvince& start, const CProvince& goal)
{
    return CTQPath::Precheck(unit, start, goal) && !goal.IsWater();
}

bool CTQExploreLandPath::CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current,
                                  const CProvince& neighbour, const AdjacencyRecord& entry)
{
    if (!CTQPath::CanEnter(unit, goal, current, neighbour, entry)) {
        return false;
    }
    // Once Precheck has refused a water goal, the goal exemption admits nothing extra.
    return neighbour.GetProvinceId() == goal.GetProvinceId() || !neighbour.IsWater();
}
