/** @file CProvinceImprovementTuple.cpp Flags, block and combined modifier of a set of province improvements. */
#include "world/CProvinceImprovementTuple.h"

#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "realm/CModifier.h"
#include "data/ReadBlockStatement.h"
#include "world/CProvinceImprovementType.h"

namespace {

// The index must lie in 0..63, as a wider shift is undefined; the methods below check the range
// before they call this. The 1 is 64 bits wide because improvements from 32 up would not fit a
// 32-bit shift.
std::uint64_t Bit(int index)
{
    return std::uint64_t{1} << static_cast<unsigned>(index);
}

} // namespace

std::uint32_t CProvinceImprovementTuple::Get(int index) const
{
    return IsProvinceImprovementIndex(index) && (flags_ & Bit(index)) != 0 ? 1 : 0;
}

void CProvinceImprovementTuple::Set(int index)
{
    if (IsProvinceImprovementIndex(index)) {
        flags_ |= Bit(index);
    }
}

void CProvinceImprovementTuple::Clear(int index)
{
    if (IsProvinceImprovementIndex(index)) {
        flags_ &= ~Bit(index);
    }
}

void CProvinceImprovementTuple::Add(const CProvinceImprovementTuple& other)
{
    flags_ |= other.flags_;
}

bool CProvinceImprovementTuple::ContainsAll(const CProvinceImprovementTuple& other) const
{
    // Keeps the other set's flags that this one lacks. With other 0110 and this 0010, 0100 is left
    // over, so the answer is false.
    return (other.flags_ & ~flags_) == 0;
}

CLScript* CProvinceImprovementTuple::Write()
{
    auto* block = new CLSList;
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        if (Get(index) != 0) {
            // Absent improvements are left out rather than written as "no", so reading the block
            // into a set that already has flags does not clear them.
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
        // Statements apply in file order, so for an improvement named twice the last one decides.
        if (RequireValue(reader).id == kw_yes) {
            Set(index);
        } else {
            Clear(index);
        }
    }
}

const CModifier& CProvinceImprovementTuple::GetModifiers() const
{
    static CModifier combined;
    // The object outlives the call, so without this reset the effects of the previously asked set
    // would be combined in again.
    combined = CModifier();
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        if (Get(index) != 0) {
            combined.Combine(GetProvinceImprovementType(index)->GetModifiers());
        }
    }
    return combined;
}
