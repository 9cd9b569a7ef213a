/** @file CTQCountryCommands.cpp The country's commands: each builds one game event, addresses it and posts it. */
#include "countries/CTQCountry.h"

#include "core/CDate.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "events/CharacterEvents.h"
#include "events/ClockEvents.h"
#include "events/CountryEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/DivisionEvents.h"
#include "events/EconomyEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/ProvinceEvents.h"
#include "events/TitleEvents.h"
#include "events/UnitEvents.h"
#include "events/WarEvents.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQUnit.h"
#include "realm/CAdvanceTuple.h"
#include "realm/CAdvanceType.h"
#include "realm/CAdvanceTypeGroup.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "world/CProvince.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"

#include <memory>

namespace {

/// How long a player waits before he may send again.
constexpr int kSendDelayDays = 7;

/// A realm command of a province and a type's index, for the realm-command server.
void QueueProvinceIndexCommand(std::uint32_t type, const CProvince& province, std::int32_t index)
{
    using D = CTQIntIntEventData;
    // The event has one owner at a time: the smart pointer holds it until release() hands it to
    // the queue, so the fields must be set before that call and the event left alone after it.
    auto event = MakeEvent<CTQIntIntEvent>(type, kRealmRequestId);
    // The payload doesn't say what kind of index it carries. Effect 3, advance 3 and improvement 3
    // for province 40 all travel as (40, 3), and the event type alone tells them apart, so a
    // caller must pair the type with an index from the matching table.
    event->Set(D::first, province.GetProvinceId());
    event->Set(D::second, index);
    QueueEventOnServer(event.release());
}

/// A change of an estate pair's privileges in a province, for the realm-command server.
void QueuePrivilegesCommand(std::uint32_t type, const CProvince& province, float amount)
{
    using D = CTQIntFloatEventData;
    auto event = MakeEvent<CTQIntFloatEvent>(type, kRealmRequestId);
    event->Set(D::index, province.GetProvinceId());
    // The amount goes out as given, sign included; no range is applied here.
    event->Set(D::amount, amount);
    QueueEventOnServer(event.release());
}

/// A realm command of a value and the country, for the realm-command server.
void QueueCountryValueCommand(std::uint32_t type, std::int32_t value, std::int32_t country)
{
    using D = CTQIntCountryEventData;
    auto event = MakeEvent<CTQIntCountryEvent>(type, kRealmRequestId);
    event->Set(D::value, value);
    // The event is addressed to the realm server and not to the country, so the country has to
    // travel in the payload.
    event->Set(D::country, country);
    QueueEventOnServer(event.release());
}

// Lets an event name a character who may be absent: a null pointer becomes kNullId, so callers
// needn't test for a missing ruler or leader first.
CTQID IdOf(const CCharacter* character)
{
    return character != nullptr ? character->GetId() : kNullId;
}

} // namespace

// The actor is this country's ruler at the time of the call. A country without one still posts,
// with kNullId as the actor. The event is queued and the caller gets no result back.
void CTQCountry::PostAssassinateEvent(const CCharacter& target)
{
    // The character server draws success and exposure and readdresses the event to the
    // plotter's country; these two are placeholders.
    using D = CTQAssassinateEventData;
    auto event = MakeEvent<CTQAssassinateEvent>(CTQEVT_ASSASSINATE, kCharacterServerId);
    event->Set(D::actor, IdOf(ruler_));
    event->Set(D::target, target.GetId());
    event->Set(D::flag1, 1);
    event->Set(D::flag2, 0);
    QueueEventOnServer(event.release());
}

// The effect is named by its type's index, so adding and removing send the same pair of numbers
// under different event types.
void CTQCountry::PostAddProvinceEffectEvent(const CProvince& province, const CProvinceEffectType& effect)
{
    QueueProvinceIndexCommand(CTQEVT_ADD_PROVINCE_EFFECT, province, effect.GetIndex());
}

void CTQCountry::PostRemoveProvinceEffectEvent(const CProvince& province, const CProvinceEffectType& effect)
{
    QueueProvinceIndexCommand(CTQEVT_REMOVE_PROVINCE_EFFECT, province, effect.GetIndex());
}

void CTQCountry::PostAddAdvanceEvent(const CProvince& province, const CAdvanceType& advance)
{
    QueueProvinceIndexCommand(CTQEVT_ADD_ADVANCE, province, advance.GetIndex());
}

void CTQCountry::PostRemoveAdvanceEvent(const CProvince& province, const CAdvanceType& advance)
{
    QueueProvinceIndexCommand(CTQEVT_REMOVE_ADVANCE, province, advance.GetIndex());
}

