/** @file CCombatMultiplier.cpp The combat-multiplier block of the advance file and the multiplier's values. */
#include "realm/CCombatMultiplier.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/AdvanceBlock.h"
#include "data/CNewText.h"

// Fills the two compositions from the statements of one block, in whatever order they come; a
// composition whose key is absent keeps its present values, 1.0 per troop type on a new
// multiplier.
int CCombatMultiplier::Read(CScriptReader& reader)
{
    while (NextAdvanceStatement(reader)) {
        const std::uint32_t key = reader.GetLhs().id;
        // The key must be checked before the choice below, which takes everything other than
        // "shock" for morale.
        if (key != kw_shock && key != kw_morale) {
            reader.ScriptError("unknown lhs in advances file (combat multiplier)");
        }
        RequireBlock(reader);
        (key == kw_shock ? shock_ : morale_).Read(reader);
    }
    return 0;
}

// Only the answer is truncated, not the stored factor: two advances of 1.5 multiply to 2.25 and
// answer 2, while a single one answers 1.
float CCombatMultiplier::GetShock(int type) const
{
    return static_cast<float>(shock_.GetCount(type));
}

float CCombatMultiplier::GetMorale(int type) const
{
    return static_cast<float>(morale_.GetCount(type));
}

void CCombatMultiplier::Multiply(const CCombatMultiplier& other)
{
    shock_.Multiply(other.shock_);
    morale_.Multiply(other.morale_);
}

void CCombatMultiplier::Scale(float factor)
{
    shock_.Scale(factor);
    morale_.Scale(factor);
}

void CCombatMultiplier::GetDescription(std::string& buffer) const
{
    shock_.FormatWithTitle(LookupText("ADV_SHOCK"), buffer, false);
    morale_.FormatWithTitle(LookupText("ADV_MORALE"), buffer, false);
}
