/** @file CCharacterPeaceEffect.h The character effect "peace": peace with one of the enemies of his country's wars. */
#pragma once

#include "data/CTQID.h"
#include "script/CEventEffect.h"

#include <cstdint>

/// Makes peace between the scope character and an enemy drawn in Prepare from the
/// wars of his country: the other side of each war, filtered by "value":
/// "same_religion" takes only enemies of his religion, "not_same_religion" only those
/// of another, no value every enemy, and any other keyword none.
class CCharacterPeaceEffect : public CEventEffect {
public:
    /// "value" = the filter keyword.
    int ReadField(CScriptReader& reader) override;
    void Prepare(const TQEventScope& scope) override;
    void Execute(const TQEventScope& scope) override;
    /// The name of the enemy's country.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::uint32_t filter_ = 0;
    CTQID enemyId_;
};
