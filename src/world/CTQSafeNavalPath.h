/** @file CTQSafeNavalPath.h The route of a fleet that keeps clear of hostile fleets. */
#pragma once

#include "world/CTQNavalPath.h"

/// A fleet's route through no province with hostile units but the goal.
class CTQSafeNavalPath : public CTQNavalPath {
public:
    bool CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current, const CProvince& neighbour,
                  const AdjacencyRecord& entry) override;
};
