/** @file CWeapon.h The weapon an advance gives: attack per troop type and attack factors against each troop type. */
#pragma once

#include "data/CLScripter.h"
#include "military/CMilitaryComposition.h"

#include <array>
#include <string>

class CScriptReader;

/// The attack values per wielding troop type (0 by default) and, for each wielding
/// type, a factor row against each target type (1.0 by default). The accessors
/// truncate toward zero, as the combat code counts in whole numbers; the description
/// shows the exact values.
class CWeapon : public CLScripter {
public:
    CWeapon();

    /// Weapons are not saved: no tree.
    CLScript* Write() override { return nullptr; }
    /// Reads "attack" and the seven troop-type factor rows after the weapon's "{" up to
    /// and including its "}". Returns 0.
    virtual int Read(CScriptReader& reader);

    /// The attack of a troop type, truncated toward zero; 0 outside 0..6.
    float GetValue(int type) const;
    /// The factor of a wielding type's attack against a target type, truncated toward
    /// zero; 0 when either is outside 0..6.
    float GetMultiplier(int wielder, int target) const;
    /// The attack of a type weighed by its factors against all seven targets.
    float GetWeightedAttack(int type) const;
    /// The factor row of a wielding type, as read; all zeros outside 0..6.
    const CMilitaryComposition& GetFactors(int wielder) const;

    /// Appends the attack values under "ADV_ATTACK" and each factor row under
    /// "ADV_ATTACKMUL" formatted with the wielding type's name.
    void GetDescription(std::string& buffer) const;

private:
    CMilitaryComposition attack_;
    std::array<CMilitaryComposition, kTroopTypeCount> factors_;
};
