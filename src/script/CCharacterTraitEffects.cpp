/** @file CCharacterTraitEffects.cpp Posting and describing a trait gained or lost. */
#include "script/CCharacterTraitEffects.h"

#include "core/WellKnownIds.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "realm/CTraitType.h"
#include "realm/TraitTable.h"
#include "script/EffectTargets.h"
#include "script/EffectText.h"

#include <optional>

// Turns a trait change into a request event for the server and into a line of text for the player.
// The constructors at the end only choose the event type and the text key; all the work is in the
// shared base. Execute goes by the character's id alone, while Describe needs the character and
// trait objects themselves.
void CCharacterTraitChangeEffect::Execute(const TQEventScope& scope)
{
    const std::optional<CTQID> id = GetEffectCharacterId(scope, GetTarget());
    if (!id) {
        return;
    }
    auto* change = new CTQCharacterTraitEvent;
    change->SetType(type_);
    change->SetReceiver(kCharacterServerId);
    change->Set(CTQCharacterTraitEventData::trait, GetValue());
    change->Set(CTQCharacterTraitEventData::character, *id);
    // Nothing here deletes the event: the pointer passes to the queue and must not be used after
    // this line.
    QueueEventOnServer(change);
}

void CCharacterTraitChangeEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    const CCharacter* character = GetEffectCharacter(scope, GetTarget());
    const CTraitType* trait = GetTraitType(GetValue());
    // The text takes both names, so a value that matches no trait adds nothing.
    if (character != nullptr && trait != nullptr) {
        AppendEffectText(text, textKey_, character->GetFullName().c_str(), trait->GetName());
    }
}

CCharacterAddTraitEffect::CCharacterAddTraitEffect() : CCharacterTraitChangeEffect(CTQEVT_ADD_TRAIT, "EE_CHAR_GAIN_TRAIT")
{
}

CCharacterRemoveTraitEffect::CCharacterRemoveTraitEffect()
    : CCharacterTraitChangeEffect(CTQEVT_REMOVE_TRAIT, "EE_CHAR_LOSE_TRAIT")
{
}
