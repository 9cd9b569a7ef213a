/** @file EventOriginTest.cpp Who sent a received event, and what each machine may have carried out. */
#include "events/EventOrigin.h"

#include "events/CTQChatEvent.h"
#include "events/CTQInheritEvent.h"
#include "events/CTQPeaceRequestEvent.h"
#include "events/CharacterEvents.h"
#include "events/ClockEvents.h"
#include "events/CountryEvents.h"
#include "events/DivisionEvents.h"
#include "events/EconomyEvents.h"
#include "events/EventCatalogue.h"
#include "events/GenericEvents.h"
#include "events/NetEventReceive.h"
#include "events/ProvinceEvents.h"
#include "events/ScriptEvents.h"
#include "events/SessionEvents.h"
#include "events/UnitEvents.h"
#include "events/WarEvents.h"

#include "EventTestSupport.h"
#include "NetEventTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A session of four machines: the host in slot 0 plays country 5, slot 1 plays 7,
// slot 2 plays 9, slot 3 plays none. Slot s holds the session player 100 + s.
constexpr std::int32_t kHostSlot = 0;
// Most cases arrive from this slot, so country 7 and player 101 are "its own" in the tables below.
constexpr std::int32_t kClientSlot = 1;
constexpr std::int32_t kOtherSlot = 2;
// Present in the session but without a country. It tests that the answer -1 for "no country" never
// matches a message that also says -1.
constexpr std::int32_t kIdleSlot = 3;

constexpr CTQID kSystem{0xFFFF, -1};
constexpr CTQID kAllPlayers{1, -1};
constexpr CTQID kClientIdentity{8, 1};
constexpr CTQID kHostRequests{2, 1};
// The number -1 addresses every channel of kind 2 at once. A merge from a client is accepted with
// this receiver, while one addressed straight to a unit is refused.
constexpr CTQID kEveryChannel{2, -1};
// The receiver that RealmRequest() fills in. Budget, province, division and law requests are
// accepted here, but the levy 446 and the mobilisation 445 are not.
constexpr CTQID kRealmRequests{2, 6};
constexpr CTQID kRequestQueue{2, 9};
// The receiver for event choices (478). A choice sent to the request queue is refused, and so is a
// budget sent here: which channel is right depends on the type.
constexpr CTQID kScriptedEventManager{2, 11};
constexpr CTQID kCharacterServer{2, 10};

// Gives the origin checks a session to ask about. The queries are global, so each test that needs
// them must use this fixture, and TearDown puts them back to empty for the tests that run
// afterwards in the same process.
class EventOriginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SessionSlotQueries queries;
        queries.countryOfSlot = [](std::int32_t slot) { return slot == 0 ? 5 : slot == 1 ? 7 : slot == 2 ? 9 : -1; };
        queries.isHostSlot = [](std::int32_t slot) { return slot == kHostSlot; };
        // The range test comes first, so slot 7 holds nobody even if a message names player 107,
        // and a negative slot is turned away before the conversion to unsigned.
        queries.slotHoldsPlayer = [](std::int32_t slot, std::uint32_t player) {
            return slot >= 0 && slot < 4 && player == 100U + static_cast<std::uint32_t>(slot);
        };
        SetSessionSlotQueries(queries);
        // A scope's country is the number of its first id.
        SetScopeCountryQuery([](const TQEventScope& scope) { return scope.firstId.number; });
        // Province 10 c + d belongs to country c and is held by c when d is 0, else by
        // country d: 70 is country 7's, 79 country 7's held by 9, 97 country 9's held
        // by 7, 90 country 9's. Other ids name no province.
        SetProvinceCountryQuery([](std::int32_t province, ProvinceRole role) -> std::int32_t {
            if (province < 10 || province > 99) {
                return -1;
            }
            // The last digit is the holder, the digit before it the owner. For 79 the owner is 79
            // / 10 = 7 and the holder 9; for 70 the last digit is 0, so 7 is both. The owner is
            // answered without looking at the holder, which lets the cases tell the two roles
            // apart.
            const std::int32_t held = province % 10;
            return role == ProvinceRole::Owner || held == 0 ? province / 10 : held;
        });
    }
    void TearDown() override
    {
        SetProvinceCountryQuery(nullptr);
        SetScopeCountryQuery(nullptr);
        SetSessionSlotQueries(SessionSlotQueries{});
    }
};

/// The message, received from `slot`, rebuilt and checked as the session would.
std::unique_ptr<CTQEvent> Receive(const std::vector<std::uint8_t>& message, std::int32_t slot)
{
    // The event is set inside the lambda and outlives it. What the refusal prints is captured and
    // dropped, so that the long tables don't flood the output; null means that the message was
    // refused.
    std::unique_ptr<CTQEvent> event;
    StderrOf([&] { event = RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), slot); });
    return event;
}

// The sender here is what the message claims. The slot it really comes from is given to Receive()
// separately, so a case can make the two disagree.
std::vector<std::uint8_t> Chat(std::int32_t sender, const CTQID& to)
{
    return PackMessage(CTQChatEvent("hail", sender, to));
}

