/** @file CCharacterCourtOfficeEffects.cpp Posting and describing a new council member. */
#include "script/CCharacterCourtOfficeEffects.h"

#include "realm/CCharacter.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"

// Seats the scope's character in a council office and describes it, with one base class doing the
// work for every office. The subclasses add nothing but a constructor that fixes the position and
// the text key. A scope without a character does nothing and adds no text.
void CCharacterCourtOfficeEffect::Execute(const TQEventScope& scope)
{
    if (CCharacter* character = GetCharacter(scope)) {
        character->ChangeCourtPosition(position_);
    }
}

void CCharacterCourtOfficeEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    if (const CCharacter* character = GetCharacter(scope)) {
        AppendEffectText(text, textKey_, character->GetFullName().c_str());
    }
}

// Defined here and not in the header, since the position constants need the full CCharacter, which
// the header does not include.
CCharacterStewardEffect::CCharacterStewardEffect() : CCharacterCourtOfficeEffect(CCharacter::kSteward, "EE_CHAR_STEWARD")
{
}

CCharacterMarshalEffect::CCharacterMarshalEffect() : CCharacterCourtOfficeEffect(CCharacter::kMarshal, "EE_CHAR_MARSHAL")
{
}

CCharacterSpyMasterEffect::CCharacterSpyMasterEffect()
    : CCharacterCourtOfficeEffect(CCharacter::kSpymaster, "EE_CHAR_SPYMASTER")
{
}

CCharacterChaplainEffect::CCharacterChaplainEffect()
    : CCharacterCourtOfficeEffect(CCharacter::kChaplain, "EE_CHAR_CHAPLAIN")
{
}

CCharacterChanchellorEffect::CCharacterChanchellorEffect()
    : CCharacterCourtOfficeEffect(CCharacter::kChancellor, "EE_CHAR_CHANCHELLOR")
{
}
