/** @file CRequestQueue.cpp The host's request queue: new requests, answers, time-outs and the commands it checks or numbers. */
#include "countries/CRequestQueue.h"

#include "core/CDate.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/ContainerLock.h"
#include "events/CTQEvent.h"
#include "events/CountryEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/EventNames.h"
#include "events/EventOrigin.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/TitleEvents.h"
#include "events/WarEvents.h"

#include <cstdio>
#include <memory>

namespace {

using Node = CRequestQueue::Node;
using Position = CRequestQueue::Position;

/// A title command goes on to the country that posted it, which carries it out on
/// every machine.
void ForwardTitleCommand(const CTQEvent& command)
{
    using D = CTQCountryTwoIdEventData;
    const CTQCountryTwoIdEvent record(command);
    const CTQCountry* country = GetCountryAt(record.Get(D::country));
    if (country == nullptr) {
        return;
    }
    auto event = MakeEvent<CTQCountryTwoIdEvent>(command.GetType(), country->GetId());
    event->Set(D::country, record.Get(D::country));
    event->Set(D::first, record.Get(D::first));
    event->Set(D::second, record.Get(D::second));
    QueueEventLocalAndNet(event.release());
}

/// The character transfer goes on to the country of the second slot.
void ForwardCharacterTransfer(const CTQEvent& command)
{
    using D = CTQPureTwoCountryEventData;
    const CTQPureTwoCountryEvent record(command);
    const CTQCountry* country = GetCountryAt(record.Get(D::second));
    if (country == nullptr) {
        return;
    }
    auto event = MakeEvent<CTQPureTwoCountryEvent>(CTQEVT_REQUEST_CHARACTER_TRANSFER, country->GetId());
    event->Set(D::first, record.Get(D::first));
    event->Set(D::second, record.Get(D::second));
    QueueEventLocalAndNet(event.release());
}

/// An annexation between two existing countries runs at once, here and everywhere.
void ExecuteAnnexation(const CTQEvent& request)
{
    const CTQPureTwoCountryEvent record(request);
    const std::int32_t first = record.Get(CTQPureTwoCountryEventData::first);
    const std::int32_t second = record.Get(CTQPureTwoCountryEventData::second);
    if (GetCountryAt(first) == nullptr || GetCountryAt(second) == nullptr) {
        return;
    }
    using D = CTQAnnexationEventData;
    auto event = MakeEvent<CTQAnnexationEvent>(CTQEVT_EXEC_SET_ANNEXATION, CTQID{kCountryKind, first});
    event->Set(D::country, first);
    event->Set(D::other, second);
    event->Set(D::flag, false);
    ProcessEventLocalAndNet(event.release());
}

/// A war between two countries not yet at war gets its id here, so that every machine
/// knows it by the same one.
void ExecuteWar(const CTQEvent& request)
{
    using D = CTQWarEventData;
    const CTQWarEvent record(request);
    const std::int32_t attacker = record.Get(D::country);
    const std::int32_t defender = record.Get(D::target);
    const CTQCountry* country = GetCountryAt(attacker);
    // Without its attacker nobody could make the war.
    if (country == nullptr || country->IsAtWarWith(defender)) {
        return;
    }
    auto event = MakeEvent<CTQWarEvent>(CTQEVT_EXEC_SETUP_WAR, CTQID{kCountryKind, attacker});
    event->Set(D::war, NewDynamicId());
    event->Set(D::country, attacker);
    event->Set(D::target, defender);
    event->Set(D::flag1, record.Get(D::flag1));
    event->Set(D::flag2, record.Get(D::flag2));
    ProcessEventLocalAndNet(event.release());
}

/// The first queued request of the id that is not settled yet.
Position FindRequest(CRequestQueue& queue, CTQID id)
{
    for (Node* node = queue.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0 && node->data->GetId() == id) {
            return Position(node);
        }
    }
    return Position();
}

/// Takes the request out of the queue (at Unlock while the daily pass runs) and deletes it.
void RemoveRequest(CRequestQueue& queue, Position position)
{
    CRequest* request = position.node->data;
    queue.RemoveNode(position);
    delete request;
}