/// The message of an event of class E of the type, to the receiver, its fields set by `fill`.
template <class E, class Fill>
std::vector<std::uint8_t> Message(std::uint32_t type, const CTQID& to, Fill fill)
{
    // The type is set on the event because one class serves several types. The fields are filled
    // after type and receiver, just before packing, so `fill` has the last word on the content.
    E event;
    event.SetType(type);
    event.SetReceiver(to);
    fill(event);
    return PackMessage(event);
}

// A client may name only its own player and must leave `fromHost` at 0. The host may set it and
// answer for another player, as the cases with player 102 show.
std::vector<std::uint8_t> Country(std::uint32_t player, std::int32_t country, std::uint32_t fromHost)
{
    return Message<CTQSetCountryEvent>(3, kSystem, [&](auto& event) {
        event.Set(CTQSetCountryEventData::player, player);
        event.Set(CTQSetCountryEventData::country, country);
        event.Set(CTQSetCountryEventData::fromHost, fromHost);
    });
}

// The same field holds a session player for type 11 and a slot for type 262. Slot 1's own boot-up
// therefore carries 101, and its own player start carries 1.
std::vector<std::uint8_t> BootUp(std::uint32_t type, std::uint32_t value)
{
    return Message<CTQBootUpEvent>(type, kSystem, [&](auto& event) { event.Set(CTQBootUpEventData::player, value); });
}

std::vector<std::uint8_t> Pause(std::uint32_t type, std::uint32_t slot)
{
    return Message<CTQPauseEvent>(type, kSystem, [&](auto& event) { event.Set(CTQPauseEventData::slot, slot); });
}

// Serves the types whose whole content is one number: slots for the ban, ping, file request and
// receipt, a count of days for 268, and a province for 448.
std::vector<std::uint8_t> Int(std::uint32_t type, std::int32_t value, const CTQID& to)
{
    return Message<CTQIntEvent>(type, to, [&](auto& event) { event.Set(CTQIntData::value, value); });
}

std::vector<std::uint8_t> RemovePlayer(std::uint32_t slot)
{
    return Message<CTQRemovePlayerEvent>(9, kSystem,
                                         [&](auto& event) { event.Set(CTQRemovePlayerEventData::value, slot); });
}

// The shares stay as the class builds them, which passes the range check, so a refusal of this
// message comes from its country or its receiver. BudgetShares() below does the reverse: it fixes
// the country and varies the shares.
std::vector<std::uint8_t> Budget(std::int32_t country, const CTQID& to)
{
    return Message<CTQBudgetPercentageEvent>(
        229, to, [&](auto& event) { event.Set(CTQBudgetPercentageEventData::country, country); });
}

// The target is the same in every case; the verdict depends on the country for which the war is
// set up.
std::vector<std::uint8_t> SetUpWar(std::int32_t country, const CTQID& to)
{
    return Message<CTQWarEvent>(196, to, [&](auto& event) {
        event.Set(CTQWarEventData::country, country);
        event.Set(CTQWarEventData::target, 12);
    });
}

// Carries two unit ids and no country, so the check on arrival has no country to compare. Who may
// act on the units has to be asked later, with IsFromLocalOrOwner() on the event's origin.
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
    // The country is hidden in the scope's first id, {6, country}, and is found only through the
    // scope query. With the default 7 the choice belongs to the client's slot.
    return Message<CTQSelectEffectEventEvent>(478, to, [country](auto& event) {
        event.Set(CTQSelectEffectEventEventData::option, 2U);
        event.Set(CTQSelectEffectEventEventData::scope, TQEventScope{0, CTQID{6, country}, CTQID{}, 1});
    });
}

/// A request of class E of the type to the realm-request channel, its fields set by `fill`.
template <class E, class Fill>
std::vector<std::uint8_t> RealmRequest(std::uint32_t type, Fill fill)
{
    // Fixes the receiver to a channel that is right for these requests, so a refusal in the cases
    // built on it must come from the fields.
    return Message<E>(type, kRealmRequests, fill);
}

/// A province request of a province and an index (improvement, advance, effect).
std::vector<std::uint8_t> ProvinceIndex(std::uint32_t type, std::int32_t province)
{
    // The index is the same in every case, and the province decides. Types 447 and 449 to 452 go
    // by the owner, 481 by the holder: a client of country 7 may build in 79 but not pillage it,
    // and may pillage 97 but not build there.
    return RealmRequest<CTQIntIntEvent>(type, [&](auto& event) {
        event.Set(CTQIntIntEventData::first, province);
        event.Set(CTQIntIntEventData::second, 1);
    });
}

std::vector<std::uint8_t> Privileges(std::uint32_t type, std::int32_t province, float amount)
{
    // Two separate checks meet here: the province must belong to the sender, and the amount must
    // be a finite number. The NaN case uses the client's own province 70, so that only the amount
    // can be the reason.
    return RealmRequest<CTQIntFloatEvent>(type, [&](auto& event) {
        event.Set(CTQIntFloatEventData::index, province);
        event.Set(CTQIntFloatEventData::amount, amount);
    });
}

/// A province's religion (434) or culture (436): the value first, the province second.
template <class E>
std::vector<std::uint8_t> ProvinceValue(std::uint32_t type, std::int32_t province)
{
    using D = typename E::Data;
    // Both classes name their fields `value` and `province` in their own Data type, so going
    // through E::Data lets one helper fill either record.
    return RealmRequest<E>(type, [&](auto& event) {
        event.Set(D::value, 1);
        event.Set(D::province, province);
    });
}

