/** @file CTQPortFigure.h The figure of a province's port: the quay's look, drawn while the port is visible, brighter while asked. */
#pragma once

#include "graphics/CUnitSprite.h"

#include <cstdint>

class CTQPort;

/// Its look is the key (5, 0, 3, 10, 2): no kind, culture 0, no action, no direction,
/// variant 2; every pixel of its box counts for a hit.
class CTQPortFigure : public CUnitSprite {
public:
    static constexpr std::int32_t kVariant = 2;

    explicit CTQPortFigure(CTQPort& port);

    /// Back to no action; one and a half brightness while the port asks for a highlight
    /// and no other brightness is chosen, full brightness again once it no longer asks;
    /// the figure while the port is visible. The request is cleared. 0.
    int Draw(std::int32_t pass) override;

private:
    CTQPort& port_;
};
