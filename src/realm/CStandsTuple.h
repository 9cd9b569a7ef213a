/** @file CStandsTuple.h One number for each of the four estates: peasants, burghers, clergy and nobles. */
#pragma once

#include "data/CLScripter.h"

#include <array>

class CScriptReader;

/// The estates of a province in the order peasants, burghers, clergy, nobles: their
/// loyalty (kept within 0..1 by the province), their privileges (shares summing to 1),
/// the weights of the province's income and the loyalty bonuses of modifiers. The
/// tuple itself bounds nothing unless asked to. Copied by value.
class CStandsTuple : public CLScripter {
public:
    static constexpr int kPeasants = 0;
    static constexpr int kBurghers = 1;
    static constexpr int kClergy = 2;
    static constexpr int kNobles = 3;
    static constexpr int kStandCount = 4;

    /// All four 0.
    CStandsTuple() = default;
    CStandsTuple(float peasants, float burghers, float clergy, float nobles);
    /// Each estate of the tuple times the factor.
    CStandsTuple(const CStandsTuple& tuple, float factor);
    /// The field-by-field product a * b.
    CStandsTuple(const CStandsTuple& a, const CStandsTuple& b);

    float GetPeasants() const { return values_[kPeasants]; }
    float GetBurghers() const { return values_[kBurghers]; }
    float GetClergy() const { return values_[kClergy]; }
    float GetNobles() const { return values_[kNobles]; }

    /// Estate 0..3; any other index reads 0. Estate numbers also arrive in events
    /// from other machines, so the index is never trusted.
    float GetStand(int index) const;
    /// Sets estate 0..3; any other index changes nothing.
    void SetStand(int index, float value);

    /// Adds the other tuple field by field, without clamping.
    void Add(const CStandsTuple& other);
    /// Adds the amount to estate 0..3, then clamps all four to 0..1; any other index
    /// changes nothing.
    void AddToStand(int index, float amount);
    /// Raises each value below 0 to 0, then lowers each above 1 to 1.
    void Clamp();
    /// Scales the four to sum 1. A sum within 0.001 of 1 is left alone; a sum within
    /// 0.001 of 0 gives each estate 0.25; any other sum divides, a negative one too.
    void Normalize();

    /// Reads the statements of an estates block and takes its "}"; 0. A later
    /// statement for a key wins, keys not given keep their values, a value that is no
    /// number reads 0; nothing is clamped or normalised. An unknown key and the end
    /// of the file are script errors.
    int Read(CScriptReader& reader);
    /// The four estates, zeros too, under their keywords.
    CLScript* Write() override;

private:
    std::array<float, kStandCount> values_ = {};
};
