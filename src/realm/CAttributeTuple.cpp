/** @file CAttributeTuple.cpp Attribute arithmetic, the factors derived from attributes, and the attributes block. */
#include "realm/CAttributeTuple.h"

#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

#include <cmath>
#include <cstdlib>

namespace {

/// The keyword of each attribute, in index order; the block is written in this order.
constexpr std::uint32_t kAttributeKeyword[CAttributeTuple::kAttributeCount] = {
    kw_martial, kw_diplomacy, kw_intrigue, kw_stewardship, kw_health, kw_fertility,
};

// Guards the two accessors that take an index from outside; code using the k constants indexes
// values_ directly.
bool IsAttribute(int index)
{
    return index >= 0 && index < CAttributeTuple::kAttributeCount;
}

/// The attribute whose keyword the id is, -1 for any other id.
int AttributeOfKeyword(std::uint32_t id)
{
    // The position in the keyword table is the attribute index itself, so the table must keep the
    // order of the k constants.
    for (int index = 0; index < CAttributeTuple::kAttributeCount; ++index) {
        if (kAttributeKeyword[index] == id) {
            return index;
        }
    }
    return -1;
}

float ExponentialFactor(float value)
{
    // e^(ln 2 * v / 10) is 2^(v / 10), worked out in double and narrowed at the end. A value of 20
    // gives 2.0 and 15 about 1.41; negative values give less than 0.5 but stay positive.
    return static_cast<float>(std::exp(std::log(2.0) * value / 10.0) * 0.5);
}

} // namespace

CAttributeTuple::CAttributeTuple(float martial, float diplomacy, float intrigue, float stewardship, float health,
                                 float fertility)
    : values_{martial, diplomacy, intrigue, stewardship, health, fertility}
{
}

// Starts as a copy of a and adds b. Nothing is clamped here, so a negative bonus can leave a
// negative sum until ClampNonNegative is called.
CAttributeTuple::CAttributeTuple(const CAttributeTuple& a, const CAttributeTuple& b) : values_(a.values_)
{
    Add(b);
}

float CAttributeTuple::GetAttribute(int index) const
{
    return IsAttribute(index) ? values_[static_cast<std::size_t>(index)] : 0.0F;
}

void CAttributeTuple::SetAttribute(int index, float value)
{
    if (IsAttribute(index)) {
        values_[static_cast<std::size_t>(index)] = value;
    }
}

void CAttributeTuple::Add(const CAttributeTuple& other)
{
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] += other.values_[i];
    }
}

void CAttributeTuple::Scale(float factor)
{
    for (float& value : values_) {
        value *= factor;
    }
}

void CAttributeTuple::ClampNonNegative()
{
    for (float& value : values_) {
        if (value < 0.0F) {
            value = 0.0F;
        }
    }
}

float CAttributeTuple::GetMartialFactor() const
{
    return ExponentialFactor(values_[kMartial]);
}

float CAttributeTuple::GetDiplomacyFactor() const
{
    return ExponentialFactor(values_[kDiplomacy]);
}

float CAttributeTuple::GetStewardshipFactor() const
{
    return ExponentialFactor(values_[kStewardship]);
}

float CAttributeTuple::GetDiplomacyLoyaltyTerm() const
{
    // Diplomacy 20 gives 10 / 200 = 0.05, halved to 0.025, while diplomacy 0 gives the full -0.05:
    // a poor liege loses twice what an equally good one gains. The cap of 1.0 is reached at 410.
    float term = (values_[kDiplomacy] - 10.0F) / 200.0F;
    if (term > 0.0F) {
        term *= 0.5F;
    }
    return term <= 1.0F ? term : 1.0F;
}

int CAttributeTuple::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside an attributes block")) {
        const int index = AttributeOfKeyword(reader.GetLhs().id);
        if (index < 0) {
            reader.ScriptError("unknown lhs in scenario file (attributes)");
        }
        // Stored straight into its field, so a block with only some keys changes only those
        // attributes.
        values_[static_cast<std::size_t>(index)] = reader.ScannedFloatOf(reader.GetRhs().text);
    }
    return 0;
}

CLScript* CAttributeTuple::Write()
{
    auto* block = new CLSList(values_.size());
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // Uses the keyword table that Read searches, so what is written here is read back into the
        // same fields.
        block->Add(new CLSymbol(kAttributeKeyword[i], new CLFloat(values_[i])));
    }
    return block;
}