/// A new division of the country, of `troops` militia.
std::vector<std::uint8_t> NewDivision(std::uint32_t country, float troops)
{
    // The troops go into the last of the seven places, so a range check that covered just the
    // first float would miss a NaN. The country for which the division is raised is in `value2`.
    return RealmRequest<CTQDivisionEvent>(104, [&](auto& event) {
        event.Set(CTQDivisionEventData::division, CTQID{4712, 3});
        event.Set(CTQDivisionEventData::value, 70U);
        event.Set(CTQDivisionEventData::troops, std::array<float, 7>{0, 0, 0, 0, 0, 0, troops});
        event.Set(CTQDivisionEventData::value2, country);
    });
}

std::vector<std::uint8_t> CharacterTransfer(std::int32_t first, std::int32_t second)
{
    // The first country is the one the request acts for. A client of country 7 may send (7, 9),
    // but with (9, 7) it would act for country 9, although its own country is named too.
    return Message<CTQPureTwoCountryEvent>(490, kRequestQueue, [&](auto& event) {
        event.Set(CTQPureTwoCountryEventData::first, first);
        event.Set(CTQPureTwoCountryEventData::second, second);
    });
}

std::vector<std::uint8_t> BudgetShares(std::array<float, 6> shares)
{
    // Takes all six shares, so a case can put the bad value anywhere: first for NaN, third for
    // 1e30, last for -0.1. The limits 0 and 1 themselves are accepted.
    return RealmRequest<CTQBudgetPercentageEvent>(229, [&](auto& event) {
        event.Set(CTQBudgetPercentageEventData::country, 7);
        event.Set(CTQBudgetPercentageEventData::shares, shares);
    });
}

std::vector<std::uint8_t> Investments(float rate)
{
    // The tested rate sits third, between good values, so the check has to go through the whole
    // array.
    return RealmRequest<CTQInvestmentEvent>(142, [&](auto& event) {
        event.Set(CTQInvestmentEventData::country, 7);
        event.Set(CTQInvestmentEventData::investments, std::array<float, 4>{0.25F, 0.25F, rate, 0.25F});
    });
}

std::vector<std::uint8_t> Maintenance(float first, float second)
{
    // The two rates are separate fields; the refused case puts the infinity in the second, behind
    // a good first one.
    return RealmRequest<CTQMaintenanceEvent>(177, [&](auto& event) {
        event.Set(CTQMaintenanceEventData::country, 7);
        event.Set(CTQMaintenanceEventData::first, first);
        event.Set(CTQMaintenanceEventData::second, second);
    });
}

/// A change of a character's value by the amount: 377 prestige, 433 gold.
std::vector<std::uint8_t> CharacterChange(std::uint32_t type, float amount)
{
    // The same class carries both changes. The amount has no upper or lower limit that these cases
    // test beyond being finite: 10 passes, NaN and minus infinity don't.
    return Message<CTQCharacterFloatEvent>(type, kCharacterServer, [&](auto& event) {
        event.Set(CTQCharacterFloatEventData::amount, amount);
        event.Set(CTQCharacterFloatEventData::character, CTQID{10, 5});
    });
}

std::vector<std::uint8_t> CourtPosition(std::int32_t position)
{
    // Positions run from 0 to 6. The cases test 6 and 7 at the upper end and -1 below, the last
    // one from the host, since the range holds for every sender.
    return Message<CTQChangeCourtPosEvent>(66, kCharacterServer, [&](auto& event) {
        event.Set(CTQChangeCourtPosEventData::character, CTQID{10, 5});
        event.Set(CTQChangeCourtPosEventData::position, position);
    });
}

std::vector<std::uint8_t> Birth(std::uint32_t place)
{
    // The cases send this one from the host. The last province number accepted is 1003, and 1004
    // is refused.
    return Message<CTQBirthEvent>(418, CTQID{10, 5}, [&](auto& event) {
        event.Set(CTQBirthEventData::first, CTQID{10, 5});
        event.Set(CTQBirthEventData::value, place);
        event.Set(CTQBirthEventData::child, CTQID{4712, 9});
    });
}

std::vector<std::uint8_t> Creation(std::int32_t country, std::uint32_t province)
{
    // The province is the first of the five values, and the country is given as an id of kind 3.
    // The cases stay on both sides of the two limits: province 1003 and 1004, country 1422 and
    // 1423.
    return Message<CTQCharacterCreationEvent>(444, kCharacterServer, [&](auto& event) {
        event.Set(CTQCharacterCreationEventData::country, CTQID{3, country});
        event.Set(CTQCharacterCreationEventData::values, std::array<std::uint32_t, 5>{province, 0, 2, 1, 3});
        event.Set(CTQCharacterCreationEventData::character, CTQID{4712, 9});
    });
}

std::vector<std::uint8_t> Law(std::int32_t law)
{
    // The country stays 7, so the law's number decides: 14 is accepted and 15 refused.
    return RealmRequest<CTQIntCountryEvent>(463, [&](auto& event) {
        event.Set(CTQIntCountryEventData::value, law);
        event.Set(CTQIntCountryEventData::country, 7);
    });
}

