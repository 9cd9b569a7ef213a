/** @file CTQLandArea.h Touching land provinces of one controller. */
#pragma once

#include "world/CTQOwnerArea.h"

/// Land provinces that touch one another and share one controller; the controller
/// lists it among its land areas.
class CTQLandArea : public CTQOwnerArea {
public:
    CTQLandArea() : CTQOwnerArea(kAreaLand) {}
    CTQLandArea* AsLandArea() override { return this; }
};
