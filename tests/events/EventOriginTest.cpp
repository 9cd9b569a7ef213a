/** @file EventOriginTest.cpp Who sent a received event, and what each machine may have carried out. */
#include "events/EventOrigin.h"

#include "events/CTQChatEvent.h"
#include "events/CTQInheritEvent.h"
#include "events/CTQPeaceRequestEvent.h"
#include "events/EconomyEvents.h"
#include "events/EventCatalogue.h"
#include "events/GenericEvents.h"
#include "events/NetEventReceive.h"
#include "events/ScriptEvents.h"
#include "events/SessionEvents.h"
#include "events/UnitEvents.h"
#include "events/WarEvents.h"

#include "EventTestSupport.h"
#include "NetEventTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A session of four machines: the host in slot 0 plays country 5, slot 1 plays 7,
// slot 2 plays 9, slot 3 plays none. Slot s holds the session player 100 + s.
constexpr std::int32_t kHostSlot = 0;
constexpr std::int32_t kClientSlot = 1;
constexpr std::int32_t kOtherSlot = 2;
constexpr std::int32_t kIdleSlot = 3;

constexpr CTQID kSystem{0xFFFF, -1};
constexpr CTQID kAllPlayers{1, -1};
constexpr CTQID kClientIdentity{8, 1};
constexpr CTQID kHostRequests{2, 1};
constexpr CTQID kEveryChannel{2, -1};
constexpr CTQID kRealmRequests{2, 6};
constexpr CTQID kRequestQueue{2, 9};
constexpr CTQID kScriptedEventManager{2, 11};

class EventOriginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SessionSlotQueries queries;
        queries.countryOfSlot = [](std::int32_t slot) { return slot == 0 ? 5 : slot == 1 ? 7 : slot == 2 ? 9 : -1; };
        queries.isHostSlot = [](std::int32_t slot) { return slot == kHostSlot; };
        queries.slotHoldsPlayer = [](std::int32_t slot, std::uint32_t player) {
            return slot >= 0 && slot < 4 && player == 100U + static_cast<std::uint32_t>(slot);
        };
        SetSessionSlotQueries(queries);
        // A scope's country is the number of its first id.
        SetScopeCountryQuery([](const TQEventScope& scope) { return scope.firstId.number; });
    }
    void TearDown() override
    {
        SetScopeCountryQuery(nullptr);
        SetSessionSlotQueries(SessionSlotQueries{});
    }
};

/// The message, received from `slot`, rebuilt and checked as the session would.
std::unique_ptr<CTQEvent> Receive(const std::vector<std::uint8_t>& message, std::int32_t slot)
{
    std::unique_ptr<CTQEvent> event;
    StderrOf([&] { event = RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), slot); });
    return event;
}

std::vector<std::uint8_t> Chat(std::int32_t sender, const CTQID& to)
{
    return PackMessage(CTQChatEvent("hail", sender, to));
}

/// The message of an event of class E of the type, to the receiver, its fields set by `fill`.
template <class E, class Fill>
std::vector<std::uint8_t> Message(std::uint32_t type, const CTQID& to, Fill fill)
{
    E event;
    event.SetType(type);
    event.SetReceiver(to);
    fill(event);
    return PackMessage(event);
}

std::vector<std::uint8_t> Country(std::uint32_t player, std::int32_t country, std::uint32_t fromHost)
{
    return Message<CTQSetCountryEvent>(3, kSystem, [&](auto& event) {
        event.Set(CTQSetCountryEventData::player, player);
        event.Set(CTQSetCountryEventData::country, country);
        event.Set(CTQSetCountryEventData::fromHost, fromHost);
    });
}

std::vector<std::uint8_t> BootUp(std::uint32_t type, std::uint32_t value)
{
    return Message<CTQBootUpEvent>(type, kSystem, [&](auto& event) { event.Set(CTQBootUpEventData::player, value); });
}

std::vector<std::uint8_t> Pause(std::uint32_t type, std::uint32_t slot)
{
    return Message<CTQPauseEvent>(type, kSystem, [&](auto& event) { event.Set(CTQPauseEventData::slot, slot); });
}

