/** @file CTQLandCombatant.h One side of a land battle, holding its armies. */
#pragma once

#include "military/CTQCombatant.h"
#include "military/CTQArmyList.h"

/// The side of a land battle: the armies on it, never owned.
class CTQLandCombatant : public CTQCombatant {
public:
    using CTQCombatant::CTQCombatant;

    CTQUnitList& GetUnits() override { return armies_; }
    const CTQUnitList& GetUnits() const override { return armies_; }

private:
    CTQArmyList armies_;
};
