/** @file CTQNavalPath.h The route of a fleet between sea provinces and their harbours. */
#pragma once

#include "world/CTQPath.h"

/// A fleet sails from sea to sea, and between a harbour and the sea province the
/// harbour opens on; never from one harbour straight into another.
class CTQNavalPath : public CTQPath {
public:
    /// Different provinces, neither the null one, and a goal the unit may enter.
    bool Precheck(const CTQUnit* unit, const CProvince& start, const CProvince& goal) override;
    bool CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current, const CProvince& neighbour,
                  const AdjacencyRecord& entry) override;
};
