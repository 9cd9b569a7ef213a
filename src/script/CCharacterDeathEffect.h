/** @file CCharacterDeathEffect.h The effect that kills a character. */
#pragma once

#include "script/CTargetEventEffect.h"

/// "death": the scope's character, or the one "value" names, dies today.
class CCharacterDeathEffect : public CTargetEventEffect {
public:
    void Execute(const TQEventScope& scope) override;
    /// "EE_CHAR_DEATH" (name).
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;
};
