/** @file RequestRoadTest.cpp The road of a diplomatic request through a running game: from a client to the host's queue, out to every machine, and its answer back. */
#include "countries/CRequest.h"
#include "countries/CRequestQueue.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/InstalledRequestQueue.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "events/CScheduler.h"
#include "events/CTQNetEvent.h"
#include "events/DiplomacyEvents.h"
#include "events/EventOrigin.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/NetEventReceive.h"
#include "events/TitleEvents.h"
#include "game/CTQGlobal.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"

#include "events/NetEventTestSupport.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The session slots: the host's, the machine that plays the king, the one that plays
/// the count.
constexpr std::int32_t kHostSlot = 0;
constexpr std::int32_t kKingSlot = 1;
constexpr std::int32_t kCountSlot = 2;
constexpr std::int32_t kKing = 1263;
constexpr std::int32_t kCount = 2;
constexpr CTQID kRequestServer{2, 9};

/// The messages this machine sent, as they would be received.
std::vector<std::vector<std::uint8_t>> g_sent;

/// A game of a king (character 1, country 1263) and a count (character 5, country 2),
/// every machine's part played in turn by this process: a client sends, the host
/// receives what the client sent and sends to every machine.
class RequestRoadTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        Start(Character(1, GetTagFromId(kKing)) + Character(5, GetTagFromId(kCount)) + Held(kKing, 1) +
              Held(kCount, 5) + Country(GetTagFromId(kKing), 1) + Country(GetTagFromId(kCount), 5));
        GetScheduler()->Clear();
        SessionSlotQueries queries;
        queries.countryOfSlot = [](std::int32_t slot) {
            return slot == kKingSlot ? kKing : slot == kCountSlot ? kCount : -1;
        };
        queries.isHostSlot = [](std::int32_t slot) { return slot == kHostSlot; };
        SetSessionSlotQueries(queries);
        SetSessionConnectedQuery([] { return true; });
        CTQNetEvent::SetSessionSender([](CTQNetEvent& event) {
            g_sent.push_back(PackMessage(event));
            return true;
        });
        g_sent.clear();
    }

    void TearDown() override
    {
        CTQNetEvent::SetSessionSender(nullptr);
        SetSessionSlotQueries(SessionSlotQueries{});
        g_sent.clear();
        GameWorld::TearDown();
    }

    static void BeHost(bool host)
    {
        SetSessionHostQuery(host ? +[] { return true; } : +[] { return false; });
    }

    /// Runs what waits and sends what leaves; the messages sent.
    static std::vector<std::vector<std::uint8_t>> Run()
    {
        g_sent.clear();
        GetScheduler()->ExecuteDue();
        GetScheduler()->SendOutgoing();
        return std::move(g_sent);
    }

    /// The host receives the message from the slot and runs it; what it sent. Empty
    /// when the receiving path refused the message.
    static std::vector<std::vector<std::uint8_t>> Receive(const std::vector<std::uint8_t>& message, std::int32_t slot)
    {
        std::unique_ptr<CTQEvent> event =
            RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), slot);
        if (event == nullptr) {
            return {};
        }
        QueueEvent(event.release());
        return Run();
    }

    static std::unique_ptr<CTQEvent> Read(const std::vector<std::uint8_t>& message)
    {
        return RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), kHostSlot);
    }

    /// The queue's day, as every host channel gets it.
    static void QueueDailyPass()
    {
        auto* day = new CTQGenericEvent;
        day->SetType(CTQEVT_TIMER_DAY);
        day->SetReceiver(kRequestServer);
        QueueEvent(day);
    }

    static CRequestQueue& Queue() { return *GetGlobal()->GetRequestQueue(); }
    static CTQCountry& King() { return *GetCountryAt(kKing); }
    static CTQCountry& Count() { return *GetCountryAt(kCount); }

    /// An answer as a machine posts it to the request server.
    static std::vector<std::uint8_t> Answer(CTQID request, std::int32_t answer)
    {
        CTQResponseEvent response;
        response.SetType(CTQEVT_RESPONSE);
        response.SetReceiver(kRequestServer);
        response.Set(CTQResponseEventData::request, request);
        response.Set(CTQResponseEventData::answer, answer);
        return PackMessage(response);
    }
};

