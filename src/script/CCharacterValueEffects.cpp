/** @file CCharacterValueEffects.cpp Posting and describing the change of a character's value. */
#include "script/CCharacterValueEffects.h"

#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "script/EffectTargets.h"
#include "script/EffectText.h"
#include "script/ScoreEffects.h"

#include <optional>

namespace {

/// The text of the key (name, amount) for the character the change is for, when
/// there is one.
void DescribeChange(CEffectDescription& text, const TQEventScope& scope, std::uint32_t target, const char* key,
                    float amount)
{
    // Needs the character object for its full name, where the Execute methods below get by with an
    // id. With no character the text stays as it was.
    if (const CCharacter* character = GetEffectCharacter(scope, target)) {
        AppendEffectText(text, key, character->GetFullName().c_str(), amount);
    }
}

} // namespace

void CCharacterValueEffect::Execute(const TQEventScope& scope)
{
    // The constant 0 stands where the other class passes its target keyword, so this effect stays
    // with the scope's own character.
    if (const std::optional<CTQID> id = GetEffectCharacterId(scope, 0)) {
        // The amount goes out exactly as GetValue gives it, sign included; the event type alone
        // tells the receiver which value to change.
        PostCharacterAmount(type_, GetValue(), *id);
    }
}

void CCharacterValueEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    DescribeChange(text, scope, 0, textKey_, GetValue());
}

void CCharacterTargetValueEffect::Execute(const TQEventScope& scope)
{
    // An empty optional stops the request, but a null id inside it does not: the test asks whether
    // there is an id, not whether it names someone.
    if (const std::optional<CTQID> id = GetEffectCharacterId(scope, GetTarget())) {
        PostCharacterAmount(type_, GetValue(), *id);
    }
}

void CCharacterTargetValueEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    // Uses the same target as Execute, so the text and the request are about the same character.
    DescribeChange(text, scope, GetTarget(), textKey_, GetValue());
}

// Each constructor pairs an event type with its text key. The base class decides whether a target
// is read: these four act on the scope's character, the four from martial on can be aimed at
// another.
CCharacterDiplomacyEffect::CCharacterDiplomacyEffect() : CCharacterValueEffect(CTQEVT_DIPLOMACY, "EE_CHAR_DIPLOMACY") {}
CCharacterIntrigueEffect::CCharacterIntrigueEffect() : CCharacterValueEffect(CTQEVT_INTRIGUE, "EE_CHAR_INTRIGUE") {}
CCharacterStewardshipEffect::CCharacterStewardshipEffect()
    : CCharacterValueEffect(CTQEVT_STEWARDSHIP, "EE_CHAR_STEWARDSHIP")
{
}
CCharacterFertilityEffect::CCharacterFertilityEffect() : CCharacterValueEffect(CTQEVT_FERTILITY, "EE_CHAR_FERTILITY") {}
CCharacterMartialEffect::CCharacterMartialEffect() : CCharacterTargetValueEffect(CTQEVT_MARTIAL, "EE_CHAR_MARTIAL") {}
CCharacterHealthEffect::CCharacterHealthEffect() : CCharacterTargetValueEffect(CTQEVT_HEALTH, "EE_CHAR_HEALTH") {}
CCharacterLoyaltyEffect::CCharacterLoyaltyEffect() : CCharacterTargetValueEffect(CTQEVT_LOYALTY, "EE_CHAR_LOYALTY") {}
CCharacterBadboyEffect::CCharacterBadboyEffect() : CCharacterTargetValueEffect(kBadboyChangeType, "EE_CHAR_BADBOY") {}
