/** @file CTQCountryDispatch.cpp The country's entry for events: the handler of each type, its requests and their answers. */
#include "countries/CTQCountry.h"

#include "countries/CRequest.h"
#include "events/CountryEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"

// Routes each event the country receives and turns the outcome into one int. An answer to a
// request goes to HandleAnswer, which looks it up among the requests this country has sent; other
// types go through the table in CallHandler. Both return an empty optional when nothing here took
// the event, and HandleUnhandled then tries it as a new request and otherwise passes it to the
// armies. A request therefore spans two countries: a copy waits in the sender's requests_ while
// the country asked handles another, and the answer later removes and deletes the waiting one.
int CTQCountry::HandleEvent(CTQEvent* event)
{
    const std::optional<int> result = event->GetType() == CTQEVT_RESPONSE ? HandleAnswer(event) : CallHandler(event);
    return result ? *result : HandleUnhandled(event);
}

// Gives back the handler's own result. An empty optional comes from the default case alone, so a
// handler that returns 0 has still taken the event, and it reaches neither the request check nor
// the armies through HandleUnhandled. A handler whose event the armies need must forward it
// itself, as TimerDay does.
std::optional<int> CTQCountry::CallHandler(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_TIMER_DAY: return TimerDay(event);
    case CTQEVT_TIMER_MONTH: return TimerMonth(event);
    case CTQEVT_TIMER_YEAR: return TimerYear(event);
    // A tick that IsDayTickLoop rejects returns 0 rather than an empty optional, so it ends here
    // and is not forwarded to the units.
    case CTQEVT_TIMER_TICK_LOOP: return IsDayTickLoop(*event) ? TimerTickLoop(event) : 0;
    case CTQEVT_UNITDELETE: return OnUnitDelete(event);
    case CTQEVT_RENAME_OBJECT: return OnRenameObject(event);
    case CTQEVT_DISBAND_UNIT: return OnDisbandUnit(event);
    case CTQEVT_GAME_STARTED: return OnGameStarted(event);
    case CTQEVT_TRANSFER_ALL_ARMIES: return OnTransferAllArmies(event);
    case CTQEVT_CREATE_ARMY: return OnCreateArmy(event);
    case CTQEVT_CREATE_DIVISION: return OnCreateDivision(event);
    case CTQEVT_ADD_DIVISION: return OnAddDivision(event);
    case CTQEVT_KILL_DIVISION: return OnKillDivision(event);
    case CTQEVT_REMOVE_DIVISION: return OnRemoveDivision(event);
    case CTQEVT_REINFORCE_DIVISION: return OnReinforceDivision(event);
    case CTQEVT_PROVCHANGECONTROL: return OnProvChangeControl(event);
    case CTQEVT_PROVCHANGEOWNER: return OnProvChangeOwner(event);
    case CTQEVT_PROVBATTLEWON: return OnProvBattleWon(event);
    case CTQEVT_PROVBATTLELOST: return OnProvBattleLost(event);
    case CTQEVT_PROVSIEGEWON: return OnProvSiegeWon(event);
    case CTQEVT_PROVSIEGELOST: return OnProvSiegeLost(event);
    case CTQEVT_DIPLOMATIC_EVENT: return OnDiplomaticEvent(event);
    case CTQEVT_CHANGE_MODIFIER: return OnChangeModifier(event);
    case CTQEVT_EXECUTE_EVENT: return OnExecuteEvent(event);
    case CTQEVT_CREATE_COUNTRY: return OnCreateCountry(event);
    case CTQEVT_SET_SEND_DATE: return OnSetSendDate(event);
    case CTQEVT_SWITCH_ALLEGIANCE: return OnSwitchAllegiance(event);
    case CTQEVT_ENABLE_GODMODE: return OnSetGodmode(1);
    case CTQEVT_DISABLE_GODMODE: return OnSetGodmode(0);
    case CTQEVT_WE_DECLARE_WAR: return OnWeDeclareWar(event);
    case CTQEVT_THEY_DECLARE_WAR: return OnTheyDeclareWar(event);
    case CTQEVT_JOIN_WAR: return OnJoinWar(event);
    case CTQEVT_EXEC_SET_ANNEXATION: return OnExecSetAnnexation(event);
    case CTQEVT_EXEC_SETUP_WAR: return OnExecSetupWar(event);
    case CTQEVT_SENDGIFT: return OnSendGift(event);
    case CTQEVT_CHANGE_BUDGET: return OnChangeBudget(event);
    case CTQEVT_CHANGE_TAG: return OnChangeTag(event);
    case CTQEVT_ADD_CORE: return OnAddCore(event);
    case CTQEVT_REMOVE_CORE: return OnRemoveCore(event);
    // Needs no handler of its own: the amount and index in the record go straight to baseValues_.
    case CTQEVT_ADD_VP: {
        const CTQVpEvent record(*event);
        baseValues_.Signal(record.Get(CTQVpData::amount), record.Get(CTQVpData::index));
        return 3;
    }
    case CTQEVT_CHECK_ECO_DATA: return OnCheckEcoData(event);
    case CTQEVT_EVENT_CHANCE: return OnEventChance(event);
    case CTQEVT_PEACE: return OnPeace(event);
    case CTQEVT_REBEL_SPAWN_RATE: return OnRebelSpawnRate(event);
    case CTQEVT_WIN_SIEGE: return OnWinSiege(event);
    case CTQEVT_SET_PROV_RELIGION: return OnSetProvReligion(event);
    case CTQEVT_SET_PROV_CULTURE: return OnSetProvCulture(event);
    case CTQEVT_ASSASSINATE: return OnAssassinate(event);
    case CTQEVT_NEW_RULER: return OnNewRuler(event);
    case CTQEVT_CREATE_RANDOM_COUSIN: return OnCreateRandomCousin(event);
    case CTQEVT_MOBILIZE_HOST: return OnMobilizeHost(event);
    case CTQEVT_MOBILIZE_PROVINCE: return OnMobilizeProvince(event);
    case CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT: return OnStartBuildingProvinceImprovement(event);
    case CTQEVT_CANCEL_BUILDING_PROVINCE_IMPROVEMENT: return OnCancelBuildingProvinceImprovement(event);
    case CTQEVT_CREATE_PROVINCE_IMPROVEMENT: return OnCreateProvinceImprovement(event);
    case CTQEVT_DESTROY_PROVINCE_IMPROVEMENT: return OnDestroyProvinceImprovement(event);
    case CTQEVT_ADD_ADVANCE: return OnAddAdvance(event);
    case CTQEVT_REMOVE_ADVANCE: return OnRemoveAdvance(event);
    case CTQEVT_CHANGE_PEASANT_NOBLES_PRIVILEGES: return OnChangePeasantNoblesPrivileges(event);
    case CTQEVT_CHANGE_BURGHER_CLERGY_PRIVILEGES: return OnChangeBurgherClergyPrivileges(event);
    case CTQEVT_INSTITUTE_LAW: return OnInstituteLaw(event);
    case CTQEVT_SET_DEVELOPMENT_FOCUS: return OnSetDevelopmentFocus(event);
    case CTQEVT_ADD_PROVINCE_EFFECT: return OnAddProvinceEffect(event);
    case CTQEVT_REMOVE_PROVINCE_EFFECT: return OnRemoveProvinceEffect(event);
    case CTQEVT_GRANTTITLE: return OnGrantTitle(event);
    case CTQEVT_GRABTITLE: return OnGrabTitle(event);
    case CTQEVT_USURPTITLE: return OnUsurpTitle(event);
    case CTQEVT_CLAIMTITLE: return OnClaimTitle(event);
    case CTQEVT_CREATEBISHOPRY: return OnCreateBishopry(event);
    // Nothing is done, but the case must stay: without it the event would fall to the default and
    // on to HandleUnhandled.
    case CTQEVT_REQUEST_CHARACTER_TRANSFER: return 3;
    case CTQEVT_START_CRUSADES: return OnStartCrusades(event);
    case CTQEVT_CRUSADES_LOST: return OnCrusadesLost();
    case CTQEVT_CRUSADES_WON: return OnCrusadesWon();
    case CTQEVT_SET_WILLINHERIT:
        willInherit_ = 1;
        return 3;
    default: return std::nullopt;
    }
}