std::vector<std::uint8_t> Disband(const CTQID& to)
{
    return Message<CTQUnitEvent>(62, to, [](auto& event) { event.Set(CTQUnitEventData::unit, CTQID{4712, 2}); });
}

// NaN compares false with everything, so a check of the form "below the minimum or above the
// maximum" lets it through. It needs cases of its own beside the values that are merely too large
// or too small.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The lists below are spans that look into this array, so it has to outlive the events built from
// it.
const std::array<CTQID, 2> kTwoIds{CTQID{11, 1001}, CTQID{4713, 4}};

/// An inheritance of one title and one war, its lists' numbers as given.
std::vector<std::uint8_t> Inherit(std::uint32_t titles, std::uint32_t wars)
{
    // The constructor gets real lists of one title, nothing, and one war, two entries in all. The
    // claimed numbers are written over it afterwards. With 1 and 1 they add up to the two entries;
    // with 0 and 1 they give 1 and the message is refused. 0xFFFFFFFF and 1 would wrap to 0 in 32
    // bits, which is not 2 either.
    CTQInheritEvent event(442, CTQID{3, 9}, CTQID{6, 1}, CTQID{6, 2}, 77, CSimpleScore(1, 2, 3),
                          {std::span<const CTQID>(kTwoIds.data(), 1), {}, std::span<const CTQID>(kTwoIds.data() + 1, 1)});
    // Must follow the construction, which is given the true lists; these two lines are what lets
    // the message claim something else.
    event.Set(CTQInheritEventData::titles, titles);
    event.Set(CTQInheritEventData::wars, wars);
    return PackMessage(event);
}

/// A request of country 7 to sue for peace with two terms and the gold, its first list's number as given.
std::vector<std::uint8_t> SueForPeace(std::int32_t sender, std::uint32_t count1, float gold = 0.0F)
{
    // `sender` is the country the request claims to act for, to be compared with the country of
    // the slot it came from. The gold is the first amount of the score and travels as a float, so
    // NaN can arrive there.
    CTQPeaceRequestEvent event(474, kRequestQueue, CTQID{4714, 1}, sender, 9, CDate(1, 2, 1100), CTQID{4713, 4},
                               CSimpleScore(gold, 0.0F, 0.0F), {std::span<const CTQID>(kTwoIds.data(), 1), {},
                                                std::span<const CTQID>(kTwoIds.data() + 1, 1), {}});
    event.Set(CTQPeaceRequestEventData::count1, count1);
    return PackMessage(event);
}

/// The same request with its ids cut off and its count 0: the lists still claim entries.
std::vector<std::uint8_t> SueForPeaceWithoutIds(std::uint32_t count1)
{
    // With empty lists the entries and their count agree, and only `count1` contradicts them. The
    // size of the message gives no hint of that, so the sum of the lists has to be compared with
    // the entry count: 1000 against 0.
    CTQPeaceRequestEvent event(474, kRequestQueue, CTQID{4714, 1}, 7, 9, CDate(1, 2, 1100), CTQID{4713, 4},
                               CSimpleScore(), {});
    event.Set(CTQPeaceRequestEventData::count1, count1);
    return PackMessage(event);
}

// Goes through the whole catalogue, so a new type that is opened to clients by mistake changes the
// collected set and fails the test. The tests of this suite read the table alone and need no
// session, hence no fixture.
TEST(EventSendersTest, ClientsSendTheSessionMessagesAndRequests)
{
    std::set<std::uint32_t> session;
    for (std::uint32_t id = 0; id < kEventTypeCount; ++id) {
        // Dereferenced without a test for null: every id below kEventTypeCount is expected to have
        // an entry.
        const EventTypeInfo& type = *FindEventType(id);
        if (type.trust.senders == EventSenders::Session) {
            session.insert(id);
        }
        // A type that clients may send needs a wire form that can be received and at least one
        // permitted receiver. Otherwise the permission would have no effect, and the entries would
        // contradict each other.
        if (type.trust.senders != EventSenders::Host) {
            EXPECT_NE(type.wire, EventWireForm::Refused) << id; // it must be able to arrive at all
            EXPECT_NE(type.trust.receivers, EventReceivers::None) << id;
        }
    }
    // Chat, country choice, boot-up and player start, the three pauses, ping, asking
    // for the game file and acknowledging its chunks.
    const std::vector<std::uint32_t> expected = ParseIds("0, 3, 11, 170-172, 262, 269, 270, 273");
    // The set is sorted and the expected list is written in rising order, so the two can be
    // compared directly. The range 170-172 stands for three ids, which makes ten in all.
    EXPECT_EQ(std::vector<std::uint32_t>(session.begin(), session.end()), expected);
    // Samples, not the full list: requests that act for a country here, and types that must stay
    // with the host below. A type that moves from one group to another shows up by its id.
    for (const std::uint32_t request : ParseIds("61, 70, 229, 235, 467, 478, 484")) {
        EXPECT_EQ(FindEventType(request)->trust.senders, EventSenders::Request) << request;
    }
    for (const std::uint32_t hostOnly : ParseIds("8, 9, 22, 62, 84, 85, 236, 267, 268, 271, 272")) {
        EXPECT_EQ(FindEventType(hostOnly)->trust.senders, EventSenders::Host) << hostOnly;
    }
}

