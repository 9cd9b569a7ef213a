/** @file CSimpleScore.h A score of three plain amounts: gold, prestige and piety. */
#pragma once

#include "core/CScore.h"

#include <cstddef>

class CCompositeScore;

/// Gold, prestige and piety in single precision. Operations that take a
/// CSimpleScore read its amounts directly; those that take any CScore ask its
/// getters, so a composite score counts as its total.
class CSimpleScore : public CScore {
public:
    CSimpleScore() = default;
    CSimpleScore(float goldAmount, float prestigeAmount, float pietyAmount);

    /// The amounts of any score (a composite gives its total).
    static CSimpleScore CSimpleScoreOf(const CScore& score);
    /// Each amount of the source multiplied by the factor.
    static CSimpleScore CSimpleScoreScaled(const CSimpleScore& score, float factor);
    static CSimpleScore CSimpleScoreNegated(const CSimpleScore& score);
    /// A copy of one term of a composite score; zero for a term index outside 0..8.
    static CSimpleScore CSimpleScoreTerm(const CCompositeScore& score, int term);

    void Add(const CSimpleScore& other);
    /// Each amount multiplied by the same amount of the other score.
    void MultiplyBy(const CScore& other);

    float GetGold() const override { return gold_; }
    float GetPrestige() const override { return prestige_; }
    float GetPiety() const override { return piety_; }
    bool IsZero() const override;
    CSimpleScore GetTotal() const override { return *this; }

    /// The amounts that are not 0.0, each as "%.2f %s " with the text of its name
    /// ("SCOREGOLD", "PRESTIGE", "PIETY"); an all-zero score gives an empty text.
    void Format(char* buffer, std::size_t size) const;

    /// Reads the keys gold, prestige and piety; any other key is a script error. A
    /// right side that is no number leaves the amount as it was.
    void Read(CScriptReader& reader) override;
    /// gold, prestige and piety as numbers, each only when it is not 0.0.
    CLScript* Write() override;

private:
    float gold_ = 0.0F;
    float prestige_ = 0.0F;
    float piety_ = 0.0F;
};