/// The first answer to a queued request settles it and goes on to its sender. The
/// answer names only the request, so the network cannot tell whose it may be: only the
/// machine that plays the receiver may give it (besides this machine and the host).
void TakeAnswer(CRequestQueue& queue, const CTQEvent& answer)
{
    using D = CTQResponseEventData;
    const CTQResponseEvent record(answer);
    const CTQID id = record.Get(D::request);
    const Position position = FindRequest(queue, id);
    if (!position) {
        return;
    }
    const CRequest* request = position.node->data;
    if (!IsFromLocalOrOwner(answer, request->GetReceiver())) {
        std::fprintf(stderr, "Refused answer to request (%d, %d) from session slot %d: it does not play country %d\n",
                     static_cast<int>(id.type), static_cast<int>(id.number), static_cast<int>(answer.GetOrigin()),
                     static_cast<int>(request->GetReceiver()));
        return;
    }
    if (const CTQCountry* sender = request->GetFromCountry()) {
        auto event = MakeEvent<CTQResponseEvent>(CTQEVT_RESPONSE, sender->GetId());
        event->Set(D::request, id);
        event->Set(D::answer, record.Get(D::answer));
        QueueEventLocalAndNet(event.release());
    }
    RemoveRequest(queue, position);
}

/// Answers in the receiver's place what timed out or can no longer be accepted; a
/// request whose sender is gone leaves without a word. The answers come back as
/// immediate events and settle their requests then.
void RunDailyPass(CRequestQueue& queue)
{
    const CDate& today = GetCurrentDate();
    const ContainerLock<CRequestQueue> lock(queue);
    for (Node* node = queue.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted != 0) {
            continue;
        }
        CRequest* request = node->data;
        const bool hasSender = request->GetFromCountry() != nullptr;
        const bool hasReceiver = request->GetToCountry() != nullptr;
        if (!hasSender) {
            RemoveRequest(queue, Position(node));
        } else if (!hasReceiver || !request->CanAccept() || today > request->GetAnswerDate()) {
            request->PostResponseEvent(request->GetDefaultAnswer());
        }
    }
}

/// A new request is dated today, queued and shown to its receiver on every machine; a
/// request that the host may not queue is dropped unanswered.
void AcceptRequest(CRequestQueue& queue, const CTQEvent& event)
{
    std::unique_ptr<CRequest> request(CRequest::CreateFromEvent(event));
    if (request == nullptr) {
        return;
    }
    request->StampDate(GetCurrentDate());
    if (!request->CanQueue()) {
        return;
    }
    CRequest* queued = request.release();
    queue.Insert(queued);
    queued->BroadcastRequestEvent();
}

} // namespace

void DeleteRequestQueue(CRequestQueue& queue)
{
    // A request settled while the list was locked is deleted already.
    for (Node* node = queue.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0) {
            delete node->data;
        }
    }
    queue.RemoveAll();
}

int RequestQueueHandleEvent(CRequestQueue& queue, CTQEvent* event)
{
    if (!IsServer()) {
        return 0;
    }
    switch (event->GetType()) {
    case CTQEVT_GRANTTITLE:
    case CTQEVT_GRABTITLE:
    case CTQEVT_USURPTITLE:
    case CTQEVT_CLAIMTITLE:
    case CTQEVT_CREATEBISHOPRY:
        ForwardTitleCommand(*event);
        break;
    case CTQEVT_REQUEST_CHARACTER_TRANSFER:
        ForwardCharacterTransfer(*event);
        break;
    case CTQEVT_REQ_SET_ANNEXATION:
        ExecuteAnnexation(*event);
        break;
    case CTQEVT_REQ_SETUP_WAR:
        ExecuteWar(*event);
        break;
    case CTQEVT_RESPONSE:
        TakeAnswer(queue, *event);
        break;
    case CTQEVT_TIMER_DAY:
        RunDailyPass(queue);
        break;
    case CTQEVT_DIPLOMATIC_EVENT:
    case CTQEVT_LIBERATE_VASSAL:
        // Carried out here alone, these would part the host from its clients: the
        // countries' own handlers are where they belong.
        std::fprintf(stderr, "The request queue drops %s\n", GetEventName(event));
        break;
    default:
        AcceptRequest(queue, *event);
        break;
    }
    return 0;
}

void ReplaceRequestCountryIds(CRequestQueue& queue, std::int32_t oldSlot, std::int32_t newSlot)
{
    for (Node* node = queue.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0) {
            node->data->ReplaceCountryId(oldSlot, newSlot);
        }
    }
}
