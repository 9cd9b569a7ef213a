/** @file CTQLakeArea.h Touching lake provinces. */
#pragma once

#include "world/CTQOwnerArea.h"

/// Lake provinces that touch one another. The area build makes sea areas for lakes,
/// so the list of lake areas stays empty; the kind still rules the flood fill.
class CTQLakeArea : public CTQOwnerArea {
public:
    CTQLakeArea() : CTQOwnerArea(kAreaLake) {}
    CTQLakeArea* AsLakeArea() override { return this; }
};