// Matches an answer to the waiting request by id and consumes that request, so a second answer
// with the same id finds it gone. With no match the result is empty and the answer is treated like
// any other unhandled event.
std::optional<int> CTQCountry::HandleAnswer(CTQEvent* event)
{
    const CTQResponseEvent record(*event);
    const CTQID id = record.Get(CTQResponseEventData::request);
    // Two requests may share an id; the answer is the later one's.
    CList<CRequest*>::Position answered;
    // The loop runs to the end on purpose, since each match replaces the one before. Nodes marked
    // deleted still hang in the list and have to be skipped.
    for (auto* node = requests_.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0 && node->data->GetId() == id) {
            answered = CList<CRequest*>::Position(node);
        }
    }
    if (!answered) {
        return std::nullopt;
    }
    // The pointer is taken before the node leaves the list, because the request outlives its node
    // and is still needed below.
    CRequest* request = answered.node->data;
    // Unlinking comes before the response is handled, so code reached from HandleResponse no
    // longer finds this request in requests_.
    requests_.RemoveNode(answered);
    // The receiver may be gone by now: the answer then changes nothing.
    const int result = request->IsValid() ? HandleResponse(request, record.Get(CTQResponseEventData::answer)) : 0;
    // Runs for a request that is no longer valid too; since the list has let go of it, this is the
    // only place that frees it.
    delete request;
    return result;
}

// Last stop for an event without a handler. A null from CreateFromEvent means the event is not a
// request, and only then do the armies get it.
int CTQCountry::HandleUnhandled(CTQEvent* event)
{
    if (CRequest* pending = CRequest::CreateFromEvent(*event)) {
        // The sender keeps a copy of its own until the answer comes; the country asked
        // gets a second, which it may keep or drop without touching the sender's.
        pending->GetFromCountry()->GetRequests().AddTail(pending);
        // The second call builds a separate object, and HandleRequest becomes its owner. Passing
        // on pending instead would let HandleRequest delete an object still listed with the
        // sender.
        return HandleRequest(CRequest::CreateFromEvent(*event));
    }
    // Whatever the armies answer, the event goes on to the next receiver.
    ForwardEventToUnits(event);
    // The result of the forwarding is dropped deliberately. CTQEVT_REFRESHWINDOWS, which has no
    // case in CallHandler, can get this far, but ForwardEventToUnits holds it back from the units.
    return 0;
}

// Takes ownership of the copy and drops it without posting an answer. The sender's own copy is
// untouched and goes on waiting in its list.
int CTQCountry::HandleRequest(CRequest* request)
{
    delete request;
    return 3;
}

// Lets the request carry out the effect of the answer. It must not delete the request, because
// HandleAnswer does so right after this returns, and it is called only for a request that is still
// valid.
int CTQCountry::HandleResponse(CRequest* request, std::int32_t answer)
{
    request->OnAnswer(answer);
    return 3;
}

// Serves both godmode events: CallHandler passes 1 to enable and 0 to disable, so the event itself
// is not needed.
int CTQCountry::OnSetGodmode(std::uint32_t on)
{
    godmode_ = on;
    return 0;
}
