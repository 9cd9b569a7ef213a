/** @file CTQSeaArea.h Touching ocean provinces of one region. */
#pragma once

#include "world/CTQOwnerArea.h"

/// Ocean provinces of one region that touch one another; one started from a lake also
/// holds the lake.
class CTQSeaArea : public CTQOwnerArea {
public:
    CTQSeaArea() : CTQOwnerArea(kAreaSea) {}
    CTQSeaArea* AsSeaArea() override { return this; }
};
