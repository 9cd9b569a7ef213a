/** @file CCompositeScore.h A score kept as nine terms, one per source of income. */
#pragma once

#include "core/CSimpleScore.h"

#include <array>

/// Nine simple scores that behave as their sum. Terms 0..5 are the taxes of the
/// four estates, negotiations and buildings, and are saved under their keys; terms
/// 6..8 are filled by their owners and live in memory only.
class CCompositeScore : public CScore {
public:
    static constexpr int kTerms = 9;
    /// Terms below this are written and read; the others never leave memory.
    static constexpr int kSavedTerms = 6;
    /// The terms that the world fills: a province's periodic income, what a pillage
    /// yields, the share a vassal's province pays its liege, an improvement's cost.
    static constexpr int kPeriodicTerm = 5;
    static constexpr int kPillageTerm = 6;
    static constexpr int kLiegeShareTerm = 7;
    static constexpr int kImprovementCostTerm = 8;

    /// Nine zero terms.
    CCompositeScore() = default;

    /// Nine zero terms, then the score added to the given term.
    static CCompositeScore CCompositeScoreTerm(int term, const CSimpleScore& score);
    /// Every amount of every term negated.
    static CCompositeScore CCompositeScoreNegated(const CCompositeScore& score);

    /// Adds the score to one term; a term index outside 0..8 adds nothing.
    void AddTerm(int term, const CSimpleScore& score);
    /// Multiplies every term by the other score's amounts, asked anew for each term.
    void MultiplyBy(const CScore& other);

    float GetGold() const override { return GetTotal().GetGold(); }
    float GetPrestige() const override { return GetTotal().GetPrestige(); }
    float GetPiety() const override { return GetTotal().GetPiety(); }
    bool IsZero() const override { return GetTotal().IsZero(); }
    /// The terms added in order 0..8.
    CSimpleScore GetTotal() const override;

    /// Reads the blocks of terms 0..5 under their keys; any other key is a script error.
    void Read(CScriptReader& reader) override;
    /// The blocks of terms 0..5 under their keys, each only when it is not zero.
    CLScript* Write() override;

private:
    friend class CSimpleScore; // CSimpleScoreTerm copies a term

    static bool IsTerm(int term) { return term >= 0 && term < kTerms; }

    std::array<CSimpleScore, kTerms> terms_;
};