// Compares two parts of the catalogue: the record's description, which says where floats travel,
// and the trust entry, which says which of them are checked. A float field added to a client's
// message without a rule fails here.
TEST(EventSendersTest, EveryFloatThatAClientSendsIsHeldToARange)
{
    // NaN and the infinities from a client would be carried out, broadcast and saved
    // as a number that reads back different.
    std::vector<std::uint32_t> unbounded;
    for (std::uint32_t id = 0; id < kEventTypeCount; ++id) {
        const EventTypeInfo& type = *FindEventType(id);
        // Types that only the host sends are left out, so this test does not demand a rule for
        // them. A rule that does exist can still bind the host, as its NaN budget share shows
        // further down.
        if (type.trust.senders == EventSenders::Host) {
            continue;
        }
        for (const EventWireItem& item : type.factoryClass->record->wire) {
            if (item.wire != EventWire::F32) {
                continue;
            }
            bool held = false;
            for (const FloatRule& rule : type.trust.floatRanges) {
                // A rule covers `count` floats of 4 bytes from its offset; the offset 0 marks an
                // unused rule. Six shares from offset 24 cover 24 up to, but not including, 48:
                // the last share at 44 is held, an item at 48 would not be.
                held = held || (rule.offset != 0 && item.offset >= rule.offset && item.offset < rule.offset + 4 * rule.count);
            }
            if (!held) {
                // One unchecked float is enough to list the type, and the break keeps its id from
                // being listed twice.
                unbounded.push_back(id);
                break;
            }
        }
    }
    // Compared with an empty list instead of testing empty(), so that a failure prints the ids
    // concerned.
    EXPECT_EQ(unbounded, std::vector<std::uint32_t>{});
}

// The check on arrival reads the country at `countryOffset`, while the event's own GetSender()
// answers from the class. If the two read different fields, a request could be admitted for one
// country and carried out for another.
TEST(EventSendersTest, ARequestActsForTheCountryThatItsClassAnswersAsItsSender)
{
    std::vector<std::uint32_t> checked;
    for (std::uint32_t id = 0; id < kEventTypeCount; ++id) {
        const EventTypeInfo& type = *FindEventType(id);
        if (type.trust.countryOffset == 0) {
            continue;
        }
        const EventRecordLayout& layout = *type.factoryClass->record;
        // A counted record has to have room for its count even when it holds no entries, hence the
        // 2 bytes more and the count 0 written at its offset.
        const std::unique_ptr<CTQNetEvent> raw = layout.IsCounted()
                                                     ? RawEvent(id, layout.size + 2, layout.countOffset, 0)
                                                     : RawEvent(id, layout.size);
        // Calls the class's own constructor function from the catalogue, without the checks that
        // CreateEventFromNet() and the origin rules would make, since the record's content here is
        // of no interest.
        const std::unique_ptr<CTQEvent> request(type.factoryClass->fromEvent(*raw));
        const CTQID sender = request->GetSender();
        if (sender == CTQID{}) {
            continue; // the class names no sender
        }
        // The sender must be the id {3, country} with the number found at the offset that the
        // catalogue names.
        EXPECT_EQ(sender, (CTQID{3, LoadI32(request->GetData() + type.trust.countryOffset)})) << id;
        // Kept so that the test can't pass by skipping everything: the final comparison demands
        // exactly the types whose class names a sender.
        checked.push_back(id);
    }
    // The setup of a war and the answers to a peace offer.
    EXPECT_EQ(checked, ParseIds("193, 194, 196"));
}

