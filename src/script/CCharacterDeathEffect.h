/** @file CCharacterDeathEffect.h The effect that kills a character. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>

/// "death": the scope's character, or the one "value" names, dies today.
class CCharacterDeathEffect : public CEventEffect {
public:
    /// "value" = target keyword; a plain word is taken too and names nobody.
    int ReadField(CScriptReader& reader) override;
    void Execute(const TQEventScope& scope) override;
    /// "EE_CHAR_DEATH" (name).
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::uint32_t target_ = 0;
};
