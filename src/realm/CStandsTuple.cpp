/** @file CStandsTuple.cpp Estate arithmetic, clamping, normalising and the estates block. */
#include "realm/CStandsTuple.h"

#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

#include <cstdlib>

namespace {

/// The keyword of each estate, in index order; the block is written in this order.
constexpr std::uint32_t kStandKeyword[CStandsTuple::kStandCount] = {
    kw_peasants, kw_burghers, kw_clergy, kw_nobles,
};

bool IsStand(int index)
{
    // Every index from a caller passes this test before it reaches the array, so -1 and 4 are both
    // turned away.
    return index >= 0 && index < CStandsTuple::kStandCount;
}

/// The estate whose keyword the id is, -1 for any other id.
int StandOfKeyword(std::uint32_t id)
{
    for (int index = 0; index < CStandsTuple::kStandCount; ++index) {
        if (kStandKeyword[index] == id) {
            return index;
        }
    }
    return -1;
}

} // namespace

CStandsTuple::CStandsTuple(float peasants, float burghers, float clergy, float nobles)
    : values_{peasants, burghers, clergy, nobles}
{
}

// The copy is scaled in place and not bounded: 0.5 times a factor of 3 stays 1.5 until somebody
// calls Clamp.
CStandsTuple::CStandsTuple(const CStandsTuple& tuple, float factor) : values_(tuple.values_)
{
    for (float& value : values_) {
        value *= factor;
    }
}

CStandsTuple::CStandsTuple(const CStandsTuple& a, const CStandsTuple& b) : values_(a.values_)
{
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] *= b.values_[i];
    }
}

float CStandsTuple::GetStand(int index) const
{
    return IsStand(index) ? values_[static_cast<std::size_t>(index)] : 0.0F;
}

void CStandsTuple::SetStand(int index, float value)
{
    if (IsStand(index)) {
        values_[static_cast<std::size_t>(index)] = value;
    }
}

void CStandsTuple::Add(const CStandsTuple& other)
{
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] += other.values_[i];
    }
}

void CStandsTuple::AddToStand(int index, float amount)
{
    if (!IsStand(index)) {
        return;
    }
    values_[static_cast<std::size_t>(index)] += amount;
    // The clamp covers the other three estates too, so a value left above 1 by SetStand or Add is
    // cut here as well. Adding 0.3 to 0.9 gives 1.
    Clamp();
}

void CStandsTuple::Clamp()
{
    for (float& value : values_) {
        if (value < 0.0F) {
            value = 0.0F;
        }
        if (value > 1.0F) {
            value = 1.0F;
        }
    }
}

void CStandsTuple::Normalize()
{
    float sum = 0.0F;
    for (const float value : values_) {
        sum += value;
    }
    // Values that already sum to about 1 are returned untouched, so repeated calls do not shift
    // them by rounding.
    if (sum > 0.999F && sum < 1.001F) {
        return;
    }
    // This keeps the division below away from a divisor near zero. Values that cancel out, such as
    // 0.5 and -0.5, land here too and are replaced by quarters.
    if (sum > -0.001F && sum < 0.001F) {
        values_.fill(0.25F);
        return;
    }
    // For example 2, 1, 1, 0 sum to 4 and become 0.5, 0.25, 0.25, 0. A negative sum flips the
    // signs: -1, -1, 0, 0 become 0.5, 0.5, 0, 0.
    for (float& value : values_) {
        value /= sum;
    }
}

int CStandsTuple::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside an estates block")) {
        const int index = StandOfKeyword(reader.GetLhs().id);
        if (index < 0) {
            reader.ScriptError("unknown lhs in scenario file (score)");
        }
        values_[static_cast<std::size_t>(index)] = reader.ScannedFloatOf(reader.GetRhs().text);
    }
    return 0;
}

CLScript* CStandsTuple::Write()
{
    auto* block = new CLSList;
    // The same index picks the value and its keyword, so the keyword table must keep the order of
    // the kPeasants to kNobles constants.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        block->Add(new CLSymbol(kStandKeyword[i], new CLFloat(values_[i])));
    }
    return block;
}
