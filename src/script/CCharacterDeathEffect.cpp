/** @file CCharacterDeathEffect.cpp Posting and describing a death. */
#include "script/CCharacterDeathEffect.h"

#include "realm/CCharacter.h"
#include "script/EffectTargets.h"
#include "script/EffectText.h"

void CCharacterDeathEffect::Execute(const TQEventScope& scope)
{
    if (CCharacter* character = GetEffectCharacter(scope, GetTarget())) {
        character->PostDeathEvent();
    }
}

void CCharacterDeathEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    if (const CCharacter* character = GetEffectCharacter(scope, GetTarget())) {
        AppendEffectText(text, "EE_CHAR_DEATH", character->GetFullName().c_str());
    }
}