// Runs each message through the full way in, from its bytes to the rebuilt event, and compares
// only whether it is carried out. Most rows come in pairs that differ in one point, so the refused
// row shows which rule is at work.
TEST_F(EventOriginTest, EveryMessageIsHeldToTheMachineThatSentIt)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> message;
        // The slot the message really came from, as the connection would report it. What the
        // message says about its sender is in its bytes and may differ.
        std::int32_t from;
        bool carriedOut;
    };
    // A row must fail for one reason only to be useful. When adding one, start from an accepted
    // message and change a single value. Rows from the host show which rules bind it too: it may
    // name other players and countries, but slots, days, court positions, provinces and list sums
    // are checked for it as well.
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
        {"a peace request for NaN gold", SueForPeace(7, 1, kNaN), kClientSlot, false},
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
        // Each realm request acts on what belongs to the sender's country: the
        // province's owner, or for a pillage its controller, and the new division's country.
        {"a division for its own country", NewDivision(7, 100.0F), kClientSlot, true},
        {"a division for country 9", NewDivision(9, 100.0F), kClientSlot, false},
        {"a division of NaN troops", NewDivision(7, kNaN), kClientSlot, false},
        {"a division of infinite troops", NewDivision(7, kInfinity), kClientSlot, false},
        {"its own province's religion", ProvinceValue<CTQProvinceReligionEvent>(434, 70), kClientSlot, true},
        {"country 9's province's religion", ProvinceValue<CTQProvinceReligionEvent>(434, 90), kClientSlot, false},
        {"country 9's province's culture", ProvinceValue<CTQProvinceCultureEvent>(436, 90), kClientSlot, false},
        {"a building in its own province", ProvinceIndex(447, 70), kClientSlot, true},
        {"a building in its province held by country 9", ProvinceIndex(447, 79), kClientSlot, true},
        {"a building in country 9's province", ProvinceIndex(447, 90), kClientSlot, false},
        {"a building in country 9's province that it holds", ProvinceIndex(447, 97), kClientSlot, false},
        {"a building in no province", ProvinceIndex(447, 5000), kClientSlot, false},
        {"cancelling country 9's building", Int(448, 90, kRealmRequests), kClientSlot, false},
        {"an improvement in country 9's province", ProvinceIndex(449, 90), kClientSlot, false},
        {"destroying country 9's improvement", ProvinceIndex(450, 90), kClientSlot, false},
        {"an advance in country 9's province", ProvinceIndex(451, 90), kClientSlot, false},
        {"removing country 9's advance", ProvinceIndex(452, 90), kClientSlot, false},
        {"peasant privileges in its own province", Privileges(453, 70, 0.1F), kClientSlot, true},
        {"peasant privileges in country 9's province", Privileges(453, 90, 0.1F), kClientSlot, false},
        {"burgher privileges in country 9's province", Privileges(454, 90, 0.1F), kClientSlot, false},
        {"a privilege change of NaN", Privileges(454, 70, kNaN), kClientSlot, false},
        {"pillaging a province that it holds", ProvinceIndex(481, 97), kClientSlot, true},
        {"pillaging its own province held by country 9", ProvinceIndex(481, 79), kClientSlot, false},
        {"removing an effect of its own province", ProvinceIndex(482, 79), kClientSlot, true},
        {"removing an effect of a province that it only holds", ProvinceIndex(482, 97), kClientSlot, false},
        {"the host's building in country 9's province", ProvinceIndex(447, 90), kHostSlot, true},
        {"a character transfer of its own country", CharacterTransfer(7, 9), kClientSlot, true},
        {"a character transfer of country 9", CharacterTransfer(9, 7), kClientSlot, false},
        // Floats are finite, and shares lie within 0..1.
        {"a budget of shares within 0..1", BudgetShares({0, 0.5F, 1, 0.5F, 1, 0.5F}), kClientSlot, true},
        {"a budget share of 1e30", BudgetShares({0, 0.5F, 1e30F, 0.5F, 1, 0.5F}), kClientSlot, false},
        {"a budget share below 0", BudgetShares({0, 0.5F, 0.5F, 0.5F, 1, -0.1F}), kClientSlot, false},
        {"a budget share of NaN", BudgetShares({kNaN, 0.5F, 0.5F, 0.5F, 1, 0.5F}), kClientSlot, false},
        {"the host's budget share of NaN", BudgetShares({kNaN, 0.5F, 0.5F, 0.5F, 1, 0.5F}), kHostSlot, false},
        {"investments of finite rates", Investments(0.25F), kClientSlot, true},
        {"an investment of NaN", Investments(kNaN), kClientSlot, false},
        {"maintenance of finite rates", Maintenance(0.5F, 1.0F), kClientSlot, true},
        {"maintenance of an infinite rate", Maintenance(0.5F, kInfinity), kClientSlot, false},
        {"a prestige change of minus infinity", CharacterChange(377, -kInfinity), kClientSlot, false},
        {"a gold change of NaN", CharacterChange(433, kNaN), kClientSlot, false},
        {"a gold change of 10", CharacterChange(433, 10.0F), kClientSlot, true},
        // Court positions, provinces, countries and laws name what exists.
        {"a chaplain", CourtPosition(6), kClientSlot, true},
        {"court position 7", CourtPosition(7), kClientSlot, false},
        {"court position -1", CourtPosition(-1), kHostSlot, false},
        {"a birth in province 1003", Birth(1003), kHostSlot, true},
        {"a birth in province 1004", Birth(1004), kHostSlot, false},
        {"a character born in province 1003 of country 1422", Creation(1422, 1003), kClientSlot, true},
        {"a character born in province 1004", Creation(7, 1004), kClientSlot, false},
        {"a character of country 1423", Creation(1423, 5), kClientSlot, false},
        {"a character of country -1", Creation(-1, 5), kHostSlot, false},
        {"law 14 for its own country", Law(14), kClientSlot, true},
        {"law 15", Law(15), kClientSlot, false},
        // The host's answers are the host's alone.
        {"a disband order from a client", Disband(CTQID{3, 9}), kClientSlot, false},
        {"the host's disband order", Disband(CTQID{3, 9}), kHostSlot, true},
    };
    for (const Case& c : cases) {
        // An empty message would be refused whatever the rules say, and a row that expects a
        // refusal would then pass without testing anything.
        ASSERT_FALSE(c.message.empty()) << c.what;
        const std::unique_ptr<CTQEvent> event = Receive(c.message, c.from);
        EXPECT_EQ(event != nullptr, c.carriedOut) << c.what;
        if (event != nullptr) {
            // The origin comes from the slot handed to the receiver, not from the message. Later
            // checks such as IsFromLocalOrOwner() rely on it.
            EXPECT_EQ(event->GetOrigin(), c.from) << c.what;
        }
    }
}

