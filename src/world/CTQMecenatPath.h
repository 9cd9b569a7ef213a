/** @file CTQMecenatPath.h A route that keeps to the water wherever it can. */
#pragma once

#include "world/CTQPath.h"

/// A route on which every step touching land costs ten times the base step.
class CTQMecenatPath : public CTQPath {
public:
    float StepCost(const CTQUnit* unit, const CProvince& current, const CProvince& neighbour,
                   const AdjacencyRecord& entry) override;
};
