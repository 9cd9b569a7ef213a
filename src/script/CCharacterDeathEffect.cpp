/** @file CCharacterDeathEffect.cpp Posting and describing a death. */
#include "script/CCharacterDeathEffect.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "realm/CCharacter.h"
#include "script/EffectTargets.h"
#include "script/EffectText.h"

// Kills the character that a stored target keyword leads to. ReadField keeps only the keyword's
// id; Execute and Describe each resolve it again with GetEffectCharacter against the scope they
// are given, and when that yields null neither does anything.
int CCharacterDeathEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id == kw_value) {
        target_ = reader.GetRhs().id;
        return 0;
    }
    return CEventEffect::ReadField(reader);
}

void CCharacterDeathEffect::Execute(const TQEventScope& scope)
{
    if (CCharacter* character = GetEffectCharacter(scope, target_)) {
        character->PostDeathEvent();
    }
}

void CCharacterDeathEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    if (const CCharacter* character = GetEffectCharacter(scope, target_)) {
        AppendEffectText(text, "EE_CHAR_DEATH", character->GetFullName().c_str());
    }
}
