/** @file CCharacterSetToRealmReligionEffect.h The effect that gives a character the religion of his realm's head. */
#pragma once

#include "realm/ReligionTable.h"
#include "script/CEventEffect.h"

#include <cstdint>

/// "set_to_realm_religion": the scope's character takes the religion of his liege's
/// liege, or of his liege when that one has none; without a liege, that of the
/// ruler of his country's top liege (himself, when he rules it). Found in Prepare.
class CCharacterSetToRealmReligionEffect : public CEventEffect {
public:
    void Prepare(const TQEventScope& scope) override;
    /// 435 to the character server, unless no religion was found.
    void Execute(const TQEventScope& scope) override;
    /// "EE_CHAR_SET_TO_REALM_RELIGION" (name, his possessive pronoun, the religion).
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::int32_t religion_ = kReligionOther; ///< none found
};
