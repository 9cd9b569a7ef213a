/** @file CDivision.h A division of an army: troops under one commander. */
#pragma once

#include "core/CTQDynamicObject.h"

#include <cstdint>

class CCharacter;

/// Stand-in until the divisions arrive: the id, the troops left and the commanding
/// character. The real division derives its total from its composition; until then
/// the fields are set directly.
///
/// The divisions keep count of those of them below one troop, so that the global
/// data's daily search for them is skipped while there are none: every change of the
/// total goes through SetTotalTroops.
class CDivision : public CTQDynamicObject {
public:
    /// No troops and the null id.
    CDivision();
    /// No troops; the id is registered at once.
    explicit CDivision(CTQID id);
    ~CDivision() override;

    float GetTotalTroops() const { return totalTroops_; }
    void SetTotalTroops(float troops);
    /// Below one troop a division is killed; a total that is no number is not below.
    bool IsBelowOneTroop() const { return totalTroops_ < 1.0F; }
    /// The commanding character; null when none leads it.
    CCharacter* GetOwner() const { return owner_; }
    void SetOwner(CCharacter* owner) { owner_ = owner; }

    /// How many divisions exist with a total below one troop.
    static std::uint32_t CountBelowOneTroop();

private:
    float totalTroops_ = 0.0F;
    CCharacter* owner_ = nullptr;
};