std::vector<std::uint8_t> Int(std::uint32_t type, std::int32_t value, const CTQID& to)
{
    return Message<CTQIntEvent>(type, to, [&](auto& event) { event.Set(CTQIntData::value, value); });
}

std::vector<std::uint8_t> RemovePlayer(std::uint32_t slot)
{
    return Message<CTQRemovePlayerEvent>(9, kSystem,
                                         [&](auto& event) { event.Set(CTQRemovePlayerEventData::value, slot); });
}

std::vector<std::uint8_t> Budget(std::int32_t country, const CTQID& to)
{
    return Message<CTQBudgetPercentageEvent>(
        229, to, [&](auto& event) { event.Set(CTQBudgetPercentageEventData::country, country); });
}

std::vector<std::uint8_t> SetUpWar(std::int32_t country, const CTQID& to)
{
    return Message<CTQWarEvent>(196, to, [&](auto& event) {
        event.Set(CTQWarEventData::country, country);
        event.Set(CTQWarEventData::target, 12);
    });
}

std::vector<std::uint8_t> Merge(const CTQID& to)
{
    return Message<CTQUnitMergeEvent>(70, to, [](auto& event) {
        event.Set(CTQUnitMergeEventData::into, CTQID{4712, 1});
        event.Set(CTQUnitMergeEventData::unit, CTQID{4712, 2});
    });
}

/// A choice for a scope whose country (as the fixture's scope query answers) is `country`.
std::vector<std::uint8_t> Choice(const CTQID& to, std::int32_t country = 7)
{
    return Message<CTQSelectEffectEventEvent>(478, to, [country](auto& event) {
        event.Set(CTQSelectEffectEventEventData::option, 2U);
        event.Set(CTQSelectEffectEventEventData::scope, TQEventScope{0, CTQID{6, country}, CTQID{}, 1});
    });
}

std::vector<std::uint8_t> Disband(const CTQID& to)
{
    return Message<CTQUnitEvent>(62, to, [](auto& event) { event.Set(CTQUnitEventData::unit, CTQID{4712, 2}); });
}

const std::array<CTQID, 2> kTwoIds{CTQID{11, 1001}, CTQID{4713, 4}};

/// An inheritance of one title and one war, its lists' numbers as given.
std::vector<std::uint8_t> Inherit(std::uint32_t titles, std::uint32_t wars)
{
    CTQInheritEvent event(442, CTQID{3, 9}, CTQID{6, 1}, CTQID{6, 2}, 77, CSimpleScore(1, 2, 3),
                          {std::span<const CTQID>(kTwoIds.data(), 1), {}, std::span<const CTQID>(kTwoIds.data() + 1, 1)});
    event.Set(CTQInheritEventData::titles, titles);
    event.Set(CTQInheritEventData::wars, wars);
    return PackMessage(event);
}

/// A request of country 7 to sue for peace with two terms, its first list's number as given.
std::vector<std::uint8_t> SueForPeace(std::int32_t sender, std::uint32_t count1)
{
    CTQPeaceRequestEvent event(474, kRequestQueue, CTQID{4714, 1}, sender, 9, CDate(1, 2, 1100), CTQID{4713, 4},
                               CSimpleScore(), {std::span<const CTQID>(kTwoIds.data(), 1), {},
                                                std::span<const CTQID>(kTwoIds.data() + 1, 1), {}});
    event.Set(CTQPeaceRequestEventData::count1, count1);
    return PackMessage(event);
}

/// The same request with its ids cut off and its count 0: the lists still claim entries.
std::vector<std::uint8_t> SueForPeaceWithoutIds(std::uint32_t count1)
{
    CTQPeaceRequestEvent event(474, kRequestQueue, CTQID{4714, 1}, 7, 9, CDate(1, 2, 1100), CTQID{4713, 4},
                               CSimpleScore(), {});
    event.Set(CTQPeaceRequestEventData::count1, count1);
    return PackMessage(event);
}

