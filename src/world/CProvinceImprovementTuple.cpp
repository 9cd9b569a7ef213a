/** @file CProvinceImprovementTuple.cpp Flags, block and combined modifier of a set of province improvements. */
#include "world/CProvinceImprovementTuple.h"

#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "realm/CModifier.h"
#include "data/ReadBlockStatement.h"
#include "world/CProvinceImprovementType.h"

#include <cstddef>

std::uint32_t CProvinceImprovementTuple::Get(int index) const
{
    return IsProvinceImprovementIndex(index) ? flags_[static_cast<std::size_t>(index)] : 0;
}

void CProvinceImprovementTuple::Set(int index)
{
    if (IsProvinceImprovementIndex(index)) {
        flags_[static_cast<std::size_t>(index)] = 1;
    }
}

void CProvinceImprovementTuple::Clear(int index)
{
    if (IsProvinceImprovementIndex(index)) {
        flags_[static_cast<std::size_t>(index)] = 0;
    }
}

void CProvinceImprovementTuple::Add(const CProvinceImprovementTuple& other)
{
    for (std::size_t index = 0; index < flags_.size(); ++index) {
        flags_[index] |= other.flags_[index];
    }
}

bool CProvinceImprovementTuple::ContainsAll(const CProvinceImprovementTuple& other) const
{
    // Asked for each improvement type of many provinces a day: every flag is looked at
    // without a branch of its own, which the compiler makes a few wide steps.
    unsigned missing = 0;
    for (std::size_t index = 0; index < flags_.size(); ++index) {
        missing |= static_cast<unsigned>(other.flags_[index] != 0) & static_cast<unsigned>(flags_[index] == 0);
    }
    return missing == 0;
}

CLScript* CProvinceImprovementTuple::Write()
{
    auto* block = new CLSList;
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        if (Get(index) != 0) {
            block->Add(new CLSymbol(GetImprovementToken(index), new CLBool(1)));
        }
    }
    return block;
}

void CProvinceImprovementTuple::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a set of province improvements")) {
        const int index = GetImprovementIndexFromToken(reader.GetLhs().id);
        if (index == kNoProvinceImprovement) {
            reader.ScriptError("Unknown ");
        }
        flags_[static_cast<std::size_t>(index)] = RequireValue(reader).id == kw_yes ? 1 : 0;
    }
}

const CModifier& CProvinceImprovementTuple::GetModifiers() const
{
    static CModifier combined;
    combined = CModifier();
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        if (Get(index) != 0) {
            combined.Combine(GetProvinceImprovementType(index)->GetModifiers());
        }
    }
    return combined;
}
