/** @file LocalPlayerUnits.h How the world asks whether the local player owns a unit. */
#pragma once

class CTQUnit;

/// Answers whether the local player owns the unit.
using UnitOwnerQuery = bool (*)(const CTQUnit& unit);

/// The local player stands above the world: it installs its answer while it exists and
/// takes it back (null) when it goes.
void SetLocalPlayerUnitQuery(UnitOwnerQuery query);

/// The installed answer; with none installed nobody owns the unit.
bool LocalPlayerOwnsUnit(const CTQUnit& unit);
