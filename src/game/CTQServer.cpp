/** @file CTQServer.cpp The host event handler: routing by channel and the answers to merge, disband, cancel and split requests. */
#include "game/CTQServer.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "events/ConstructionEvents.h"
#include "events/EventOrigin.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/UnitEvents.h"
#include "game/ChannelTable.h"
#include "military/CDivision.h"
#include "military/CTQConstruction.h"
#include "military/CTQUnit.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace {

/// The result that stops a merge of an army its country is already removing.
constexpr int kRefusedWhileDeleting = 3;

CTQServer* g_server = nullptr;

/// The army under the id; null when the id names nothing or something else. A peer
/// may name any object, so the kind is checked, never assumed.
CTQUnit* FindUnit(CTQID id)
{
    return dynamic_cast<CTQUnit*>(FindDynamicObject(id));
}

/// Hands everything of one army over to another: its leaders (85) or its troops (84).
std::unique_ptr<CTQEvent> MakeTransferAll(std::uint32_t type, CTQID owner, const CTQUnit& from, const CTQUnit& into)
{
    using D = CTQTransferTroopsEventData;
    auto event = std::make_unique<CTQTransferTroopsEvent>();
    event->SetType(type);
    event->SetReceiver(owner);
    event->Set(D::first, from.GetId());
    event->Set(D::second, into.GetId());
    event->Set(D::value, 0);
    return event;
}

std::unique_ptr<CTQEvent> MakeDisband(const CTQUnit& unit)
{
    using D = CTQUnitEventData;
    auto event = std::make_unique<CTQUnitEvent>();
    event->SetType(CTQEVT_DISBAND_UNIT);
    event->SetReceiver(unit.GetOwner());
    event->Set(D::unit, unit.GetId());
    event->Set(D::flag, 1);
    return event;
}

} // namespace

CTQServer::CTQServer()
{
    SetId(kServerId);
}

int CTQServer::HandleEvent(CTQEvent* event)
{
    // A client's requests travel to the host, whose answers come back as executions.
    if (!IsServer()) {
        return 0;
    }
    const std::int32_t channel = event->GetReceiver().number;
    if (channel == kEveryHostChannel) {
        HandleHostRequest(event);
        OfferToEveryChannel(event);
        return 0;
    }
    if (channel == kServerRequestChannel) {
        return HandleHostRequest(event);
    }
    return OfferToChannel(channel, event);
}

int CTQServer::HandleHostRequest(CTQEvent* event)
{
    if (!IsServer()) {
        return 0;
    }
    HostAnswer answer = AnswerHostRequest(*event);
    for (const CDivision* division : answer.divisions) {
        answer.mover->PostAddDivisionEventToUnit(*answer.into, division);
    }
    if (answer.raiser != nullptr) {
        // The id is drawn here, so that every machine raises the army under the same id.
        answer.raiser->PostCreateArmyEvent(NewDynamicId(), answer.raiseIn);
    }
    for (std::unique_ptr<CTQEvent>& execution : answer.executions) {
        ProcessEventLocalAndNet(execution.release());
    }
    return answer.result;
}

CTQServer::HostAnswer CTQServer::AnswerHostRequest(const CTQEvent& request) const
{
    switch (request.GetType()) {
    case CTQEVT_REQUEST_MERGE:
        return AnswerMerge(request);
    case CTQEVT_REQUEST_CANCEL_CONSTRUCTION:
        return AnswerCancelConstruction(request);
    case CTQEVT_REQUEST_DISBAND_UNIT:
        return AnswerDisband(request);
    case CTQEVT_REQUEST_SPLIT_ARMY:
        return AnswerSplit(request);
    default:
        return HostAnswer{};
    }
}

