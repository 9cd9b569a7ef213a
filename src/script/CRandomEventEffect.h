/** @file CRandomEventEffect.h The effect list "random": its effects happen by a chance in percent. */
#pragma once

#include "script/CCompositeEventEffect.h"

/// A list that runs its effects when a draw of the generator falls below its
/// "chance" (percent, rounded half away from zero). It reads only "chance" and
/// "effect": a weight makes no sense inside an action, so "modifier" and "ai_chance"
/// are "unknown lhs in event file". Its description is the chance in the text of its
/// key, then its effects' texts.
class CRandomEventEffect : public CCompositeEventEffect {
public:
    /// The list's children are of the scope kind; the text key takes the chance.
    CRandomEventEffect(std::int32_t scopeKind, const char* textKey)
        : CCompositeEventEffect(scopeKind), textKey_(textKey)
    {
    }

    int ReadField(CScriptReader& reader) override;
    /// Runs the children when the rounded chance exceeds GameRand() % 100.
    void Execute(const TQEventScope& scope) override;
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    /// The chance as a whole percentage.
    std::int32_t RoundedChance() const;

    const char* textKey_;
    float chance_ = 0.0F;
};

/// "random" in a character list: "EE_RANDOM_CHARACTER".
class CRandomCharacterEffect : public CRandomEventEffect {
public:
    CRandomCharacterEffect() : CRandomEventEffect(TQEventScope::kCharacter, "EE_RANDOM_CHARACTER") {}
};

/// "random" in a province list: "EE_RANDOM_PROVINCE".
class CRandomProvinceEffect : public CRandomEventEffect {
public:
    CRandomProvinceEffect() : CRandomEventEffect(TQEventScope::kProvince, "EE_RANDOM_PROVINCE") {}
};