TEST(EventSendersTest, ClientsSendTheSessionMessagesAndRequests)
{
    std::set<std::uint32_t> session;
    for (std::uint32_t id = 0; id < kEventTypeCount; ++id) {
        const EventTypeInfo& type = *FindEventType(id);
        if (type.trust.senders == EventSenders::Session) {
            session.insert(id);
        }
        if (type.trust.senders != EventSenders::Host) {
            EXPECT_NE(type.wire, EventWireForm::Refused) << id; // it must be able to arrive at all
            EXPECT_NE(type.trust.receivers, EventReceivers::None) << id;
        }
    }
    // Chat, country choice, boot-up and player start, the three pauses, ping, asking
    // for the game file and acknowledging its chunks.
    const std::vector<std::uint32_t> expected = ParseIds("0, 3, 11, 170-172, 262, 269, 270, 273");
    EXPECT_EQ(std::vector<std::uint32_t>(session.begin(), session.end()), expected);
    for (const std::uint32_t request : ParseIds("61, 70, 229, 235, 467, 478, 484")) {
        EXPECT_EQ(FindEventType(request)->trust.senders, EventSenders::Request) << request;
    }
    for (const std::uint32_t hostOnly : ParseIds("8, 9, 22, 62, 84, 85, 236, 267, 268, 271, 272")) {
        EXPECT_EQ(FindEventType(hostOnly)->trust.senders, EventSenders::Host) << hostOnly;
    }
}

TEST(EventSendersTest, ARequestActsForTheCountryThatItsClassAnswersAsItsSender)
{
    std::vector<std::uint32_t> checked;
    for (std::uint32_t id = 0; id < kEventTypeCount; ++id) {
        const EventTypeInfo& type = *FindEventType(id);
        if (type.trust.countryOffset == 0) {
            continue;
        }
        const EventRecordLayout& layout = *type.factoryClass->record;
        const std::unique_ptr<CTQNetEvent> raw = layout.IsCounted()
                                                     ? RawEvent(id, layout.size + 2, layout.countOffset, 0)
                                                     : RawEvent(id, layout.size);
        const std::unique_ptr<CTQEvent> request(type.factoryClass->fromEvent(*raw));
        const CTQID sender = request->GetSender();
        if (sender == CTQID{}) {
            continue; // the class names no sender
        }
        EXPECT_EQ(sender, (CTQID{3, LoadI32(request->GetData() + type.trust.countryOffset)})) << id;
        checked.push_back(id);
    }
    // The setup of a war and the answers to a peace offer.
    EXPECT_EQ(checked, ParseIds("193, 194, 196"));
}

