/** @file CMilitaryComposition.cpp Arithmetic, display texts, network form and block of a military composition. */
#include "military/CMilitaryComposition.h"

#include "core/TruncateToInt.h"
#include "data/ByteOrder.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/FormatText.h"
#include "data/ReadBlockStatement.h"

#include <algorithm>
#include <cmath>

CMilitaryComposition::CMilitaryComposition(bool ones)
{
    count_.fill(ones ? 1.0F : 0.0F);
}

CMilitaryComposition CMilitaryComposition::FromValues(const std::array<float, kTroopTypeCount>& values)
{
    CMilitaryComposition composition;
    composition.count_ = values;
    return composition;
}

CMilitaryComposition CMilitaryComposition::CMilitaryCompositionOf(float heavyCav, float lightCav, float archerCav,
                                                                  float archers, float heavyInf, float pikemen,
                                                                  float militia)
{
    // This row must keep the order of kTroopTypesInKeywordOrder, because position i here is stored
    // under the type number at position i there. Pikemen, at position 5, go to the type that table
    // names at position 5. Reordering the table means reordering this row and the parameters with
    // it.
    const float inKeywordOrder[kTroopTypeCount] = {heavyCav, lightCav, archerCav, archers, heavyInf, pikemen, militia};
    CMilitaryComposition composition;
    for (int i = 0; i < kTroopTypeCount; ++i) {
        composition.count_[kTroopTypesInKeywordOrder[i]] = inKeywordOrder[i];
    }
    return composition;
}

CMilitaryComposition CMilitaryComposition::MakeScaled(const CMilitaryComposition& other, float factor)
{
    // Scale changes the object it is called on, so the copy has to come first to leave the other
    // composition as it was.
    CMilitaryComposition scaled = other;
    scaled.Scale(factor);
    return scaled;
}

void CMilitaryComposition::SetCount(int type, int count)
{
    // An unknown type is dropped silently. Counts above 16,777,216 may be rounded, as a float
    // cannot hold each whole number beyond that: 16,777,217 is stored as 16,777,216.
    if (IsTroopType(type)) {
        count_[type] = static_cast<float>(count);
    }
}

float CMilitaryComposition::AddToType(int type, float delta)
{
    // The 0 returned here looks the same as a value that really came to 0. For a known type the
    // sum is not held at 0, so a negative delta can leave the value negative, unlike Subtract.
    if (!IsTroopType(type)) {
        return 0.0F;
    }
    count_[type] += delta;
    return count_[type];
}

int CMilitaryComposition::GetTotal() const
{
    float total = 0.0F;
    for (const float value : count_) {
        total += value;
    }
    return TruncateToInt(total);
}

void CMilitaryComposition::Add(const CMilitaryComposition& other)
{
    for (int type = 0; type < kTroopTypeCount; ++type) {
        count_[type] += other.count_[type];
    }
}

void CMilitaryComposition::Subtract(const CMilitaryComposition& other)
{
    for (int type = 0; type < kTroopTypeCount; ++type) {
        const float difference = count_[type] - other.count_[type];
        // The part that cannot be taken away is forgotten: 5 minus 8 leaves 0, and adding the 8
        // back gives 8, not 5.
        count_[type] = difference < 0.0F ? 0.0F : difference;
    }
}

void CMilitaryComposition::Multiply(const CMilitaryComposition& other)
{
    for (int type = 0; type < kTroopTypeCount; ++type) {
        // The other row must hold factors, where 1.0 means no change. A default composition is all
        // zeros and would wipe out the counts.
        count_[type] *= other.count_[type];
    }
}

void CMilitaryComposition::LimitTo(const CMilitaryComposition& other)
{
    for (int type = 0; type < kTroopTypeCount; ++type) {
        count_[type] = std::min(count_[type], other.count_[type]);
    }
}

CMilitaryComposition CMilitaryComposition::Scale(float factor)
{
    for (float& value : count_) {
        value *= factor;
    }
    return *this;
}

void CMilitaryComposition::Floor()
{
    for (float& value : count_) {
        // Negative fractions move away from zero: -0.5 becomes -1 here, while GetCount reads the
        // same -0.5 as 0.
        value = std::floor(value);
    }
}

void CMilitaryComposition::Format(std::string& buffer, bool compact) const
{
    bool first = true;
    for (int type = 0; type < kTroopTypeCount; ++type) {
        const float value = count_[type];
        if (!compact) {
            // The format rounds to the nearest whole number, whereas GetCount truncates: 2.6
            // troops are shown as 3 but count as 2.
            buffer += FormatText("%s: %.0f\n", GetTroopTypeName(type), value);
        } else if (value > 0.0F) {
            buffer += FormatText(first ? "%s: %.0f" : ", %s: %.0f", GetTroopTypeName(type), value);
            // Cleared only once an entry has been written, so types skipped at the start leave no
            // separator in front of the first one shown.
            first = false;
        }
    }
}

void CMilitaryComposition::FormatWithTitle(const char* title, std::string& buffer, bool asPercent) const
{
    for (int type = 0; type < kTroopTypeCount; ++type) {
        const float value = count_[type];
        // The comparison is exact. A factor of 1.25 prints +25 and 0.9 prints -10, but 1.001 also
        // gets a line, which reads +0.
        if (asPercent && value != 1.0F) {
            buffer += FormatText("%s %s %+.0f\\%% \n", title, GetTroopTypeName(type), (value - 1.0F) * 100.0F);
        } else if (!asPercent && value != 0.0F) {
            buffer += FormatText("%s %s %+.0f\n", GetTroopTypeName(type), title, value);
        }
    }
}

void CMilitaryComposition::StoreBytes(std::uint8_t* bytes) const
{
    for (int type = 0; type < kTroopTypeCount; ++type) {
        // The type number alone fixes the place, so type 2 fills bytes 8 to 11. The buffer must
        // hold kWireSize bytes, and renumbering the troop types would change the network form.
        StoreF32(bytes + 4 * type, count_[type]);
    }
}

CMilitaryComposition CMilitaryComposition::LoadBytes(const std::uint8_t* bytes)
{
    CMilitaryComposition composition;
    for (int type = 0; type < kTroopTypeCount; ++type) {
        composition.count_[type] = LoadF32(bytes + 4 * type);
    }
    return composition;
}

CLScript* CMilitaryComposition::Write()
{
    auto* block = new CLSList;
    for (const TroopType type : kTroopTypesInKeywordOrder) {
        // Leaving out zeros relies on Read starting from a zeroed composition: a type missing from
        // the block keeps whatever value the reading object already had.
        if (count_[type] != 0.0F) {
            block->Add(new CLSymbol(GetTroopTypeKeyword(type), new CLFloat(count_[type])));
        }
    }
    return block;
}

int CMilitaryComposition::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a military composition block")) {
        const int type = GetTroopTypeOfKeyword(reader.GetLhs().id);
        if (type < 0) {
            reader.ScriptError("unknown lhs in scenario file (military composition)");
        }
        // This assigns and does not add, so statements may come in any order and a repeated
        // keyword keeps its last value: 100 followed by 50 leaves 50.
        count_[type] = reader.FloatOf(reader.GetRhs().text);
    }
    return 0;
}
