/** @file CCharacterSetToRealmReligionEffect.cpp Finding, posting and describing the realm's religion. */
#include "script/CCharacterSetToRealmReligionEffect.h"

#include "core/WellKnownIds.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "realm/ReligionTable.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "script/RealmRelations.h"

// Gives a character the religion of the head of his realm. Prepare finds the head and stores his
// religion, and Execute and Describe only read what it stored, so Prepare must run before them.
// kReligionOther serves as the mark for "none found" and stops both.
void CCharacterSetToRealmReligionEffect::Prepare(const TQEventScope& scope)
{
    religion_ = kReligionOther;
    const CCharacter* character = GetCharacter(scope);
    const CCharacter* head = character != nullptr ? GetRealmHead(*character) : nullptr;
    if (head != nullptr) {
        religion_ = head->GetReligion();
    }
}

void CCharacterSetToRealmReligionEffect::Execute(const TQEventScope& scope)
{
    const CCharacter* character = GetCharacter(scope);
    // Because the mark is itself a religion value, a head who holds kReligionOther counts the same
    // as no head at all, and nothing is posted.
    if (character == nullptr || religion_ == kReligionOther) {
        return;
    }
    auto* change = new CTQCharacterReligionEvent;
    change->SetType(CTQEVT_SET_CHAR_RELIGION);
    change->SetReceiver(kCharacterServerId);
    change->Set(CTQCharacterReligionEventData::religion, religion_);
    change->Set(CTQCharacterReligionEventData::character, character->GetId());
    // The event is handed over as a raw pointer that is not freed here, so its type, receiver and
    // data are all set before this call.
    QueueEventOnServer(change);
}

void CCharacterSetToRealmReligionEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    const CCharacter* character = GetCharacter(scope);
    if (character == nullptr || religion_ == kReligionOther) {
        return;
    }
    AppendEffectText(text, "EE_CHAR_SET_TO_REALM_RELIGION", character->GetFullName().c_str(),
                     character->GetPossessivePronoun(), GetReligionName(religion_));
}
