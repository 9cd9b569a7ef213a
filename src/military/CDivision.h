/** @file CDivision.h A division of an army: troops under one commander. */
#pragma once

#include "core/CTQDynamicObject.h"

#include <cstdint>

class CCharacter;
class CTQUnit;

/// Stand-in until the divisions arrive: the id, the troops left, the commanding
/// character, and what a siege reads: the siege train, the siege factor, the country
/// and the army it marches with. The real division derives its total from its
/// composition and its siege factor from its advances; until then the fields are set
/// directly.
///
/// The divisions keep count of those of them below one troop, so that the global
/// data's daily search for them is skipped while there are none: every change of the
/// total goes through SetTotalTroops.
class CDivision : public CTQDynamicObject {
public:
    /// The least siege factor of any division.
    static constexpr float kBaseSiegeFactor = 0.5F;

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

    /// A siege train counts its troops at two and a half times in a siege.
    bool IsSiegeTrain() const { return siegeTrain_; }
    void SetSiegeTrain(bool siegeTrain) { siegeTrain_ = siegeTrain; }
    /// The best siege value of its advances, at least kBaseSiegeFactor.
    float GetSiegeFactor() const { return siegeFactor_; }
    void SetSiegeFactor(float factor) { siegeFactor_ = factor; }
    /// The slot of its country.
    std::int32_t GetCountry() const { return country_; }
    void SetCountry(std::int32_t slot) { country_ = slot; }
    /// The army it marches with; null when it is in none.
    CTQUnit* GetUnit() const { return unit_; }
    void SetUnit(CTQUnit* unit) { unit_ = unit; }

private:
    float totalTroops_ = 0.0F;
    CCharacter* owner_ = nullptr;
    bool siegeTrain_ = false;
    float siegeFactor_ = kBaseSiegeFactor;
    std::int32_t country_ = 0;
    CTQUnit* unit_ = nullptr;
};