// Creating and starting to build carry the same payload; the event type is the sole difference, so
// the two must not be swapped.
void CTQCountry::PostCreateProvinceImprovementEvent(const CProvince& province, const CProvinceImprovementType& type)
{
    QueueProvinceIndexCommand(CTQEVT_CREATE_PROVINCE_IMPROVEMENT, province, type.GetIndex());
}

void CTQCountry::PostDestroyProvinceImprovementEvent(const CProvince& province, const CProvinceImprovementType& type)
{
    QueueProvinceIndexCommand(CTQEVT_DESTROY_PROVINCE_IMPROVEMENT, province, type.GetIndex());
}

void CTQCountry::PostStartBuildingProvinceImprovementEvent(const CProvince& province,
                                                           const CProvinceImprovementType& type)
{
    QueueProvinceIndexCommand(CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT, province, type.GetIndex());
}

// No improvement type is sent, unlike the start command: the province alone identifies the work to
// cancel. That is why this doesn't go through QueueProvinceIndexCommand.
void CTQCountry::PostCancelBuildingProvinceImprovementEvent(const CProvince& province)
{
    auto event = MakeEvent<CTQIntEvent>(CTQEVT_CANCEL_BUILDING_PROVINCE_IMPROVEMENT, kRealmRequestId);
    event->Set(CTQIntData::value, province.GetProvinceId());
    QueueEventOnServer(event.release());
}

// Here the new value is one field and the province another named one, so the first/second order of
// the index commands doesn't apply. The religion number isn't checked before it is sent.
void CTQCountry::PostSetProvReligionEvent(const CProvince& province, std::int32_t religion)
{
    using D = CTQProvinceReligionEventData;
    auto event = MakeEvent<CTQProvinceReligionEvent>(CTQEVT_SET_PROV_RELIGION, kRealmRequestId);
    event->Set(D::value, religion);
    event->Set(D::province, province.GetProvinceId());
    QueueEventOnServer(event.release());
}

void CTQCountry::PostSetProvCultureEvent(const CProvince& province, std::int32_t culture)
{
    using D = CTQProvinceCultureEventData;
    auto event = MakeEvent<CTQProvinceCultureEvent>(CTQEVT_SET_PROV_CULTURE, kRealmRequestId);
    event->Set(D::value, culture);
    event->Set(D::province, province.GetProvinceId());
    QueueEventOnServer(event.release());
}

// One amount covers both estates of the pair; there is no way to send a separate figure for each.
void CTQCountry::PostChangePeasantNoblesPrivilegesEvent(const CProvince& province, float amount)
{
    QueuePrivilegesCommand(CTQEVT_CHANGE_PEASANT_NOBLES_PRIVILEGES, province, amount);
}

void CTQCountry::PostChangeBurgherClergyPrivilegesEvent(const CProvince& province, float amount)
{
    QueuePrivilegesCommand(CTQEVT_CHANGE_BURGHER_CLERGY_PRIVILEGES, province, amount);
}

// The country number is filled in from this object, so a caller can institute a law only for the
// country it calls this on.
void CTQCountry::PostInstituteLawEvent(std::int32_t law)
{
    QueueCountryValueCommand(CTQEVT_INSTITUTE_LAW, law, GetId().number);
}

void CTQCountry::PostSetDevelopmentFocusEvent(const CAdvanceTypeGroup& group)
{
    QueueCountryValueCommand(CTQEVT_SET_DEVELOPMENT_FOCUS, group.GetId(), GetId().number);
}

// All six rates travel as one array. To change one of them, a caller must pass the other five as
// well. Neither their range nor their sum is checked here.
void CTQCountry::PostChangeBudgetEvent(const std::array<float, 6>& rates)
{
    using D = CTQBudgetPercentageEventData;
    auto event = MakeEvent<CTQBudgetPercentageEvent>(CTQEVT_CHANGE_BUDGET, kRealmRequestId);
    event->Set(D::country, GetId().number);
    event->Set(D::shares, rates);
    QueueEventOnServer(event.release());
}

// Addressed to the country itself and processed at once, locally and over the net, where the realm
// commands above are queued for the server. The caller therefore gets the processing result.
int CTQCountry::PostMobilizeProvinceEvent(std::int32_t provinceId, std::int32_t mode)
{
    using D = CTQIntIntEventData;
    auto event = MakeEvent<CTQIntIntEvent>(CTQEVT_MOBILIZE_PROVINCE, GetId());
    event->Set(D::first, provinceId);
    event->Set(D::second, mode);
    return ProcessEventLocalAndNet(event.release());
}

