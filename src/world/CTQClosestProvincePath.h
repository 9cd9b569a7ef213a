/** @file CTQClosestProvincePath.h The search for the nearest province that passes a test. */
#pragma once

#include "world/CTQPath.h"

/// A search without an estimate: it visits provinces in order of cost from the start,
/// and the first that passes the goal test of the subclass ends it. The goal province
/// is handed on but only the goal test may use it; a start that passes the test ends
/// the search at once with an empty list.
class CTQClosestProvincePath : public CTQPath {
public:
    bool Precheck(const CTQUnit*, const CProvince&, const CProvince&) override { return true; }
    float Heuristic(const CTQUnit*, const CProvince&, const CProvince&) override { return 0.0F; }
    bool IsGoal(const CTQUnit* unit, const CProvince& goal, const CProvince& current) override = 0;
};