TEST_F(EventOriginTest, EveryMessageIsHeldToTheMachineThatSentIt)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> message;
        std::int32_t from;
        bool carriedOut;
    };
    const Case cases[] = {
        // The session's own messages name their sender.
        {"a client's own chat line to everyone", Chat(kClientSlot, kAllPlayers), kClientSlot, true},
        {"a client's own chat line to one country", Chat(kClientSlot, CTQID{3, 9}), kClientSlot, true},
        {"a chat line signed as the host", Chat(kHostSlot, kAllPlayers), kClientSlot, false},
        {"a chat line posing as the session's notice", Chat(-1, kSystem), kClientSlot, false},
        {"the session's notice from the host", Chat(-1, kSystem), kHostSlot, true},
        {"a chat line to an army", Chat(kClientSlot, CTQID{4712, 1}), kClientSlot, false},
        {"a client's own country choice", Country(101, 12, 0), kClientSlot, true},
        {"a client's choice of no country", Country(101, -1, 0), kClientSlot, true},
        {"a country choice for another player", Country(102, 12, 0), kClientSlot, false},
        {"a country choice claiming the host's authority", Country(101, 12, 1), kClientSlot, false},
        {"the host's answer for another player", Country(102, 12, 1), kHostSlot, true},
        {"a country choice of no such country", Country(101, 1423, 0), kClientSlot, false},
        {"a client's own boot-up", BootUp(11, 101), kClientSlot, true},
        {"a boot-up for another player", BootUp(11, 102), kClientSlot, false},
        {"a client's own player start", BootUp(262, 1), kClientSlot, true},
        {"a player start for slot 2", BootUp(262, 2), kClientSlot, false},
        {"a player start for slot 5000", BootUp(262, 5000), kHostSlot, false},
        {"a client's own pause", Pause(170, 1), kClientSlot, true},
        {"an unpause for slot 0", Pause(171, 0), kClientSlot, false},
        {"a pause-add for slot 2", Pause(172, 2), kClientSlot, false},
        {"a client's own ping", Int(269, 1, kClientIdentity), kClientSlot, true},
        {"a ping for the host", Int(269, 0, kClientIdentity), kClientSlot, false},
        {"a ping to the request queue", Int(269, 1, kRequestQueue), kClientSlot, false},
        {"a client asks for the game file", Int(270, 1, kSystem), kClientSlot, true},
        {"asking for the game file for slot -7", Int(270, -7, kSystem), kClientSlot, false},
        {"a client acknowledges its chunk", Int(273, 1, kSystem), kClientSlot, true},
        {"a packet receipt for slot 2", Int(273, 2, kSystem), kClientSlot, false},
        {"a packet receipt for slot 1,000,000", Int(273, 1000000, kSystem), kClientSlot, false},
        {"a session message from a slot without a player", BootUp(11, 101), 7, false},
        // Slots that the host sends are held to the session's 32 slots.
        {"the host removes slot 31", RemovePlayer(31), kHostSlot, true},
        {"the host removes slot 32", RemovePlayer(32), kHostSlot, false},
        {"the host bans slot 3", Int(267, 3, kSystem), kHostSlot, true},
        {"the host bans slot 5000", Int(267, 5000, kSystem), kHostSlot, false},
        {"the host's day step of ten days", Int(268, 10, kClientIdentity), kHostSlot, true},
        {"the host's day step of eleven days", Int(268, 11, kClientIdentity), kHostSlot, false},
        // Lists that split the entries add up to the entry count.
        {"the host's inheritance of a title and a war", Inherit(1, 1), kHostSlot, true},
        {"an inheritance claiming 0xFFFFFFFF titles", Inherit(0xFFFFFFFFU, 1), kHostSlot, false},
        {"an inheritance whose lists fall short", Inherit(0, 1), kHostSlot, false},
        {"a client sues for peace for its own country", SueForPeace(7, 1), kClientSlot, true},
        {"a peace request with count1 = 1000 and no entries", SueForPeaceWithoutIds(1000), kClientSlot, false},
        // Requests go to the host's request channels and act for the sender's country.
        {"a budget request for its own country to {2,1}", Budget(7, kHostRequests), kClientSlot, true},
        {"a budget request for its own country to {2,6}", Budget(7, kRealmRequests), kClientSlot, true},
        {"a budget request for country 9", Budget(9, kRealmRequests), kClientSlot, false},
        {"a budget request to the client identity (2,7)", Budget(7, CTQID{2, 7}), kClientSlot, false},
        {"a budget request to the scripted-event manager", Budget(7, kScriptedEventManager), kClientSlot, false},
        {"a budget request to a country", Budget(7, CTQID{3, 7}), kClientSlot, false},
        {"a budget request from a slot that plays no country", Budget(-1, kRealmRequests), kIdleSlot, false},
        {"the host's budget for country 7", Budget(7, CTQID{3, 7}), kHostSlot, true},
        {"a war set up by its own country", SetUpWar(7, kRequestQueue), kClientSlot, true},
        {"a war set up for country 9", SetUpWar(9, kRequestQueue), kClientSlot, false},
        {"a peace request for country 9", SueForPeace(9, 1), kClientSlot, false},
        {"a merge to every channel", Merge(kEveryChannel), kClientSlot, true},
        {"a merge to a unit", Merge(CTQID{4712, 1}), kClientSlot, false},
        {"an event choice to the scripted-event manager", Choice(kScriptedEventManager), kClientSlot, true},
        {"an event choice for country 9's scope", Choice(kScriptedEventManager, 9), kClientSlot, false},
        {"an event choice to the request queue", Choice(kRequestQueue), kClientSlot, false},
        // The host's answers are the host's alone.
        {"a disband order from a client", Disband(CTQID{3, 9}), kClientSlot, false},
        {"the host's disband order", Disband(CTQID{3, 9}), kHostSlot, true},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.message.empty()) << c.what;
        const std::unique_ptr<CTQEvent> event = Receive(c.message, c.from);
        EXPECT_EQ(event != nullptr, c.carriedOut) << c.what;
        if (event != nullptr) {
            EXPECT_EQ(event->GetOrigin(), c.from) << c.what;
        }
    }
}

