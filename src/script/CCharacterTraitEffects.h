/** @file CCharacterTraitEffects.h The effects that give a character a trait or take one away. */
#pragma once

#include "script/CCharacterTraitEffect.h"

#include <cstdint>

/// Asks the character server (a request of the type) to give or take the trait, for
/// the scope's character or the one "for" names (the null id for nobody); described
/// with the text of the key (name, the trait's name).
class CCharacterTraitChangeEffect : public CCharacterTraitEffect {
public:
    CCharacterTraitChangeEffect(std::uint32_t type, const char* textKey) : type_(type), textKey_(textKey) {}

    void Execute(const TQEventScope& scope) override;
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::uint32_t type_;
    const char* textKey_;
};

/// "add_trait": 438, "EE_CHAR_GAIN_TRAIT".
class CCharacterAddTraitEffect : public CCharacterTraitChangeEffect {
public:
    CCharacterAddTraitEffect();
};

/// "remove_trait": 439, "EE_CHAR_LOSE_TRAIT".
class CCharacterRemoveTraitEffect : public CCharacterTraitChangeEffect {
public:
    CCharacterRemoveTraitEffect();
};
