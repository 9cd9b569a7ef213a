/** @file CTQMecenatPath.cpp The step cost of the waterborne route. */
#include "world/CTQMecenatPath.h"

#include "world/CProvince.h"

float CTQMecenatPath::StepCost(const CTQUnit*, const CProvince& current, const CProvince& neighbour,
                               const AdjacencyRecord& entry)
{
    const float cost = BaseStepCost(current, neighbour, entry);
    return current.IsWater() && neighbour.IsWater() ? cost : cost * 10.0F;
}
