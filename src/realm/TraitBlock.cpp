/** @file TraitBlock.cpp What the blocks keyed by traits share: the trait a key names. */
#include "realm/TraitBlock.h"

#include "data/CScriptReader.h"
#include "realm/TraitTable.h"

int TraitOfKey(const CScriptReader& reader)
{
    const int index = GetTraitIndex(reader.GetLhs().id);
    if (index == kNoTrait) {
        reader.ScriptError("Unknown trait type");
    }
    return index;
}
