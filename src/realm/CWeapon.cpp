/** @file CWeapon.cpp The weapon block of the advance file and the weapon's values. */
#include "realm/CWeapon.h"

#include "data/CScriptReader.h"
#include "data/FormatText.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/AdvanceBlock.h"
#include "data/CNewText.h"

// Loads a weapon's block and answers what the weapon is worth per troop type. The constructor sets
// the factor rows to 1.0, so a type the block leaves out strikes with its plain attack. Read hands
// each nested block to the attack values or to the row its keyword names. GetWeightedAttack builds
// on the two truncating accessors, while GetDescription formats the stored compositions directly.
CWeapon::CWeapon()
{
    factors_.fill(CMilitaryComposition(true));
}

int CWeapon::Read(CScriptReader& reader)
{
    while (NextAdvanceStatement(reader)) {
        const std::uint32_t key = reader.GetLhs().id;
        const int wielder = GetTroopTypeOfKeyword(key);
        if (key != kw_attack && wielder < 0) {
            reader.ScriptError("unknown lhs in advances file (weapon)");
        }
        RequireBlock(reader);
        (key == kw_attack ? attack_ : factors_[wielder]).Read(reader);
    }
    return 0;
}

float CWeapon::GetValue(int type) const
{
    return static_cast<float>(attack_.GetCount(type));
}

float CWeapon::GetMultiplier(int wielder, int target) const
{
    return static_cast<float>(GetFactors(wielder).GetCount(target));
}

float CWeapon::GetWeightedAttack(int type) const
{
    float total = 0.0F;
    for (int target = 0; target < kTroopTypeCount; ++target) {
        // Both numbers are truncated before they are multiplied: an attack of 2.9 with seven
        // factors of 1.5 gives 7 * (2 * 1) = 14, and a factor of 0.9 adds nothing.
        total += GetValue(type) * GetMultiplier(type, target);
    }
    return total;
}

const CMilitaryComposition& CWeapon::GetFactors(int wielder) const
{
    // Static, so that the reference returned for a bad type outlives the call.
    static const CMilitaryComposition kNone;
    return IsTroopType(wielder) ? factors_[wielder] : kNone;
}

void CWeapon::GetDescription(std::string& buffer) const
{
    attack_.FormatWithTitle(LookupText("ADV_ATTACK"), buffer, false);
    for (int wielder = 0; wielder < kTroopTypeCount; ++wielder) {
        const std::string heading = FormatText(LookupText("ADV_ATTACKMUL"), GetTroopTypeName(wielder));
        factors_[wielder].FormatWithTitle(heading.c_str(), buffer, true);
    }
}
