/** @file CCharacterWarEffect.h The character effect "declare_war": his country asks to go to war with the country of the target. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>

/// The country of the scope character asks the host to set up a war against the
/// country of the target "value" (the scope character himself when none is given,
/// which the request refuses as a war on his own country).
class CCharacterWarEffect : public CEventEffect {
public:
    /// "value" = target keyword.
    int ReadField(CScriptReader& reader) override;
    void Execute(const TQEventScope& scope) override;
    /// The target's full name and his country's name.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::uint32_t target_ = 0;
};