// Shared by the title commands. What first and second mean depends on the type: character then
// title for granting, grabbing, usurping and claiming, but title then character for a bishopric.
// Both are CTQID, so the compiler won't catch a swapped pair.
void CTQCountry::PostTitleCommand(std::uint32_t type, CTQID first, CTQID second)
{
    using D = CTQCountryTwoIdEventData;
    auto event = MakeEvent<CTQCountryTwoIdEvent>(type, kRequestQueueId);
    event->Set(D::country, GetId().number);
    event->Set(D::first, first);
    event->Set(D::second, second);
    QueueEventOnServer(event.release());
}

void CTQCountry::PostGrantTitleEvent(const CCharacter& character, const CTitle& title)
{
    PostTitleCommand(CTQEVT_GRANTTITLE, character.GetId(), title.GetId());
}

void CTQCountry::PostGrabTitleEvent(const CCharacter& character, const CTitle& title)
{
    PostTitleCommand(CTQEVT_GRABTITLE, character.GetId(), title.GetId());
}

void CTQCountry::PostUsurpTitleEvent(const CCharacter& character, const CTitle& title)
{
    PostTitleCommand(CTQEVT_USURPTITLE, character.GetId(), title.GetId());
}

void CTQCountry::PostClaimTitleEvent(const CCharacter& character, const CTitle& title)
{
    PostTitleCommand(CTQEVT_CLAIMTITLE, character.GetId(), title.GetId());
}

void CTQCountry::PostCreateBishopryEvent(const CTitle& title, const CCharacter& bishop)
{
    // The title goes first here, the reverse of the four commands above; the parameter order
    // follows the payload.
    PostTitleCommand(CTQEVT_CREATEBISHOPRY, title.GetId(), bishop.GetId());
}

int CTQCountry::PostReqSetupWarEvent(std::int32_t target, bool defendVassal, bool joinAlly)
{
    // A target that IsId accepts ends the call before an event is made, and the caller sees 0.
    if (IsId(target)) {
        return 0;
    }
    // The host draws the war's id; the request carries none.
    using D = CTQWarEventData;
    auto event = MakeEvent<CTQWarEvent>(CTQEVT_REQ_SETUP_WAR, kRequestQueueId);
    event->Set(D::war, kNullId);
    event->Set(D::country, GetId().number);
    event->Set(D::target, target);
    // The two flags are independent. Defending a vassal without joining an ally sends 1 and 0; a
    // plain declaration sends 0 and 0.
    event->Set(D::flag1, defendVassal ? 1U : 0U);
    event->Set(D::flag2, joinAlly ? 1U : 0U);
    return ProcessEventOnServer(event.release());
}

// The vassal is the event's country and this liege is the other one, the reverse of the war
// request, where the country field holds the sender.
int CTQCountry::PostLiberateVassalEvent(std::int32_t vassal, std::uint32_t value)
{
    using D = CTQTwoCountryEventData;
    auto event = MakeEvent<CTQTwoCountryEvent>(CTQEVT_LIBERATE_VASSAL, kRequestQueueId);
    event->Set(D::country, vassal);
    event->Set(D::other, GetId().number);
    event->Set(D::flag, value);
    return ProcessEventOnServer(event.release());
}

// Sends the whole country id in second, not just its number as the title commands do. ruler_ isn't
// changed here; that is left to the event's processing.
int CTQCountry::PostNewRulerEvent(const CCharacter& ruler)
{
    using D = CTQNewRulerEventData;
    auto event = MakeEvent<CTQNewRulerEvent>(CTQEVT_NEW_RULER, kCharacterServerId);
    event->Set(D::first, ruler.GetId());
    event->Set(D::second, GetId());
    return ProcessEventOnServer(event.release());
}

// Returns null when no object is registered under the new id, or when it isn't a CCharacter, so
// the caller must test the result.
CCharacter* CTQCountry::PostCreateRandomCousinEvent()
{
    // Processed at once, so the cousin exists, if the server made him, on return.
    using D = CTQCreateRandomCousinEventData;
    // The id is drawn before the event is made because it is the only link to the cousin: it goes
    // out in the event and is then used to look him up.
    const CTQID cousin = NewDynamicId();
    auto event = MakeEvent<CTQCreateRandomCousinEvent>(CTQEVT_CREATE_RANDOM_COUSIN, kCharacterServerId);
    event->Set(D::first, cousin);
    event->Set(D::second, GetId());
    // The random number is drawn once here and carried along, so whoever handles the event works
    // from the same value and needn't draw another.
    event->Set(D::value, GameRand());
    ProcessEventLocalAndNet(event.release());
    return dynamic_cast<CCharacter*>(FindIdentity(cousin));
}

