/** @file CTQPort.h The ships shown in a province's harbour. */
#pragma once

#include "military/CTQUnitList.h"

#include <cstdint>

/// Stand-in until the map sprites arrive: the harbour's ships and the sea zone on which
/// it lies. The real port is a unit sprite that draws them.
class CTQPort {
public:
    /// The fleets lying in the harbour, which the port does not own.
    CTQUnitList& GetShips() { return ships_; }
    const CTQUnitList& GetShips() const { return ships_; }
    /// The id of the sea province of the harbour.
    std::int32_t GetSeaZone() const { return seaZone_; }
    void SetSeaZone(std::int32_t seaZone) { seaZone_ = seaZone; }

private:
    CTQUnitList ships_;
    std::int32_t seaZone_ = 0;
};
