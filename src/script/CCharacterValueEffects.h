/** @file CCharacterValueEffects.h The effects that change one value of a character by an amount: skills, fertility, health, loyalty, badboy. */
#pragma once

#include "script/CFloatTokenEventEffect.h"

#include <cstdint>

/// Asks the character server (a request of the type) to change the scope character's
/// value by the amount, and describes it with the text of the key (name, amount).
class CCharacterValueEffect : public CFloatEventEffect {
public:
    CCharacterValueEffect(std::uint32_t type, const char* textKey) : type_(type), textKey_(textKey) {}

    void Execute(const TQEventScope& scope) override;
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::uint32_t type_;
    const char* textKey_;
};

/// The same for the scope's character or for the one that "for" names. A target
/// that names nobody is posted as the null id, which the character server finds no
/// one for; it is still described for no one.
class CCharacterTargetValueEffect : public CFloatTokenEventEffect {
public:
    CCharacterTargetValueEffect(std::uint32_t type, const char* textKey) : type_(type), textKey_(textKey) {}

    void Execute(const TQEventScope& scope) override;
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::uint32_t type_;
    const char* textKey_;
};

/// "diplomacy": 425, "EE_CHAR_DIPLOMACY".
class CCharacterDiplomacyEffect : public CCharacterValueEffect {
public:
    CCharacterDiplomacyEffect();
};

/// "intrigue": 426, "EE_CHAR_INTRIGUE".
class CCharacterIntrigueEffect : public CCharacterValueEffect {
public:
    CCharacterIntrigueEffect();
};

/// "stewardship": 427, "EE_CHAR_STEWARDSHIP".
class CCharacterStewardshipEffect : public CCharacterValueEffect {
public:
    CCharacterStewardshipEffect();
};

/// "fertility": 429, "EE_CHAR_FERTILITY".
class CCharacterFertilityEffect : public CCharacterValueEffect {
public:
    CCharacterFertilityEffect();
};

/// "martial": 424, "EE_CHAR_MARTIAL".
class CCharacterMartialEffect : public CCharacterTargetValueEffect {
public:
    CCharacterMartialEffect();
};

/// "health": 428, "EE_CHAR_HEALTH".
class CCharacterHealthEffect : public CCharacterTargetValueEffect {
public:
    CCharacterHealthEffect();
};

/// "loyalty": 430, "EE_CHAR_LOYALTY".
class CCharacterLoyaltyEffect : public CCharacterTargetValueEffect {
public:
    CCharacterLoyaltyEffect();
};

/// "badboy": 431, "EE_CHAR_BADBOY".
class CCharacterBadboyEffect : public CCharacterTargetValueEffect {
public:
    CCharacterBadboyEffect();
};
