/** @file CTQTransportPath.cpp The rules of the route that may cross the sea once. */
#include "world/CTQTransportPath.h"

#include "countries/CTQCountry.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"

namespace {

/// The province's controller is at war with the unit's owner.
bool IsHeldByEnemyOf(const CProvince& province, std::int32_t ownerId)
{
    // A province without a controller is nobody's enemy land.
    const CTQCountry* controller = province.GetController();
    return controller != nullptr && controller->IsAtWarWith(ownerId);
}

} // namespace

bool CTQTransportPath::Precheck(const CTQUnit* unit, const CProvince& start, const CProvince& goal)
{
    if (!CTQPath::Precheck(unit, start, goal) || goal.IsWater()) {
        return false;
    }
    const CTQCountry* owner = unit->GetOwnerCountry();
    if (owner != nullptr && owner->HasProvinceAccess(goal)) {
        return true;
    }
    // Without access, a goal held by a country not at war with the owner is refused here, before
    // any search.
    return goal.GetController() == nullptr || IsHeldByEnemyOf(goal, OwnerId(unit));
}

void CTQTransportPath::OnStart(CProvince& province)
{
    // The flag passes along the route through the predecessor, which must therefore be set first.
    // For land A, sea B, land C: A stays clear, B is set, C takes it from B, and CanEnter then
    // refuses C any ocean.
    if (province.IsSea()) {
        province.SetVisited(true);
    } else if (province.GetPredecessor() != nullptr && province.GetPredecessor()->IsVisited()) {
        province.SetVisited(true);
    }
}

bool CTQTransportPath::CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current,
                                const CProvince& neighbour, const AdjacencyRecord& entry)
{
    if (!CTQPath::CanEnter(unit, goal, current, neighbour, entry) || neighbour.GetTerrain() == kTerrainLake) {
        return false;
    }
    // Precheck has already judged the goal, so neither access nor hostile armies are asked about
    // here.
    if (neighbour.GetProvinceId() == goal.GetProvinceId()) {
        return true;
    }
    // Landed once: no second crossing.
    if (current.IsVisited() && !current.IsWater() && neighbour.GetTerrain() == kTerrainOcean) {
        return false;
    }
    return MayEnter(unit, neighbour) && !neighbour.HasHostileUnits(OwnerId(unit));
}

float CTQTransportPath::StepCost(const CTQUnit* unit, const CProvince& current, const CProvince& neighbour,
                                 const AdjacencyRecord& entry)
{
    const float cost = BaseStepCost(current, neighbour, entry);
    if (neighbour.IsSea()) {
        // This cancels the shore factor when putting to sea: terrain cost 3 gives 45 / 1.5 = 30
        // from land, and 30 / 1.5 = 20 from sea to sea. Landing keeps the factor.
        return cost / 1.5F;
    }
    return IsHeldByEnemyOf(neighbour, OwnerId(unit)) ? cost * 3.0F : cost;
}

float CTQTransportPath::Heuristic(const CTQUnit* unit, const CProvince& province, const CProvince& goal)
{
    const float estimate = BaseEstimate(province, goal);
    // The flag must be up to date, so OnStart has to run first. A base estimate of 12 becomes 8 at
    // sea, stays 12 once landed, and before the crossing is 60 on enemy land or 1.2 elsewhere.
    if (province.IsVisited() || province.IsWater()) {
        return province.IsSea() ? estimate / 1.5F : estimate;
    }
    return IsHeldByEnemyOf(province, OwnerId(unit)) ? estimate * 5.0F : estimate / 10.0F;
}
