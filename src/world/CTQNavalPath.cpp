/** @file CTQNavalPath.cpp The rules of a fleet's route. */
#include "world/CTQNavalPath.h"

#include "world/CProvince.h"
#include "world/CTQPort.h"

namespace {

/// The province has a harbour that opens on the other. A harbour's sea zone comes from
/// the province list unchecked, so it is only ever compared with ids.
bool OpensOn(const CProvince& harbour, const CProvince& sea)
{
    return harbour.GetPort() != nullptr && harbour.GetPort()->GetSeaZone() == sea.GetProvinceId();
}

} // namespace

bool CTQNavalPath::Precheck(const CTQUnit* unit, const CProvince& start, const CProvince& goal)
{
    return CTQPath::Precheck(unit, start, goal) && MayEnter(unit, goal);
}

bool CTQNavalPath::CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current,
                            const CProvince& neighbour, const AdjacencyRecord& entry)
{
    if (!CTQPath::CanEnter(unit, goal, current, neighbour, entry)) {
        return false;
    }
    if ((current.GetPort() != nullptr && neighbour.GetPort() != nullptr) || !MayEnter(unit, neighbour)) {
        return false;
    }
    if (current.IsSea() && neighbour.IsSea()) {
        return true;
    }
    return OpensOn(current, neighbour) || OpensOn(neighbour, current);
}
