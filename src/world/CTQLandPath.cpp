/** @file CTQLandPath.cpp The land rules of the path search. */
#include "world/CTQLandPath.h"

#include "world/CProvince.h"

// Decides where an army may go and what each step costs, on top of the base path rules. Precheck
// settles the goal, so CanEnter lets it through without asking again.
bool CTQLandPath::Precheck(const CTQUnit* unit, const CProvince& start, const CProvince& goal)
{
    if (!CTQPath::Precheck(unit, start, goal)) {
        return false;
    }
    if (goal.IsShore()) {
        return true;
    }
    return !goal.IsWater() && MayEnter(unit, goal);
}

bool CTQLandPath::CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current,
                           const CProvince& neighbour, const AdjacencyRecord& entry)
{
    if (!CTQPath::CanEnter(unit, goal, current, neighbour, entry)) {
        return false;
    }
    if (neighbour.GetProvinceId() == goal.GetProvinceId()) {
        return true;
    }
    return neighbour.GetTerrain() != kTerrainRiver && MayEnter(unit, neighbour);
}

float CTQLandPath::StepCost(const CTQUnit* unit, const CProvince& current, const CProvince& neighbour,
                            const AdjacencyRecord& entry)
{
    float cost = BaseStepCost(current, neighbour, entry);
    if (neighbour.HasHostileUnits(OwnerId(unit))) {
        cost += 3.0F;
    }
    const float level = neighbour.GetLevelFactor();
    // The surcharge is scaled too: a base step of 2 into hostile units at level 0.5 costs (2 + 3)
    // * 2.5 = 12.5.
    cost *= 1.0F + 3.0F * (1.0F - level);
    if (level < 0.34F) {
        cost *= 5.0F;
    }
    return cost;
}

bool CTQLandPath::HasPoorProvince() const
{
    for (const CProvince* province : *this) {
        // The limit is slightly below StepCost's 0.34, so a factor of 0.335 costs five times more
        // yet is not reported.
        if (static_cast<double>(province->GetLevelFactor()) < 0.33) {
            return true;
        }
    }
    return false;
}
