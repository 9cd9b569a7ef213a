/** @file CCombatMultiplier.h The combat multipliers an advance gives: shock and morale factors per troop type. */
#pragma once

#include "data/CLScripter.h"
#include "military/CMilitaryComposition.h"

#include <string>

class CScriptReader;

/// Shock and morale factors of each troop type (1.0 by default). The military code
/// starts from the default and multiplies in the multiplier of every held advance.
class CCombatMultiplier : public CLScripter {
public:
    /// Combat multipliers are not saved: no tree.
    CLScript* Write() override { return nullptr; }
    /// Reads "shock" and "morale" after the block's "{" up to and including its "}".
    /// Returns 0.
    virtual int Read(CScriptReader& reader);

    /// The shock factor of a troop type, truncated toward zero; 0 outside 0..6.
    float GetShock(int type) const;
    /// The morale factor of a troop type, truncated toward zero; 0 outside 0..6.
    float GetMorale(int type) const;

    /// Multiplies shock and morale type by type by the other's.
    void Multiply(const CCombatMultiplier& other);
    /// Multiplies both in place.
    void Scale(float factor);

    /// Appends the shock values under "ADV_SHOCK", then the morale values under "ADV_MORALE".
    void GetDescription(std::string& buffer) const;

private:
    CMilitaryComposition shock_{true};
    CMilitaryComposition morale_{true};
};
