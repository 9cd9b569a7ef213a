/** @file CTQExploreLandPath.h A route over land alone, for no unit in particular. */
#pragma once

#include "world/CTQPath.h"

/// A route that keeps to land and asks nothing of a unit: the land goal is reached
/// wherever land leads to it.
class CTQExploreLandPath : public CTQPath {
public:
    /// Different provinces, neither the null one, and a goal on land.
    bool Precheck(const CTQUnit* unit, const CProvince& start, const CProvince& goal) override;
    /// The goal always; water never.
    bool CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current, const CProvince& neighbour,
                  const AdjacencyRecord& entry) override;
};