TEST_F(RequestRoadTest, ARequestGoesFromAClientThroughTheHostsQueueAndItsAnswerBackToTheSender)
{
    // The king's machine, a client a few days ahead of the host, offers the count an
    // alliance: the request only leaves for the host; nothing is queued or kept on the
    // client.
    BeHost(false);
    const CDate* hostDay = &GetCurrentDate();
    const std::int32_t* ticksPerDay = GetClockTicksPerDay();
    CDate clientDay = *hostDay;
    clientDay.AddDays(5);
    SetClockDate(&clientDay, ticksPerDay);
    King().RequestOfferAlliance(Count());
    const std::vector<std::vector<std::uint8_t>> fromClient = Run();
    SetClockDate(hostDay, ticksPerDay);
    ASSERT_EQ(fromClient.size(), 1U);
    EXPECT_EQ(Read(fromClient[0])->GetType(), 476U);
    EXPECT_EQ(Read(fromClient[0])->GetReceiver(), kRequestServer);
    EXPECT_TRUE(Queue().IsEmpty());
    EXPECT_TRUE(King().GetRequests().IsEmpty());

    // The host queues it under its own date and hands it to the count on every
    // machine; the king's pending copy is made from that broadcast.
    BeHost(true);
    const std::vector<std::vector<std::uint8_t>> broadcast = Receive(fromClient[0], kKingSlot);
    ASSERT_EQ(Queue().GetCount(), 1U);
    const CRequest& queued = *Queue().GetHead()->data;
    EXPECT_EQ(queued.GetDate(), *hostDay);
    ASSERT_EQ(broadcast.size(), 1U);
    EXPECT_EQ(Read(broadcast[0])->GetType(), 476U);
    EXPECT_EQ(Read(broadcast[0])->GetReceiver(), Count().GetId());
    EXPECT_EQ(CTQSimpleRequestEvent(*Read(broadcast[0])).Get(CTQSimpleRequestEventData::date), *hostDay);
    ASSERT_EQ(King().GetRequests().GetCount(), 1U);
    const CTQID id = queued.GetId();
    EXPECT_EQ(King().GetRequests().GetHead()->data->GetId(), id);

    // Only the count's machine may answer it: the king's own answer is refused.
    const std::string said = StderrOf([&] { EXPECT_TRUE(Receive(Answer(id, 1), kKingSlot).empty()); });
    EXPECT_NE(said.find("Refused answer"), std::string::npos) << said;
    EXPECT_EQ(Queue().GetCount(), 1U);

    // The count's no settles it and goes to the king everywhere; a second answer finds
    // nothing to settle.
    const std::vector<std::vector<std::uint8_t>> answered = Receive(Answer(id, 0), kCountSlot);
    ASSERT_EQ(answered.size(), 1U);
    const std::unique_ptr<CTQEvent> response = Read(answered[0]);
    EXPECT_EQ(response->GetType(), CTQEVT_RESPONSE);
    EXPECT_EQ(response->GetReceiver(), King().GetId());
    EXPECT_EQ(CTQResponseEvent(*response).Get(CTQResponseEventData::request), id);
    EXPECT_EQ(CTQResponseEvent(*response).Get(CTQResponseEventData::answer), 0);
    EXPECT_TRUE(Queue().IsEmpty());
    EXPECT_TRUE(King().GetRequests().IsEmpty());
    EXPECT_TRUE(Receive(Answer(id, 1), kCountSlot).empty());
}

