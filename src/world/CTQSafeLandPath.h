/** @file CTQSafeLandPath.h The route of an army over land that keeps clear of hostile armies. */
#pragma once

#include "world/CTQLandPath.h"

/// A land route through no province with hostile armies but the goal. An exiled unit,
/// which has nowhere to stay, may pass them.
class CTQSafeLandPath : public CTQLandPath {
public:
    bool CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current, const CProvince& neighbour,
                  const AdjacencyRecord& entry) override;
};
