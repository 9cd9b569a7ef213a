/** @file CProvinceEffectTuple.cpp Flags, block and combined modifier of a province's set of effects. */
#include "world/CProvinceEffectTuple.h"

#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "realm/CModifier.h"
#include "data/ReadBlockStatement.h"
#include "world/CProvinceEffectType.h"

#include <cstddef>

// Keeps one flag per province effect and turns the set into a script block, back again, or into
// one modifier. Access by number goes through the range check here and in the two setters, while
// reading a block relies on the keyword lookup instead. Writing and combining both walk the
// effects in index order and skip the absent ones.
std::uint32_t CProvinceEffectTuple::Get(int index) const
{
    return IsProvinceEffectIndex(index) ? flags_[static_cast<std::size_t>(index)] : 0;
}

void CProvinceEffectTuple::Set(int index)
{
    if (IsProvinceEffectIndex(index)) {
        flags_[static_cast<std::size_t>(index)] = 1;
    }
}

void CProvinceEffectTuple::Clear(int index)
{
    if (IsProvinceEffectIndex(index)) {
        flags_[static_cast<std::size_t>(index)] = 0;
    }
}

CLScript* CProvinceEffectTuple::Write()
{
    auto* block = new CLSList;
    for (int index = 0; index < kProvinceEffectCount; ++index) {
        if (Get(index) != 0) {
            block->Add(new CLSymbol(GetEffectToken(index), new CLBool(1)));
        }
    }
    return block;
}

void CProvinceEffectTuple::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a set of province effects")) {
        const int index = GetEffectIndexFromToken(reader.GetLhs().id);
        // Must come before the flag is stored: the write below indexes the array directly, without
        // the range check that Set and Clear make.
        if (index == kNoProvinceEffect) {
            reader.ScriptError("Unknown ");
        }
        flags_[static_cast<std::size_t>(index)] = RequireValue(reader).id == kw_yes ? 1 : 0;
    }
}

const CModifier& CProvinceEffectTuple::GetModifiers() const
{
    static CModifier combined;
    // The object outlives the call, so it is reset to neutral first; otherwise the effects of
    // earlier calls would pile up.
    combined = CModifier();
    for (int index = 0; index < kProvinceEffectCount; ++index) {
        if (Get(index) != 0) {
            combined.Combine(GetProvinceEffectType(index)->GetModifiers());
        }
    }
    return combined;
}
