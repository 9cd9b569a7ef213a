/** @file CCharacterCourtierDefectEffect.h The effect that sends a character to another country's court. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>

/// "courtier_defect": the scope's character moves to the country of the one the
/// target names, or, for the target "none", to the country in the "NONE" slot.
class CCharacterCourtierDefectEffect : public CEventEffect {
public:
    /// "value" = target keyword, or "for" = target keyword: the same field.
    int ReadField(CScriptReader& reader) override;
    /// 157 to the character, here and on every machine; nothing without a country to go to.
    void Execute(const TQEventScope& scope) override;
    /// "EE_CHAR_COURTIER_DEFECT" (name, the country's name), for a target who has a country.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::uint32_t target_ = 0;
};
