/** @file CDivision.h A division of an army: troops under one commander. */
#pragma once

#include "core/CTQDynamicObject.h"

class CCharacter;

/// Stand-in until the divisions arrive: the id, the troops left and the commanding
/// character. The real division derives its total from its composition; until then
/// the fields are set directly.
class CDivision : public CTQDynamicObject {
public:
    using CTQDynamicObject::CTQDynamicObject;

    float GetTotalTroops() const { return totalTroops_; }
    void SetTotalTroops(float troops) { totalTroops_ = troops; }
    /// The commanding character; null when none leads it.
    CCharacter* GetOwner() const { return owner_; }
    void SetOwner(CCharacter* owner) { owner_ = owner; }

private:
    float totalTroops_ = 0.0F;
    CCharacter* owner_ = nullptr;
};
