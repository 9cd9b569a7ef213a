/** @file CTQTransportPath.h The route of an army over land that may cross the sea once by ship. */
#pragma once

#include "world/CTQPath.h"

/// A land route that may take ship once: after landing it never puts to sea again, it
/// never crosses a lake, and it keeps clear of hostile armies. Sea is cheap, and enemy
/// land dear. The crossed-water flag of each province records whether the route to it
/// has been at sea.
class CTQTransportPath : public CTQPath {
public:
    /// Different provinces, neither the null one, and a land goal that the owner may
    /// reach, that has no controller or whose controller is at war with the owner.
    bool Precheck(const CTQUnit* unit, const CProvince& start, const CProvince& goal) override;
    bool CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current, const CProvince& neighbour,
                  const AdjacencyRecord& entry) override;
    /// The base step, divided by 1.5 into sea, tripled into an enemy's land.
    float StepCost(const CTQUnit* unit, const CProvince& current, const CProvince& neighbour,
                   const AdjacencyRecord& entry) override;
    /// The base estimate, divided by 1.5 from sea; on land before the crossing, five
    /// times from an enemy's province and a tenth from any other.
    float Heuristic(const CTQUnit* unit, const CProvince& province, const CProvince& goal) override;
    /// A sea province, and a province reached from one that has crossed, has crossed.
    void OnStart(CProvince& province) override;
};