TEST_F(EventOriginTest, ARefusalSaysWhoSentWhatAndWhy)
{
    std::string said = StderrOf([] {
        const std::vector<std::uint8_t> message = SetUpWar(9, kRequestQueue);
        EXPECT_EQ(RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), kClientSlot), nullptr);
    });
    EXPECT_NE(said.find("Refused event 196 (_CTQEVT_REQ_SETUP_WAR_) from session slot 1: it acts for a country that "
                        "the sending machine does not play"),
              std::string::npos)
        << said;
    said = StderrOf([] {
        const std::vector<std::uint8_t> message = Disband(CTQID{3, 9});
        EXPECT_EQ(RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), kClientSlot), nullptr);
    });
    EXPECT_NE(said.find("Refused event 62 (_CTQEVT_DISBAND_UNIT_) from session slot 1: only the host may send it"),
              std::string::npos)
        << said;
}

TEST_F(EventOriginTest, EveryCopyOfAReceivedEventIsHeldToItsSender)
{
    const std::unique_ptr<CTQEvent> received = Receive(Merge(kEveryChannel), kClientSlot);
    ASSERT_NE(received, nullptr);
    EXPECT_FALSE(received->GetSendToNet());
    EXPECT_TRUE(received->GetProcessLocal());

    const CTQUnitMergeEvent copy(*received);
    EXPECT_EQ(copy.GetOrigin(), kClientSlot);
    EXPECT_TRUE(IsFromLocalOrOwner(copy, 7));
    EXPECT_FALSE(IsFromLocalOrOwner(copy, 9));

    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromEvent(copy), 1);
    EXPECT_EQ(raw.GetOrigin(), kClientSlot);

    // An event posted here is trusted, and so are its copies.
    CTQUnitMergeEvent local;
    local.SetType(70);
    const CTQUnitMergeEvent localCopy(local);
    EXPECT_TRUE(localCopy.IsLocalOrigin());
    EXPECT_TRUE(IsFromLocalOrOwner(localCopy, 9));
}

TEST_F(EventOriginTest, NobodyActsForACountryThatIsNotTheirs)
{
    CTQBudgetPercentageEvent budget;
    budget.SetType(229);
    const auto from = [&](std::int32_t origin) -> const CTQEvent& {
        budget.SetOrigin(origin);
        return budget;
    };
    EXPECT_TRUE(IsFromLocalOrOwner(from(CTQEvent::kLocalOrigin), 9));
    EXPECT_TRUE(IsFromLocalOrOwner(from(kHostSlot), 9));
    EXPECT_TRUE(IsFromLocalOrOwner(from(kClientSlot), 7));
    EXPECT_FALSE(IsFromLocalOrOwner(from(kClientSlot), 9));
    EXPECT_FALSE(IsFromLocalOrOwner(from(kOtherSlot), 7));
    EXPECT_FALSE(IsFromLocalOrOwner(from(kIdleSlot), -1)); // a slot that plays no country owns nothing

    // Without a session nobody else is the host, and nobody plays anything.
    SetSessionSlotQueries(SessionSlotQueries{});
    EXPECT_FALSE(IsFromLocalOrOwner(from(kHostSlot), 5));
    EXPECT_EQ(Receive(Disband(CTQID{3, 9}), kHostSlot), nullptr);
}

} // namespace
