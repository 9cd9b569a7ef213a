/** @file CAttributeTuple.h The six personal attributes of a character, and the bonus a trait gives to them. */
#pragma once

#include "data/CLScripter.h"

#include <array>

class CScriptReader;

/// Martial, diplomacy, intrigue, stewardship, health and fertility as plain floats. A
/// character adds the bonuses of its traits to its base attributes and clamps the sum
/// at zero; nothing else bounds a value. Copied by value.
class CAttributeTuple : public CLScripter {
public:
    static constexpr int kMartial = 0;
    static constexpr int kDiplomacy = 1;
    static constexpr int kIntrigue = 2;
    static constexpr int kStewardship = 3;
    static constexpr int kHealth = 4;
    static constexpr int kFertility = 5;
    static constexpr int kAttributeCount = 6;

    /// All six 0.
    CAttributeTuple() = default;
    CAttributeTuple(float martial, float diplomacy, float intrigue, float stewardship, float health,
                    float fertility);
    /// The field-by-field sum a + b.
    CAttributeTuple(const CAttributeTuple& a, const CAttributeTuple& b);

    float GetMartial() const { return values_[kMartial]; }
    float GetDiplomacy() const { return values_[kDiplomacy]; }
    float GetIntrigue() const { return values_[kIntrigue]; }
    float GetStewardship() const { return values_[kStewardship]; }
    float GetHealth() const { return values_[kHealth]; }
    float GetFertility() const { return values_[kFertility]; }

    /// Attribute 0..5; any other index reads 0.
    float GetAttribute(int index) const;
    /// Sets attribute 0..5; any other index changes nothing.
    void SetAttribute(int index, float value);

    /// Each adds to its attribute and returns the new value.
    float AddMartial(float amount) { return values_[kMartial] += amount; }
    float AddDiplomacy(float amount) { return values_[kDiplomacy] += amount; }
    float AddIntrigue(float amount) { return values_[kIntrigue] += amount; }
    float AddStewardship(float amount) { return values_[kStewardship] += amount; }
    float AddHealth(float amount) { return values_[kHealth] += amount; }
    float AddFertility(float amount) { return values_[kFertility] += amount; }

    /// Adds the other tuple field by field.
    void Add(const CAttributeTuple& other);
    /// Multiplies all six by the factor.
    void Scale(float factor);
    /// Raises every negative value to 0; high values stay.
    void ClampNonNegative();

    /// 0.5 * 2^(value / 10): 0.5 at 0, 1.0 at 10, doubling every ten points. Commanders,
    /// envoys and stewards all scale their effect by it.
    float GetMartialFactor() const;
    float GetDiplomacyFactor() const;
    float GetStewardshipFactor() const;

    /// What a liege's diplomacy adds to his vassals' loyalty: (diplomacy - 10) / 200,
    /// halved when positive, at most 1.0 and without a lower bound.
    float GetDiplomacyLoyaltyTerm() const;

    /// Reads the statements of an attributes block and takes its "}"; 0. A later
    /// statement for a key wins, keys not given keep their values, a value that is no
    /// number reads 0. An unknown key and the end of the file are script errors.
    int Read(CScriptReader& reader);
    /// All six attributes, zeros too, under their keywords.
    CLScript* Write() override;

private:
    std::array<float, kAttributeCount> values_ = {};
};