// The caller chooses the army's id and so knows it before the event is processed. A second id is
// drawn here on each call, so two calls never send the same event even with equal arguments.
int CTQCountry::PostCreateArmyEvent(CTQID army, std::int32_t provinceId)
{
    using D = CTQBuildArmyEventData;
    auto event = MakeEvent<CTQBuildArmyEvent>(CTQEVT_CREATE_ARMY, GetId());
    event->Set(D::value, provinceId);
    event->Set(D::first, kNullId); // no computer agent
    event->Set(D::today, GetCurrentDate());
    event->Set(D::unit, army);
    event->Set(D::second, NewDynamicId());
    event->Set(D::third, kNullId);
    return ProcessEventLocalAndNet(event.release());
}

// The caller supplies the division's id here too. A null leader is allowed and goes out as
// kNullId. The three words fill flag1 to flag3 in order, with no check on their content.
int CTQCountry::PostCreateDivisionEvent(CTQID division, std::int32_t provinceId, const CCharacter* leader,
                                        std::int32_t culture, const CAdvanceTuple& advances,
                                        const CMilitaryComposition& troops, const std::array<std::uint32_t, 3>& words)
{
    using D = CTQDivisionEventData;
    auto event = MakeEvent<CTQDivisionEvent>(CTQEVT_CREATE_DIVISION, GetId());
    event->Set(D::division, division);
    // The field is unsigned, so a negative province number would wrap: -1 is sent as 4294967295.
    event->Set(D::value, static_cast<std::uint32_t>(provinceId));
    event->Set(D::second, IdOf(leader));
    event->Set(D::value1, culture);
    event->Set(D::advances, advances.GetWords());
    event->Set(D::troops, troops.GetValues());
    event->Set(D::flag1, words[0]);
    event->Set(D::flag2, words[1]);
    event->Set(D::flag3, words[2]);
    event->Set(D::value2, 0);
    return ProcessEventLocalAndNet(event.release());
}

// A null division is accepted and sent as kNullId, while the army is still named.
int CTQCountry::PostAddDivisionEvent(CTQID army, const CDivision* division)
{
    using D = CTQAddDivisionEventData;
    auto event = MakeEvent<CTQAddDivisionEvent>(CTQEVT_ADD_DIVISION, GetId());
    event->Set(D::unit, army);
    event->Set(D::division, division != nullptr ? division->GetId() : kNullId);
    event->Set(D::value, 0);
    return ProcessEventLocalAndNet(event.release());
}

int CTQCountry::PostAddDivisionEventToUnit(const CTQUnit& unit, const CDivision* division)
{
    return PostAddDivisionEvent(unit.GetId(), division);
}

// Uses the same record as adding, but the unit field holds the division's own id and not an
// army's, so a handler must not read an army from it.
int CTQCountry::PostRemoveDivisionEvent(const CDivision& division)
{
    using D = CTQAddDivisionEventData;
    auto event = MakeEvent<CTQAddDivisionEvent>(CTQEVT_REMOVE_DIVISION, GetId());
    event->Set(D::unit, division.GetId());
    event->Set(D::division, division.GetId());
    event->Set(D::value, 0);
    return ProcessEventLocalAndNet(event.release());
}

// The division must not be null: it is dereferenced without a test, unlike in
// PostAddDivisionEvent. The processing result is dropped.
void CTQCountry::PostKillDivisionEvent(CDivision* division, std::int32_t first, std::int32_t second)
{
    using D = CTQKillDivisionEventData;
    auto event = MakeEvent<CTQKillDivisionEvent>(CTQEVT_KILL_DIVISION, GetId());
    event->Set(D::division, division->GetId());
    // A cast to the unsigned field keeps the bits, so a handler that casts back gets the signed
    // value again.
    event->Set(D::flag1, static_cast<std::uint32_t>(first));
    event->Set(D::flag2, static_cast<std::uint32_t>(second));
    event->Set(D::value, 0);
    ProcessEventLocalAndNet(event.release());
}

void CTQCountry::SendExpedition(CTQUnit*, std::uint32_t)
{
}