TEST_F(RequestRoadTest, AHostileRequestOrCommandNeverReachesTheQueue)
{
    BeHost(true);
    // The king's machine asks in the count's name, and grants a title as the count.
    CTQSimpleRequestEvent request;
    request.SetType(CTQEVT_REQUEST_OFFER_ALLIANCE);
    request.SetReceiver(kRequestServer);
    request.Set(CTQSimpleRequestEventData::sender, kCount);
    request.Set(CTQSimpleRequestEventData::receiver, kKing);
    CTQCountryTwoIdEvent grant;
    grant.SetType(CTQEVT_GRANTTITLE);
    grant.SetReceiver(kRequestServer);
    grant.Set(CTQCountryTwoIdEventData::country, kCount);
    grant.Set(CTQCountryTwoIdEventData::first, CTQID{6, 1});
    grant.Set(CTQCountryTwoIdEventData::second, CTQID{11, kCount});
    for (const CTQEvent* hostile : std::initializer_list<const CTQEvent*>{&request, &grant}) {
        SCOPED_TRACE(hostile->GetType());
        const std::string said = StderrOf([&] { EXPECT_TRUE(Receive(PackMessage(*hostile), kKingSlot).empty()); });
        EXPECT_NE(said.find("Refused event"), std::string::npos) << said;
    }
    EXPECT_TRUE(Queue().IsEmpty());
    EXPECT_TRUE(King().GetRequests().IsEmpty());
    EXPECT_TRUE(Count().GetRequests().IsEmpty());
}

TEST_F(RequestRoadTest, RequestsOfNoKindOrToNoRealCountryBuildNothingAndAreNeverAnswered)
{
    BeHost(true);
    CTQSimpleRequestEvent grand;
    grand.SetType(CTQEVT_REQUEST_GRAND_MOBILIZATION);
    grand.SetReceiver(kRequestServer);
    grand.Set(CTQSimpleRequestEventData::sender, kKing);
    grand.Set(CTQSimpleRequestEventData::receiver, kCount);
    RequestQueueHandleEvent(Queue(), &grand);
    EXPECT_TRUE(Queue().IsEmpty());

    for (const std::int32_t nobody : {kNoneSlot, kRebelSlot}) {
        SCOPED_TRACE(nobody);
        King().RequestOfferAlliance(*GetCountryAt(nobody));
        EXPECT_TRUE(Run().empty());
        EXPECT_TRUE(Queue().IsEmpty());
        EXPECT_TRUE(King().GetRequests().IsEmpty());
    }
    // Not even the daily pass answers what was never queued.
    QueueDailyPass();
    EXPECT_TRUE(Run().empty());
}

TEST_F(RequestRoadTest, ATitleDemandOfAReceiverWhoIsGoneCountsAsGranted)
{
    BeHost(true);
    King().RequestRevokeTitle(*LookupTitle(kCount));
    Run();
    ASSERT_EQ(Queue().GetCount(), 1U);
    const CTQID id = Queue().GetHead()->data->GetId();

    // The count's country leaves its slot: at the next daily pass the queue answers for
    // it with the demand's default, yes.
    CTQCountry* count = GetCountryAt(kCount);
    SetCountryAt(kCount, nullptr);
    QueueDailyPass();
    const std::vector<std::vector<std::uint8_t>> sent = Run();
    SetCountryAt(kCount, count);
    ASSERT_EQ(sent.size(), 1U);
    const std::unique_ptr<CTQEvent> response = Read(sent[0]);
    EXPECT_EQ(response->GetReceiver(), King().GetId());
    EXPECT_EQ(CTQResponseEvent(*response).Get(CTQResponseEventData::request), id);
    EXPECT_EQ(CTQResponseEvent(*response).Get(CTQResponseEventData::answer), 1);
    EXPECT_TRUE(Queue().IsEmpty());
}

TEST_F(RequestRoadTest, TheGameLendsItsQueueToTheCountriesThatChangeTheirSlot)
{
    constexpr std::int32_t kNewSlot = 1264;
    BeHost(true);
    King().RequestOfferAlliance(Count());
    Run();
    ASSERT_EQ(Queue().GetCount(), 1U);
    ReplaceRequestCountryIds(kKing, kNewSlot);
    EXPECT_EQ(Queue().GetHead()->data->GetSender(), kNewSlot);
    EXPECT_EQ(Queue().GetHead()->data->GetReceiver(), kCount);
}

} // namespace