TEST_F(EventOriginTest, ARefusalSaysWhoSentWhatAndWhy)
{
    // The text names the type, the slot and the reason, and a host looking for the cause of a lost
    // order has nothing else to go by. `said` is used for two refusals with different reasons.
    std::string said = StderrOf([] {
        const std::vector<std::uint8_t> message = SetUpWar(9, kRequestQueue);
        EXPECT_EQ(RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), kClientSlot), nullptr);
    });
    EXPECT_NE(said.find("Refused event 196 (_CTQEVT_REQ_SETUP_WAR_) from session slot 1: it acts for a country that "
                        "the sending machine does not play"),
              std::string::npos)
        << said;
    // The order is addressed to country 9, but the reason given is that a client may not send this
    // type at all.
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
    // A merge names no country, so it is admitted on arrival and its origin is all that later code
    // has to judge it by. That makes it the right event for following the origin through copies.
    const std::unique_ptr<CTQEvent> received = Receive(Merge(kEveryChannel), kClientSlot);
    ASSERT_NE(received, nullptr);
    // A received event is to be processed here and not sent out again; with the flag still set it
    // would go back to the network.
    EXPECT_FALSE(received->GetSendToNet());
    EXPECT_TRUE(received->GetProcessLocal());

    // Built from the base class reference, the way a handler gets its event. The copy must take
    // over the origin along with the record: an event that fell back to the local origin could act
    // for any country.
    const CTQUnitMergeEvent copy(*received);
    EXPECT_EQ(copy.GetOrigin(), kClientSlot);
    EXPECT_TRUE(IsFromLocalOrOwner(copy, 7));
    EXPECT_FALSE(IsFromLocalOrOwner(copy, 9));

    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromEvent(copy), 1);
    // The origin also has to survive the step back into a raw event, or an event that is packed
    // and rebuilt on this machine would lose its sender.
    EXPECT_EQ(raw.GetOrigin(), kClientSlot);

    // An event posted here is trusted, and so are its copies.
    CTQUnitMergeEvent local;
    // No origin is set here, so the event counts as posted on this machine. It may therefore act
    // for country 9, which the client's copy above may not.
    local.SetType(70);
    const CTQUnitMergeEvent localCopy(local);
    EXPECT_TRUE(localCopy.IsLocalOrigin());
    EXPECT_TRUE(IsFromLocalOrOwner(localCopy, 9));
}

TEST_F(EventOriginTest, NobodyActsForACountryThatIsNotTheirs)
{
    CTQBudgetPercentageEvent budget;
    budget.SetType(229);
    // Changes the one shared event and returns a reference to it, so a result is valid only until
    // the next call. Each expectation below uses its event at once.
    const auto from = [&](std::int32_t origin) -> const CTQEvent& {
        budget.SetOrigin(origin);
        return budget;
    };
    EXPECT_TRUE(IsFromLocalOrOwner(from(CTQEvent::kLocalOrigin), 9));
    // The host may act for country 9 although it plays 5; a client is held to the country of its
    // slot.
    EXPECT_TRUE(IsFromLocalOrOwner(from(kHostSlot), 9));
    EXPECT_TRUE(IsFromLocalOrOwner(from(kClientSlot), 7));
    EXPECT_FALSE(IsFromLocalOrOwner(from(kClientSlot), 9));
    EXPECT_FALSE(IsFromLocalOrOwner(from(kOtherSlot), 7));
    // The slot's country is -1 and so is the owner asked about. A plain comparison of the two
    // would say yes, so "no country" has to be ruled out first.
    EXPECT_FALSE(IsFromLocalOrOwner(from(kIdleSlot), -1)); // a slot that plays no country owns nothing

    // Without a session nobody else is the host, and nobody plays anything.
    SetSessionSlotQueries(SessionSlotQueries{});
    // Slot 0 was the host and played country 5 a moment ago. With the queries gone it is neither,
    // and the answer falls to no, not to yes.
    EXPECT_FALSE(IsFromLocalOrOwner(from(kHostSlot), 5));
    // The same order from the same slot is carried out in the table above; without a session to
    // name the host it is refused.
    EXPECT_EQ(Receive(Disband(CTQID{3, 9}), kHostSlot), nullptr);
}

/// An order of the type to the receiver, of class E, its fields left as built.
template <class E>
std::vector<std::uint8_t> Order(std::uint32_t type, const CTQID& to)
{
    // For orders where just the type, the receiver and the sending slot matter. The fields keep
    // the values their class gives them, and the accepted rows show that these pass the other
    // checks.
    return Message<E>(type, to, [](auto&) {});
}

std::vector<std::uint8_t> MobilizeHost(const CTQID& to, std::int32_t country)
{
    // Receiver and country are given separately, because type 445 has to be right in both and the
    // table tries every combination of own and other.
    return Message<CTQCountryIntEvent>(445, to, [&](auto& event) {
        event.Set(CTQCountryIntEventData::country, country);
        event.Set(CTQCountryIntEventData::value, 3);
    });
}