// A request to the host channels, queued and not processed on the spot, so the caller can't learn
// the outcome from this call.
void CTQCountry::PostRequestDisbandUnitEvent(const CTQUnit& unit)
{
    using D = CTQUnitEventData;
    auto event = MakeEvent<CTQUnitEvent>(CTQEVT_REQUEST_DISBAND_UNIT, kAllHostChannelsId);
    event->Set(D::unit, unit.GetId());
    event->Set(D::flag, 1);
    QueueEventLocalAndNet(event.release());
}

// Merges the whole list into its first unit, with one request for each other entry. For the list
// A, B, null, A, C it sends B into A and then C into A, and returns the result of C's request.
int CTQCountry::PostUnitMergeEvents(const CList<CTQUnit*>& units)
{
    const CList<CTQUnit*>::Node* first = units.GetHead();
    // A null first entry stops everything, even when later entries are valid, because there is no
    // unit to merge into.
    if (first == nullptr || first->data == nullptr) {
        return 0;
    }
    const CTQID into = first->data->GetId();
    int result = 0;
    // The link to the next node is read after the request has been processed, so the list passed
    // in must keep its current node while the loop runs.
    for (const CList<CTQUnit*>::Node* node = first->next; node != nullptr; node = node->next) {
        // Skips gaps and repeats of the first unit, which would otherwise be merged into itself.
        // Another unit listed twice still gets two requests.
        if (node->data == nullptr || node->data == first->data) {
            continue;
        }
        using D = CTQUnitMergeEventData;
        auto event = MakeEvent<CTQUnitMergeEvent>(CTQEVT_REQUEST_MERGE, kAllHostChannelsId);
        event->Set(D::into, into);
        event->Set(D::unit, node->data->GetId());
        result = ProcessEventOnServer(event.release());
    }
    // Only the last request's result survives; a list of one unit gives 0.
    return result;
}

// On and off are two event types without a payload, so sending the same state twice is not
// filtered here.
int CTQCountry::PostSetGodmodeEvent(bool on)
{
    auto event = MakeEvent<CTQGenericEvent>(on ? CTQEVT_ENABLE_GODMODE : CTQEVT_DISABLE_GODMODE, GetId());
    return ProcessEventLocalAndNet(event.release());
}

void CTQCountry::PostRefreshWindowsEvent()
{
    QueueEvent(MakeEvent<CTQGenericEvent>(CTQEVT_REFRESHWINDOWS, kSystemId).release());
}

// Takes over the event passed in: it is handed on as a raw pointer, so the caller must not use or
// delete it afterwards. The date goes out first and its result is dropped; the return value
// belongs to the caller's event.
int CTQCountry::PostSetSendDateEvent(CTQEvent* event, std::uint32_t value)
{
    using D = CTQSetAllowedToSendDateEventData;
    CDate until = GetCurrentDate();
    // Moves the local date forward in place: an event sent on the 10th sets the limit to the 17th.
    until.AddDays(kSendDelayDays);
    auto date = MakeEvent<CTQSetAllowedToSendDateEvent>(CTQEVT_SET_SEND_DATE, GetId());
    date->Set(D::value, value);
    date->Set(D::date, until);
    ProcessEventLocalAndNet(date.release());
    return ProcessEventLocalAndNet(event);
}

// Builds a new event and only reads the offer, which stays with the caller. The roles turn round:
// this country becomes the sender and the offering country moves to value2.
int CTQCountry::PostTradeAnswer(const CTQDiplomaticEvent& offer, std::int32_t answer)
{
    // The offer's lists and its last two words travel back unchanged; the offering
    // country is the offer's first country field.
    using D = CTQDiplomaticEventData;
    auto event = MakeEvent<CTQDiplomaticEvent>(CTQEVT_DIPLOMATIC_EVENT, kRequestQueueId);
    event->Set(D::action, D::kTradeAnswerAction);
    event->Set(D::value1, answer);
    event->Set(D::country, GetId().number);
    event->Set(D::value2, static_cast<std::uint32_t>(offer.Get(D::country)));
    event->Set(D::columns, offer.Get(D::columns));
    event->Set(D::end1, offer.Get(D::end1));
    event->Set(D::end2, offer.Get(D::end2));
    return ProcessEventOnServer(event.release());
}

// Differs from declining only in the answer code, so any change to the reply's layout belongs in
// PostTradeAnswer.
int CTQCountry::PostAcceptTradeEvent(const CTQDiplomaticEvent& offer)
{
    return PostTradeAnswer(offer, CTQDiplomaticEventData::kTradeAccepted);
}

int CTQCountry::PostDeclineTradeEvent(const CTQDiplomaticEvent& offer)
{
    return PostTradeAnswer(offer, CTQDiplomaticEventData::kTradeDeclined);
}
