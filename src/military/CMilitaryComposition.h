/** @file CMilitaryComposition.h A row of seven numbers, one per troop type: troops, factors or limits. */
#pragma once

#include "core/TruncateToInt.h"
#include "data/CLScripter.h"
#include "military/TroopTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class CScriptReader;

/// Troop counts of a division, a levy or a battle's losses, per-type factors of
/// advances and combat data, and per-type limits all share this one value type.
/// Values are floats, so fractional losses and factors accumulate; readers of whole
/// numbers truncate toward zero. A plain value: copied member by member, owns nothing.
///
/// Troop types come from data files, saves and other machines, so every access checks
/// them: outside 0..6 a read gives 0 and a write does nothing.
class CMilitaryComposition : public CLScripter {
public:
    /// Bytes of the network form: seven little-endian f32 in troop type order.
    static constexpr std::size_t kWireSize = 4 * kTroopTypeCount;

    /// All seven values 1.0 (a neutral set of factors) when ones is true, else 0.
    explicit CMilitaryComposition(bool ones = false);

    /// The values in the order the data files name the troop types (not number order).
    static CMilitaryComposition CMilitaryCompositionOf(float heavyCav, float lightCav, float archerCav, float archers,
                                                       float heavyInf, float pikemen, float militia);
    /// The values in troop type order, as an event record embeds them.
    static CMilitaryComposition FromValues(const std::array<float, kTroopTypeCount>& values);
    const std::array<float, kTroopTypeCount>& GetValues() const { return count_; }
    /// Every value of the other composition times the factor.
    static CMilitaryComposition MakeScaled(const CMilitaryComposition& other, float factor);

    /// The value truncated toward zero (clamped to the int range; not-a-number gives 0).
    int GetCount(int type) const
    {
        return IsTroopType(type) ? TruncateToInt(count_[static_cast<std::size_t>(type)]) : 0;
    }
    void SetCount(int type, int count);
    /// Adds to one value and returns the new value.
    float AddToType(int type, float delta);
    /// The seven values summed in single precision in type order, then truncated: the
    /// total of three 0.6 is 1, not the 0 of the truncated values.
    int GetTotal() const;

    void Add(const CMilitaryComposition& other);
    /// Takes the other's values away, leaving 0 wherever the difference is negative.
    void Subtract(const CMilitaryComposition& other);
    /// Applies per-type factors.
    void Multiply(const CMilitaryComposition& other);
    /// Lowers every value to at most the other's.
    void LimitTo(const CMilitaryComposition& other);
    /// Multiplies every value in place and returns a copy of the result.
    CMilitaryComposition Scale(float factor);
    /// Rounds every value toward minus infinity.
    void Floor();

    /// Appends the values for the interface, each with no decimals: seven lines
    /// "name: value" with zeros included, or in compact form only the values above 0 as
    /// "name: value" separated by ", ", without a line end.
    void Format(std::string& buffer, bool compact) const;
    /// Appends the lines that describe an advance: in value form "name title +value"
    /// for every value that is not 0; in percent form "title name +percent\% " for every
    /// factor that is not 1.0, with (factor - 1) x 100 as the percent.
    void FormatWithTitle(const char* title, std::string& buffer, bool asPercent) const;

    /// The network form: seven little-endian f32 in troop type order.
    void StoreBytes(std::uint8_t* bytes) const;
    static CMilitaryComposition LoadBytes(const std::uint8_t* bytes);

    /// One statement, keyword = value, for every value that is not 0, in the order the
    /// data files name the troop types; all zeros give an empty block.
    CLScript* Write() override;
    /// Reads the block after its "{" up to and including its "}". Troop types the block
    /// does not name keep their values; any other key, and the end of the file, are
    /// script errors. Returns 0.
    virtual int Read(CScriptReader& reader);

    bool operator==(const CMilitaryComposition& other) const { return count_ == other.count_; }

private:
    std::array<float, kTroopTypeCount> count_{};
};
