/** @file CCharacterRequests.cpp What a character asks of the character server: deaths, claims, excommunication, peace. */
#include "realm/CCharacter.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CPapacy.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/TitleEvents.h"
#include "events/WarEvents.h"
#include "realm/DeathMarks.h"

// Only the server keeps the mark; on other machines this does nothing, though the death event is
// still posted.
void CCharacter::MarkDeathPosted()
{
    if (IsServer()) {
        deathPosted_ = 1;
        NoteDeathMark(this);
    }
}

void CCharacter::PostDeathEvent()
{
    MarkDeathPosted();
    auto* death = new CTQDeathEvent;
    death->SetType(CTQEVT_DEATH);
    death->SetReceiver(kCharacterServerId);
    death->Set(CTQDeathEventData::character, GetId());
    death->Set(CTQDeathEventData::date, GetCurrentDate());
    QueueEventOnServer(death);
}

// Carries only the id, without a date. The record must be a CTQIdEvent, since the character server
// reads this type as one.
void CCharacter::PostDeathInChildbirthEvent()
{
    MarkDeathPosted();
    auto* death = new CTQIdEvent;
    death->SetType(CTQEVT_DEATH_CHILDBIRTH);
    death->SetReceiver(kCharacterServerId);
    death->Set(CTQIdEventData::id, GetId());
    QueueEventOnServer(death);
}

void CCharacter::PostCreateClaimEvent(std::int32_t title)
{
    auto* claim = new CTQCreateClaimEvent;
    claim->SetType(CTQEVT_CREATECLAIM);
    claim->SetReceiver(kCharacterServerId);
    claim->Set(CTQCreateClaimEventData::character, GetId());
    claim->Set(CTQCreateClaimEventData::title, title);
    // The id is drawn when the request is made. The server drops the request if that id is already
    // taken or the title is unknown.
    claim->Set(CTQCreateClaimEventData::claim, NewDynamicId());
    QueueEventOnServer(claim);
}

// Adding and removing share one record and differ only in type. The server passes the request on
// only for a valid trait index.
void CCharacter::PostTraitEvent(std::uint32_t type, int trait)
{
    auto* event = new CTQCharacterTraitEvent;
    event->SetType(type);
    event->SetReceiver(kCharacterServerId);
    event->Set(CTQCharacterTraitEventData::trait, trait);
    event->Set(CTQCharacterTraitEventData::character, GetId());
    QueueEventOnServer(event);
}

// The trait is posted first and needs no pope; without one, nobody is charged.
void CCharacter::Excommunicate()
{
    PostTraitEvent(CTQEVT_ADD_TRAIT, CCharacter::kTraitExcommunicated);
    CPapacy* papacy = GetPapacy();
    const CCharacter* pope = papacy != nullptr ? papacy->GetPope() : nullptr;
    if (pope == nullptr) {
        return;
    }
    auto* cost = new CTQCharacterFloatEvent;
    cost->SetType(CTQEVT_PRESTIGE);
    cost->SetReceiver(kCharacterServerId);
    // The price is worked out from the excommunicated character but taken from the pope's
    // prestige: a cost of 254 is sent as -254.
    cost->Set(CTQCharacterFloatEventData::amount, -GetExcommunicationCost());
    cost->Set(CTQCharacterFloatEventData::character, pope->GetId());
    QueueEventOnServer(cost);
}

// Takes back the trait only; the prestige charged to the pope is not returned.
void CCharacter::RevokeExcommunication()
{
    PostTraitEvent(CTQEVT_REMOVE_TRAIT, CCharacter::kTraitExcommunicated);
}

// The order of the two matters: the server passes the event to the first, whose OnSetPeace looks
// for a war against the second and settles both countries.
void CCharacter::PostSetPeaceEvent(const CCharacter& other)
{
    auto* peace = new CTQSetPeaceEvent;
    peace->SetType(CTQEVT_SET_PEACE);
    peace->SetReceiver(kCharacterServerId);
    peace->Set(CTQSetPeaceEventData::first, GetId());
    peace->Set(CTQSetPeaceEventData::second, other.GetId());
    QueueEventOnServer(peace);
}
