/** @file EventOriginTest.cpp Who sent a received event, and what each machine may have carried out. */
#include "events/EventOrigin.h"

#include "events/CTQChatEvent.h"
#include "events/EconomyEvents.h"
#include "events/EventCatalogue.h"
#include "events/GenericEvents.h"
#include "events/NetEventReceive.h"
#include "events/UnitEvents.h"

#include "EventTestSupport.h"
#include "NetEventTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kHostSlot = 0;
constexpr std::int32_t kClientSlot = 1; // plays country 7
constexpr std::int32_t kOtherSlot = 2;  // plays country 9

/// A session of three machines: the host in slot 0, two clients.
class EventOriginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SessionSlotQueries queries;
        queries.countryOfSlot = [](std::int32_t slot) { return slot == 1 ? 7 : slot == 2 ? 9 : -1; };
        queries.isHostSlot = [](std::int32_t slot) { return slot == kHostSlot; };
        SetSessionSlotQueries(queries);
    }
    void TearDown() override { SetSessionSlotQueries(SessionSlotQueries{}); }
};

/// A budget request of country 7, as it arrived from `origin`.
const CTQBudgetPercentageEvent& Budget(const CTQID& receiver, std::int32_t origin)
{
    static CTQBudgetPercentageEvent budget;
    budget.SetType(229);
    budget.SetReceiver(receiver);
    budget.Set(CTQBudgetPercentageEventData::country, 7);
    budget.SetOrigin(origin);
    return budget;
}

TEST(EventSendersTest, ClientsSendTheSessionMessagesAndRequests)
{
    std::set<std::uint32_t> anyMachine;
    for (std::uint32_t id = 0; id < kEventTypeCount; ++id) {
        const EventTypeInfo& type = *FindEventType(id);
        if (type.senders == EventSenders::AnyMachine) {
            anyMachine.insert(id);
        }
        if (type.senders != EventSenders::Host) {
            EXPECT_NE(type.wire, EventWireForm::Refused) << id; // it must be able to arrive at all
        }
    }
    // Chat, country choice, boot-up and player start, the three pauses, ping, asking
    // for the game file and acknowledging its chunks.
    const std::vector<std::uint32_t> expected = ParseIds("0, 3, 11, 170-172, 262, 269, 270, 273");
    EXPECT_EQ(std::vector<std::uint32_t>(anyMachine.begin(), anyMachine.end()), expected);
    for (const std::uint32_t request : ParseIds("61, 70, 229, 235, 467, 478, 484")) {
        EXPECT_EQ(FindEventType(request)->senders, EventSenders::Request) << request;
    }
    for (const std::uint32_t hostOnly : ParseIds("22, 62, 84, 85, 236, 268")) {
        EXPECT_EQ(FindEventType(hostOnly)->senders, EventSenders::Host) << hostOnly;
    }
}

TEST_F(EventOriginTest, OnlyTheHostsMessagesAreCarriedOutWhateverTheirType)
{
    CTQGenericEvent started;
    started.SetType(74);
    started.SetReceiver(CTQID{0xFFFF, -1});
    EXPECT_TRUE(MayCarryOut(started)); // posted here
    started.SetOrigin(kHostSlot);
    EXPECT_TRUE(MayCarryOut(started));
    started.SetOrigin(kClientSlot);
    EXPECT_FALSE(MayCarryOut(started));

    CTQChatEvent chat("hello", kClientSlot, CTQID{1, -1});
    chat.SetOrigin(kClientSlot);
    EXPECT_TRUE(MayCarryOut(chat));

    // A request only when it goes to the host's servers, whose handlers check it.
    EXPECT_TRUE(MayCarryOut(Budget(CTQID{2, 6}, kClientSlot)));
    EXPECT_FALSE(MayCarryOut(Budget(CTQID{3, 7}, kClientSlot)));
    EXPECT_TRUE(MayCarryOut(Budget(CTQID{3, 7}, kHostSlot)));

    // Without a session nobody else is the host.
    SetSessionSlotQueries(SessionSlotQueries{});
    started.SetOrigin(kHostSlot);
    EXPECT_FALSE(MayCarryOut(started));
}

TEST_F(EventOriginTest, NobodyActsForACountryThatIsNotTheirs)
{
    EXPECT_TRUE(IsFromLocalOrOwner(Budget(CTQID{2, 6}, CTQEvent::kLocalOrigin), 9));
    EXPECT_TRUE(IsFromLocalOrOwner(Budget(CTQID{2, 6}, kHostSlot), 9));
    EXPECT_TRUE(IsFromLocalOrOwner(Budget(CTQID{2, 6}, kClientSlot), 7));
    EXPECT_FALSE(IsFromLocalOrOwner(Budget(CTQID{2, 6}, kClientSlot), 9));
    EXPECT_FALSE(IsFromLocalOrOwner(Budget(CTQID{2, 6}, kOtherSlot), 7));
    EXPECT_FALSE(IsFromLocalOrOwner(Budget(CTQID{2, 6}, 5), -1)); // a slot that plays no country owns nothing
    EXPECT_EQ(GetSessionSlotCountry(kOtherSlot), 9);

    // The origin is no part of the record: a copy is a local event again.
    const CTQBudgetPercentageEvent copy(Budget(CTQID{2, 6}, kOtherSlot));
    EXPECT_TRUE(copy.IsLocalOrigin());
}

TEST_F(EventOriginTest, ReceivedEventsCarryTheirSendersSlot)
{
    CTQUnitMergeEvent merge;
    merge.SetType(70);
    merge.SetReceiver(CTQID{2, -1});
    merge.Set(CTQUnitMergeEventData::into, CTQID{4712, 1});
    merge.Set(CTQUnitMergeEventData::unit, CTQID{4712, 2});
    const std::vector<std::uint8_t> request = PackMessage(merge);

    const std::unique_ptr<CTQEvent> received =
        RebuildReceivedEvent(request.data(), static_cast<std::int32_t>(request.size()), kClientSlot);
    ASSERT_NE(received, nullptr);
    EXPECT_NE(dynamic_cast<CTQUnitMergeEvent*>(received.get()), nullptr);
    EXPECT_EQ(received->GetOrigin(), kClientSlot);
    EXPECT_FALSE(received->GetSendToNet());
    EXPECT_TRUE(received->GetProcessLocal());

    // Disbanding is the host's answer: a client may not send it.
    CTQUnitEvent disband;
    disband.SetType(62);
    disband.SetReceiver(CTQID{3, 9});
    const std::vector<std::uint8_t> order = PackMessage(disband);
    std::unique_ptr<CTQEvent> refused;
    const std::string said = StderrOf([&] {
        refused = RebuildReceivedEvent(order.data(), static_cast<std::int32_t>(order.size()), kClientSlot);
    });
    EXPECT_EQ(refused, nullptr);
    EXPECT_NE(said.find("Refused event 62 (_CTQEVT_DISBAND_UNIT_) from session slot 1"), std::string::npos) << said;
    const auto fromHost = RebuildReceivedEvent(order.data(), static_cast<std::int32_t>(order.size()), kHostSlot);
    ASSERT_NE(fromHost, nullptr);
    EXPECT_EQ(fromHost->GetOrigin(), kHostSlot);

    const std::vector<std::uint8_t> broken(order.begin(), order.end() - 1);
    StderrOf([&] {
        EXPECT_EQ(RebuildReceivedEvent(broken.data(), static_cast<std::int32_t>(broken.size()), kHostSlot), nullptr);
    });
}

} // namespace