// Covers orders that a client addresses to its own country instead of a request channel. There the
// receiver itself is checked: it must be {3, n} with n the country of the sending slot.
TEST_F(EventOriginTest, AClientOrdersItsOwnCountryAndNoOtherWhileTheHostsOrdersStayItsOwn)
{
    const CTQID own{3, 7};
    const CTQID other{3, 9};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> message;
        std::int32_t from;
        bool carriedOut;
    };
    // For slot 1 the address must be {3, 7}. {3, -1}, which means every country, does not count as
    // its own, and neither does it for the slot without a country, whose -1 would match by number.
    // The types further down stay refused even with the right address, since their sender must be
    // the host; the last three rows show the host sending them to country 9.
    const Case cases[] = {
        // Mobilising its own host: addressed to the country it acts for, which is the sender's.
        {"445 to its own country for its own country", MobilizeHost(own, 7), kClientSlot, true},
        {"445 to another country for that country", MobilizeHost(other, 9), kClientSlot, false},
        {"445 to its own country for another country", MobilizeHost(own, 9), kClientSlot, false},
        {"445 to another country for its own country", MobilizeHost(other, 7), kClientSlot, false},
        {"445 to the realm requests for its own country", MobilizeHost(kRealmRequests, 7), kClientSlot, false},
        {"445 to every country for its own country", MobilizeHost(CTQID{3, -1}, 7), kClientSlot, false},
        {"445 from a slot that plays no country", MobilizeHost(CTQID{3, -1}, -1), kIdleSlot, false},
        {"the host's 445 for country 9", MobilizeHost(other, 9), kHostSlot, true},
        // The levy of a province and the orders of its divisions go to its own country.
        {"446 to the realm requests", ProvinceIndex(446, 70), kClientSlot, false},
        {"446 addressed to its own country", Order<CTQIntIntEvent>(446, own), kClientSlot, true},
        {"446 addressed to another country", Order<CTQIntIntEvent>(446, other), kClientSlot, false},
        {"105 addressed to its own country", Order<CTQAddDivisionEvent>(105, own), kClientSlot, true},
        {"105 addressed to another country", Order<CTQAddDivisionEvent>(105, other), kClientSlot, false},
        {"105 addressed to an army", Order<CTQAddDivisionEvent>(105, CTQID{4712, 1}), kClientSlot, false},
        {"106 addressed to its own country", Order<CTQKillDivisionEvent>(106, own), kClientSlot, true},
        {"106 addressed to another country", Order<CTQKillDivisionEvent>(106, other), kClientSlot, false},
        {"106 from another client to country 7", Order<CTQKillDivisionEvent>(106, own), kOtherSlot, false},
        // The rest stays the host's, even addressed to the sender's own country.
        {"100 addressed to its own country", Order<CTQBuildArmyEvent>(100, own), kClientSlot, false},
        {"104 addressed to its own country", Order<CTQDivisionEvent>(104, own), kClientSlot, false},
        {"107 addressed to its own country", Order<CTQAddDivisionEvent>(107, own), kClientSlot, false},
        {"164 addressed to its own country", Order<CTQSetAllowedToSendDateEvent>(164, own), kClientSlot, false},
        {"166 addressed to its own country", Order<CTQGenericEvent>(166, own), kClientSlot, false},
        {"167 addressed to its own country", Order<CTQGenericEvent>(167, own), kClientSlot, false},
        {"443 to the character server", Order<CTQCreateRandomCousinEvent>(443, kCharacterServer), kClientSlot,
         false},
        {"494 addressed to its own country", Order<CTQGenericEvent>(494, own), kClientSlot, false},
        {"the host's 100 for country 9", Order<CTQBuildArmyEvent>(100, other), kHostSlot, true},
        {"the host's 166 for country 9", Order<CTQGenericEvent>(166, other), kHostSlot, true},
        {"the host's 494 for country 9", Order<CTQGenericEvent>(494, other), kHostSlot, true},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.message.empty()) << c.what;
        const std::unique_ptr<CTQEvent> event = Receive(c.message, c.from);
        // Only the verdict is compared. The two messages checked after the loop make sure that 445
        // is refused for the right reason.
        EXPECT_EQ(event != nullptr, c.carriedOut) << c.what;
    }

    std::string said = StderrOf([&] {
        // This message breaks both rules, the address and the country. The report names the
        // address, so that check comes first.
        const std::vector<std::uint8_t> message = MobilizeHost(other, 9);
        EXPECT_EQ(RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), kClientSlot), nullptr);
    });
    EXPECT_NE(said.find("Refused event 445 (_CTQEVT_MOBILIZE_HOST_) from session slot 1: a client may not address it "
                        "there"),
              std::string::npos)
        << said;
    said = StderrOf([&] {
        // The address is right and only the country in the record is wrong, so the second check is
        // reached and gives its own reason.
        const std::vector<std::uint8_t> message = MobilizeHost(own, 9);
        EXPECT_EQ(RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), kClientSlot), nullptr);
    });
    EXPECT_NE(said.find("Refused event 445 (_CTQEVT_MOBILIZE_HOST_) from session slot 1: it acts for a country that "
                        "the sending machine does not play"),
              std::string::npos)
        << said;
}

} // namespace
