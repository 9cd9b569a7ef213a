/** @file CTraitFloatTuple.cpp One number per trait, with its block. */
#include "realm/CTraitFloatTuple.h"

#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/ReadBlockStatement.h"
#include "realm/TraitBlock.h"

#include <cstddef>

namespace {

/// Values closer to zero than this are not written.
constexpr float kWriteThreshold = 0.0001F;

} // namespace

float CTraitFloatTuple::GetValue(int index) const
{
    return IsTraitIndex(index) ? values_[static_cast<std::size_t>(index)] : 0.0F;
}

void CTraitFloatTuple::SetValue(int index, float value)
{
    if (IsTraitIndex(index)) {
        values_[static_cast<std::size_t>(index)] = value;
    }
}

CLScript* CTraitFloatTuple::Write()
{
    auto* block = new CLSList;
    for (int index = 0; index < kTraitCount; ++index) {
        const float value = values_[static_cast<std::size_t>(index)];
        // Both bounds are inclusive: 0.0001 itself is written, while 0.00005 and -0.00005 are left
        // out. A fresh tuple that reads the block back holds 0.0 for the entries left out.
        if (value <= -kWriteThreshold || value >= kWriteThreshold) {
            block->Add(new CLSymbol(GetTraitKeyword(index), new CLFloat(value)));
        }
    }
    return block;
}

int CTraitFloatTuple::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a trait opinion block")) {
        // Nothing is cleared before the loop, so entries the block does not name keep what they
        // held, and a keyword given twice keeps its last number.
        SetValue(TraitOfKey(reader), reader.FloatOf(reader.GetRhs().text));
    }
    return 0;
}
