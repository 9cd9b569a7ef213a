/** @file CTQLandPath.h The route of an army over land, to a land goal or to a sea beside the coast. */
#pragma once

#include "world/CTQPath.h"

/// An army's route: never along a river, into water only where the unit may go, and
/// dear through provinces with hostile armies and through poor ones. The goal may be a
/// sea province next to land, where the army takes ship.
class CTQLandPath : public CTQPath {
public:
    /// A shore goal is always searched; another water goal never; a land goal when the
    /// unit may enter it.
    bool Precheck(const CTQUnit* unit, const CProvince& start, const CProvince& goal) override;
    /// The goal always; a river never; else where the unit may enter.
    bool CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current, const CProvince& neighbour,
                  const AdjacencyRecord& entry) override;
    /// The base step, 3 more into hostile armies, then raised by the neighbour's poverty:
    /// times 1 + 3 x (1 - level factor), and 5 times more below a factor of 0.34.
    float StepCost(const CTQUnit* unit, const CProvince& current, const CProvince& neighbour,
                   const AdjacencyRecord& entry) override;

    /// A province of the path has a level factor below 0.33.
    bool HasPoorProvince() const;
};
