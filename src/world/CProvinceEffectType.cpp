/** @file CProvinceEffectType.cpp Reading and naming a kind of province effect. */
#include "world/CProvinceEffectType.h"

#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/CToken.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "world/ProvinceEffectTable.h"

void CProvinceEffectType::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a province effect")) {
        if (reader.GetLhs().id != kw_effects) {
            reader.ScriptError("unknown lhs in ProvinceEffect file");
        }
        // A modifier read from a plain value would take the type's own "}" for its end.
        RequireBlock(reader);
        modifier_.Read(reader);
    }
}

const char* CProvinceEffectType::GetText() const
{
    const char* key = GetEffectNameKey(index_);
    return key != nullptr ? LookupText(key) : nullptr;
}

const char* CProvinceEffectType::GetExplanationText() const
{
    const char* key = GetEffectExplanationKey(index_);
    return key != nullptr ? LookupText(key) : nullptr;
}
