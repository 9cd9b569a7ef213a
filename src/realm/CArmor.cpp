/** @file CArmor.cpp The armour block of the advance file and the armour's values. */
#include "realm/CArmor.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/AdvanceBlock.h"
#include "data/CNewText.h"

// Reads an armour block, whose one key is "defence", into a composition by troop type that then
// supplies both the single values and the description text.
int CArmor::Read(CScriptReader& reader)
{
    while (NextAdvanceStatement(reader)) {
        if (reader.GetLhs().id != kw_defence) {
            reader.ScriptError("unknown lhs in advances file (armor)");
        }
        RequireBlock(reader);
        // A repeated "defence" block is read into this same object, not into a fresh one.
        defence_.Read(reader);
    }
    return 0;
}

float CArmor::GetValue(int type) const
{
    return static_cast<float>(defence_.GetCount(type));
}

void CArmor::GetDescription(std::string& buffer) const
{
    defence_.FormatWithTitle(LookupText("ADV_DEFENCE"), buffer, false);
}
