/** @file CCharacterCourtOfficeEffects.h The effects that seat a character in one of his country's council offices. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>

/// The scope's character takes the office (its holder steps down), described with
/// the text of the key (name).
class CCharacterCourtOfficeEffect : public CEventEffect {
public:
    CCharacterCourtOfficeEffect(std::int32_t position, const char* textKey) : position_(position), textKey_(textKey) {}

    void Execute(const TQEventScope& scope) override;
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::int32_t position_;
    const char* textKey_;
};

/// "steward": position 3, "EE_CHAR_STEWARD".
class CCharacterStewardEffect : public CCharacterCourtOfficeEffect {
public:
    CCharacterStewardEffect();
};

/// "marshal": position 4, "EE_CHAR_MARSHAL".
class CCharacterMarshalEffect : public CCharacterCourtOfficeEffect {
public:
    CCharacterMarshalEffect();
};

/// "spymaster": position 5, "EE_CHAR_SPYMASTER".
class CCharacterSpyMasterEffect : public CCharacterCourtOfficeEffect {
public:
    CCharacterSpyMasterEffect();
};

/// "chaplain": position 6, "EE_CHAR_CHAPLAIN".
class CCharacterChaplainEffect : public CCharacterCourtOfficeEffect {
public:
    CCharacterChaplainEffect();
};

/// "chancellor": position 2, "EE_CHAR_CHANCHELLOR".
class CCharacterChanchellorEffect : public CCharacterCourtOfficeEffect {
public:
    CCharacterChanchellorEffect();
};
