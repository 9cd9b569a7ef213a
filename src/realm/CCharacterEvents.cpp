/** @file CCharacterEvents.cpp The character's event dispatch and the handlers that are his own so far. */
#include "realm/CCharacter.h"

#include "countries/CountryTable.h"
#include "events/CTQEvent.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "events/TitleEvents.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"

int CCharacter::HandleEvent(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_TIMER_DAY:
        return TimerDay(event);
    case CTQEVT_CHANGE_COURT_POS:
        return OnChangeCourtPosition(CTQChangeCourtPosEvent(*event).Get(CTQChangeCourtPosEventData::position));
    case CTQEVT_CHANGE_COUNTRY: {
        // The index comes from the event, from another machine perhaps: a slot outside
        // the table names no country, as an empty one does.
        CTQCountry* country = GetCountryAt(CTQCountryEvent(*event).Get(CTQCountryEventData::country));
        if (country != nullptr) {
            SetCountry(country);
        }
        return 0;
    }
    case CTQEVT_PRESTIGE:
    case CTQEVT_MARTIAL:
    case CTQEVT_DIPLOMACY:
    case CTQEVT_INTRIGUE:
    case CTQEVT_STEWARDSHIP:
    case CTQEVT_HEALTH:
    case CTQEVT_FERTILITY:
    case CTQEVT_LOYALTY:
    case kBadboyChangeType:
    case CTQEVT_PIETY:
    case CTQEVT_GOLD:
        return OnScoreChange(event);
    case CTQEVT_IMPREGNATION:
        return OnImpregnation(event);
    case CTQEVT_BIRTH:
        return OnBirth(event);
    case CTQEVT_DEATH:
        return OnDeath(event);
    case CTQEVT_INDEPENDENCE:
        return OnIndependence();
    case CTQEVT_SET_CHAR_RELIGION:
        return OnSetReligion(event);
    case CTQEVT_ADD_TRAIT:
        return OnAddTrait(event);
    case CTQEVT_REMOVE_TRAIT:
        return OnRemoveTrait(event);
    case CTQEVT_INHERIT:
        return OnInherit(event);
    case CTQEVT_CHARACTER_CREATION:
        return OnCharacterCreation(event);
    case CTQEVT_CREATECLAIM:
        return OnCreateClaim(event);
    case CTQEVT_MISSCARRIGE:
        return OnMiscarriage();
    case CTQEVT_DEATH_CHILDBIRTH:
        return OnDeathInChildbirth();
    case CTQEVT_SET_PEACE:
        return OnSetPeace(event);
    default:
        return 0;
    }
}

int CCharacter::OnCreateClaim(CTQEvent* event)
{
    using D = CTQCreateClaimEventData;
    const CTQCreateClaimEvent record(*event);
    // The title index comes from another machine: one outside the table names nothing.
    const std::int32_t index = record.Get(D::value);
    const CTitle* title = LookupTitle(index);
    if (title == nullptr || HasClaimOn(*title)) {
        return 0;
    }
    auto* claim = new CClaim(static_cast<std::uint32_t>(index), GetId());
    claim->SetId(record.Get(D::title));
    claim->Register();
    return 0;
}

int CCharacter::OnSetReligion(CTQEvent* event)
{
    religion_ = CTQCharacterReligionEvent(*event).Get(CTQCharacterReligionEventData::religion);
    return 0;
}

int CCharacter::OnIndependence()
{
    SetLiege(nullptr);
    return 0;
}

int CCharacter::OnChangeCourtPosition(std::int32_t position)
{
    courtPosition_ = position;
    return 0;
}

// The handlers that the daily update, the births, deaths, inheritance, claims, traits,
// scores and peace fill in when they arrive.
int CCharacter::TimerDay(CTQEvent*) { return 0; }
int CCharacter::OnImpregnation(CTQEvent*) { return 0; }
int CCharacter::OnBirth(CTQEvent*) { return 0; }
int CCharacter::OnCharacterCreation(CTQEvent*) { return 0; }
int CCharacter::OnDeath(CTQEvent*) { return 0; }
int CCharacter::OnInherit(CTQEvent*) { return 0; }
int CCharacter::OnScoreChange(CTQEvent*) { return 0; }
int CCharacter::OnAddTrait(CTQEvent*) { return 0; }
int CCharacter::OnRemoveTrait(CTQEvent*) { return 0; }
int CCharacter::OnDeathInChildbirth() { return 0; }
int CCharacter::OnMiscarriage() { return 0; }
int CCharacter::OnSetPeace(CTQEvent*) { return 0; }