CTQServer::HostAnswer CTQServer::AnswerMerge(const CTQEvent& request) const
{
    // Read through a copy of the record: whatever class the event came as, a short
    // record reads as null ids.
    const CTQUnitMergeEvent merge(request);
    CTQUnit* into = FindUnit(merge.Get(CTQUnitMergeEventData::into));
    CTQUnit* merged = FindUnit(merge.Get(CTQUnitMergeEventData::unit));
    // An army merged into itself would hand its divisions to itself and then be
    // disbanded with them.
    if (into == nullptr || merged == nullptr || into == merged) {
        return HostAnswer{};
    }
    if (into->GetCombat() != nullptr || merged->GetCombat() != nullptr) {
        return HostAnswer{};
    }
    const CTQID owner = into->GetOwner();
    if (!(merged->GetOwner() == owner) || !IsRequestFromOwner(request, owner)) {
        return HostAnswer{};
    }
    // The owner moves the divisions itself; without its country nobody could.
    CTQCountry* country = owner.type == kCountryKind ? GetCountryAt(owner.number) : nullptr;
    if (country == nullptr) {
        return HostAnswer{};
    }
    if (into->IsBeingDeleted() || merged->IsBeingDeleted()) {
        HostAnswer refused;
        refused.result = kRefusedWhileDeleting;
        return refused;
    }
    // The divisions are taken from the list before any event runs, so that moving
    // them out of the merged army cannot disturb the walk.
    HostAnswer answer;
    answer.mover = country;
    answer.into = into;
    for (const CList<CDivision*>::Node* node = merged->GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0 && node->data != nullptr) {
            answer.divisions.push_back(node->data);
        }
    }
    answer.executions.push_back(MakeTransferAll(CTQEVT_TRANSFER_ALL_LEADERS, owner, *merged, *into));
    answer.executions.push_back(MakeTransferAll(CTQEVT_TRANSFER_ALL_ARMIES, owner, *merged, *into));
    answer.executions.push_back(MakeDisband(*merged));
    return answer;
}

CTQServer::HostAnswer CTQServer::AnswerDisband(const CTQEvent& request) const
{
    const CTQUnitEvent disband(request);
    const CTQUnit* unit = FindUnit(disband.Get(CTQUnitEventData::unit));
    if (unit == nullptr || unit->GetCombat() != nullptr || !IsRequestFromOwner(request, unit->GetOwner())) {
        return HostAnswer{};
    }
    HostAnswer answer;
    answer.executions.push_back(MakeDisband(*unit));
    return answer;
}

CTQServer::HostAnswer CTQServer::AnswerCancelConstruction(const CTQEvent& request) const
{
    const CTQIdentityEvent cancel(request);
    const CTQConstruction* construction =
        dynamic_cast<const CTQConstruction*>(FindDynamicObject(cancel.Get(CTQIdentityEventData::id)));
    if (construction == nullptr) {
        return HostAnswer{};
    }
    const CTQID owner{kCountryKind, construction->GetTag()};
    if (!IsRequestFromOwner(request, owner)) {
        return HostAnswer{};
    }
    auto event = std::make_unique<CTQIdentityEvent>();
    event->SetType(CTQEVT_CANCEL_CONSTRUCTION);
    event->SetReceiver(owner);
    event->Set(CTQIdentityEventData::id, construction->GetId());
    HostAnswer answer;
    answer.executions.push_back(std::move(event));
    return answer;
}

CTQServer::HostAnswer CTQServer::AnswerSplit(const CTQEvent& request) const
{
    const CTQUnitEvent split(request);
    const CTQUnit* unit = FindUnit(split.Get(CTQUnitEventData::unit));
    // Only an army that the reorganise button would split: out of combat, of two
    // divisions or more, standing in a province, and of the asking machine's country.
    if (unit == nullptr || unit->GetOwnerCountry() == nullptr || unit->GetCombat() != nullptr
        || unit->IsBeingDeleted() || unit->GetDivisionCount() < 2 || unit->GetProvinceId() == 0
        || !IsRequestFromOwner(request, unit->GetOwner())) {
        return HostAnswer{};
    }
    HostAnswer answer;
    answer.raiser = unit->GetOwnerCountry();
    answer.raiseIn = static_cast<std::int32_t>(unit->GetProvinceId());
    return answer;
}

bool CTQServer::IsRequestFromOwner(const CTQEvent& request, CTQID owner)
{
    return IsFromLocalOrOwner(request, owner.number);
}

CTQServer* GetServer()
{
    return g_server;
}

CTQServer* CreateServer()
{
    DeleteServer();
    g_server = new CTQServer;
    SetServerLookup([]() -> CTQStaticObject* { return g_server; });
    return g_server;
}

void DeleteServer()
{
    SetServerLookup(nullptr);
    delete g_server;
    g_server = nullptr;
}
