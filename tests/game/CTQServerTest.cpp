/** @file CTQServerTest.cpp Tests of the host event handler: routing by channel and the answers to merge, disband, cancel and split requests. */
#include "game/CTQServer.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/ClockEvents.h"
#include "events/DivisionEvents.h"
#include "events/EventOrigin.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/UnitEvents.h"
#include "game/ChannelTable.h"
#include "military/CDivision.h"
#include "military/CTQConstruction.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {


/// Every host channel at once.
constexpr CTQID kEveryChannel{2, kEveryHostChannel};

// Ids print as type and number in parentheses without blanks, so CTQID{4712, 11} reads (4712,11).
// The expected strings in the tests depend on this exact form.
std::string Describe(CTQID id)
{
    std::string text = "(";
    text += std::to_string(id.type) + "," + std::to_string(id.number) + ")";
    return text;
}

/// An executing event as its receiver sees it: type, receiver and fields.
std::string Describe(const CTQEvent& event)
{
    // The receiver is part of the text, so comparing a log entry also checks which country was
    // addressed: an event for country 7 begins with its type and then "to (3,7):".
    const std::string text = std::to_string(event.GetType()) + " to " + Describe(event.GetReceiver()) + ":";
    // The typed view is built only after the type has matched, so the fields are read through the
    // record layout that belongs to that type.
    switch (event.GetType()) {
    case 105: {
        using D = CTQAddDivisionEventData;
        const CTQAddDivisionEvent add(event);
        return text + " unit " + Describe(add.Get(D::unit)) + " division " + Describe(add.Get(D::division)) + " " +
               std::to_string(add.Get(D::value));
    }
    // Both transfers use one record, with the giving army first and the receiving army second.
    // Merging (4712,2) into (4712,1) therefore reads "from (4712,2) into (4712,1)" for either
    // type.
    case 84:
    case 85: {
        using D = CTQTransferTroopsEventData;
        const CTQTransferTroopsEvent transfer(event);
        return text + " from " + Describe(transfer.Get(D::first)) + " into " + Describe(transfer.Get(D::second)) +
               " " + std::to_string(transfer.Get(D::value));
    }
    case 62: {
        using D = CTQUnitEventData;
        const CTQUnitEvent disband(event);
        return text + " unit " + Describe(disband.Get(D::unit)) + " flag " + std::to_string(disband.Get(D::flag));
    }
    case 100: {
        using D = CTQBuildArmyEventData;
        const CTQBuildArmyEvent created(event);
        return text + " province " + std::to_string(created.Get(D::value)) + " unit " + Describe(created.Get(D::unit));
    }
    case 236: {
        const CTQIdentityEvent cancel(event);
        return text + " construction " + Describe(cancel.Get(CTQIdentityEventData::id));
    }
    // A type without a case still yields its number and receiver, so an unexpected event shows up
    // in the log and fails the comparison.
    default:
        return text;
    }
}

/// Everything the channel fakes and the countries received, in order.
std::vector<std::string> g_received;

/// A channel's server: notes the channel and the type, and answers 100 + channel.
template <std::int32_t N>
int RecordChannel(CTQEvent* event)
{
    // The channel number is a template argument, so each channel gets a function of its own and
    // the handler needs no state to know where it was called.
    g_received.push_back("channel " + std::to_string(N) + ": " + std::to_string(event->GetType()));
    // The answer lies apart from the 0 and 3 that the host itself gives. A result of 103 thus
    // proves that channel 3 was called and its answer handed back.
    return 100 + N;
}

/// A country that notes every event that reaches it.
class RecordingCountry : public CTQCountry {
public:
    // The country table receives a pointer to this object, so the fake must stay at its address
    // while it is registered. The destructor empties the same slot, which leaves no pointer to a
    // destroyed country behind.
    explicit RecordingCountry(std::int32_t slot) : CTQCountry(slot) { SetCountryAt(slot, this); }
    ~RecordingCountry() override { SetCountryAt(GetId().number, nullptr); }

    // The event is noted but not passed on to CTQCountry, so nothing is carried out: divisions
    // stay where they are and armies remain. Tests rely on this when they send further requests
    // against the same armies.
    int HandleEvent(CTQEvent* event) override
    {
        g_received.push_back(Describe(*event));
        return 0;
    }
};

// The order of the arguments matters: the first army receives, the second is absorbed. Swapping
// them gives the reverse merge.
CTQUnitMergeEvent MergeRequest(CTQID into, CTQID merged)
{
    CTQUnitMergeEvent request;
    request.SetType(CTQEVT_REQUEST_MERGE);
    request.SetReceiver(kServerId);
    request.Set(CTQUnitMergeEventData::into, into);
    request.Set(CTQUnitMergeEventData::unit, merged);
    return request;
}

/// A request about one army, flagged as the army window sends it.
CTQUnitEvent UnitRequest(std::uint32_t type, CTQID receiver, CTQID unit)
{
    CTQUnitEvent request;
    request.SetType(type);
    request.SetReceiver(receiver);
    request.Set(CTQUnitEventData::unit, unit);
    request.Set(CTQUnitEventData::flag, 1);
    return request;
}

CTQUnitEvent DisbandRequest(CTQID unit)
{
    // Unlike the other requests built here, this one goes to all channels at once. A test that
    // wants the host's answer alone sets the receiver to kServerId before routing, which keeps the
    // channel fakes out of the log.
    return UnitRequest(CTQEVT_REQUEST_DISBAND_UNIT, kEveryChannel, unit);
}

CTQUnitEvent SplitRequest(CTQID unit)
{
    return UnitRequest(CTQEVT_REQUEST_SPLIT_ARMY, kServerId, unit);
}

CTQIdentityEvent CancelRequest(CTQID construction)
{
    CTQIdentityEvent request;
    request.SetType(CTQEVT_REQUEST_CANCEL_CONSTRUCTION);
    request.SetReceiver(kServerId);
    request.Set(CTQIdentityEventData::id, construction);
    return request;
}

// Stands in for the session's connection state. Together with NotHost it makes this machine a
// client, and together with Host the host of a connected session.
bool Connected()
{
    return true;
}

bool NotHost()
{
    return false;
}

bool Host()
{
    return true;
}

using Log = std::vector<std::string>;

/// A game on the authoritative machine: the host event handler, recording fakes on
/// every channel and a small world: countries 7, 8 and 12; two armies of country 7
/// (the second with two divisions), an army of country 8, a construction of country
/// 12 and a combat.
class CTQServerTest : public ::testing::Test {
public:
    void SetUp() override
    {
        server_ = CreateServer();
        // The log is a global that outlives each fixture, so entries from an earlier test would
        // otherwise count in this one.
        g_received.clear();
        // The template number has to equal the number of the channel it is installed on, because
        // the routing test expects receiver number 2 to answer 102, number 3 to answer 103 and so
        // on.
        SetChannelHandler(HostChannel::Combats, &RecordChannel<2>);
        SetChannelHandler(HostChannel::Units, &RecordChannel<3>);
        SetChannelHandler(HostChannel::RealmRequests, &RecordChannel<6>);
        SetChannelHandler(HostChannel::RequestQueue, &RecordChannel<9>);
        SetChannelHandler(HostChannel::Characters, &RecordChannel<10>);

        into_.SetOwner(&owner_);
        merged_.SetOwner(&owner_);
        foreign_.SetOwner(&other_);
        // Only merged_ gets divisions here. into_ stays empty, which the reverse merge and the
        // split test build on.
        merged_.AddTail(new CDivision(CTQID{4712, 11}));
        merged_.AddTail(new CDivision(CTQID{4712, 12}));
        // The construction shares the id type 4712 with the armies. That lets tests name an object
        // that exists but is of the wrong kind, as opposed to (4712,99), which names nothing.
        construction_.SetId(CTQID{4712, 20});
    }

    void TearDown() override
    {
        for (const HostChannel channel : kHostChannelOrder) {
            SetChannelHandler(channel, nullptr);
        }
        // Without session queries the host answers requests, which is the state most tests run in.
        // A client setup left in place would silence the server in the next test.
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        // TearDown runs before the fixture's members are destroyed, so the server goes while the
        // countries and armies still exist.
        DeleteServer();
    }

    static void BecomeClient()
    {
        SetSessionConnectedQuery(&Connected);
        SetSessionHostQuery(&NotHost);
    }

    // Takes the full path, in which the receiver decides who answers. Calling HandleHostRequest
    // directly skips that choice of channel.
    int Route(CTQEvent& event) { return server_->HandleEvent(&event); }

    /// Made before the objects below, which register under their ids when built, and
    /// cleared after they have left.
    struct Registries {
        Registries() { InitIdRegistries(kNullId, 0); }
        ~Registries() { ClearIdRegistries(); }
    } registries_;
    CTQServer* server_ = nullptr;
    // The countries are declared before the armies, so they are destroyed after them. SetUp gives
    // the armies pointers to these objects as owners.
    RecordingCountry owner_{7};
    RecordingCountry other_{8};
    RecordingCountry builder_{12};
    CTQUnit into_{CTQID{4712, 1}};
    CTQUnit merged_{CTQID{4712, 2}};
    CTQUnit foreign_{CTQID{4712, 3}};
    CTQConstruction construction_{0, 0, CDate(), 0, 12, 0, false}; ///< built by builder_
    // Must stay above combat_, whose constructor takes this province by reference.
    CProvince field_;
    CTQLandCombat combat_{field_, CTQID{4712, 21}};
};

TEST_F(CTQServerTest, AMergeMovesTheDivisionsThenHandsOverLeadersAndArmiesThenDisbands)
{
    CTQUnitMergeEvent request = MergeRequest(into_.GetId(), merged_.GetId());
    EXPECT_EQ(Route(request), 0);
    // The comparison covers order as well as content: one 105 for each division in list order,
    // then the two transfers, and the disbanding last, since the transfers still name the army it
    // removes. All five go to the owning country, not to the armies.
    const Log expected = {
        "105 to (3,7): unit (4712,1) division (4712,11) 0",
        "105 to (3,7): unit (4712,1) division (4712,12) 0",
        "85 to (3,7): from (4712,2) into (4712,1) 0",
        "84 to (3,7): from (4712,2) into (4712,1) 0",
        "62 to (3,7): unit (4712,2) flag 1",
    };
    EXPECT_EQ(g_received, expected);

    // An army without divisions still hands over and goes.
    g_received.clear();
    // into_ still has no divisions, because the recording country noted the 105 events without
    // moving anything. The reverse merge therefore starts directly with the transfers.
    CTQUnitMergeEvent reverse = MergeRequest(merged_.GetId(), into_.GetId());
    EXPECT_EQ(Route(reverse), 0);
    EXPECT_EQ(g_received, (Log{
                              "85 to (3,7): from (4712,1) into (4712,2) 0",
                              "84 to (3,7): from (4712,1) into (4712,2) 0",
                              "62 to (3,7): unit (4712,1) flag 1",
                          }));
}

TEST_F(CTQServerTest, AMergeIsRefusedUnlessBothArmiesExistAreFreeAndShareTheirOwner)
{
    struct Case {
        const char* name;
        CTQID into;
        CTQID merged;
        // A plain function pointer suffices because the lambdas capture nothing. They reach the
        // armies through a CTQServerTest reference, which needs the fixture's members to be
        // public: a derived test class may not use protected members through a reference to its
        // base.
        void (*prepare)(CTQServerTest&);
        // Both kinds of refusal send nothing. Only the result tells them apart: 3 for an army
        // being deleted, 0 for the rest.
        int result;
    };
    const auto none = [](CTQServerTest&) {};
    const Case cases[] = {
        {"unknown receiving army", {4712, 99}, {4712, 2}, none, 0},
        {"unknown merged army", {4712, 1}, {4712, 99}, none, 0},
        {"a construction named as an army", {4712, 20}, {4712, 2}, none, 0},
        {"an army merged into itself", {4712, 2}, {4712, 2}, none, 0},
        {"different owners", {4712, 1}, {4712, 3}, none, 0},
        {"receiving army in combat", {4712, 1}, {4712, 2}, [](CTQServerTest& t) { t.into_.EnterCombat(t.combat_.GetId(), false); }, 0},
        {"merged army in combat", {4712, 1}, {4712, 2}, [](CTQServerTest& t) { t.merged_.EnterCombat(t.combat_.GetId(), true); }, 0},
        {"receiving army being deleted", {4712, 1}, {4712, 2},
         [](CTQServerTest& t) { t.into_.SetBeingDeleted(true); }, 3},
        {"merged army being deleted", {4712, 1}, {4712, 2},
         [](CTQServerTest& t) { t.merged_.SetBeingDeleted(true); }, 3},
    };
    for (const Case& c : cases) {
        // Undoes whatever the previous case prepared. Otherwise into_ would still be fighting when
        // the merged army's own combat is tested, and the case would pass for the wrong reason.
        into_.LeaveCombat(combat_.GetId());
        merged_.LeaveCombat(combat_.GetId());
        into_.SetBeingDeleted(false);
        merged_.SetBeingDeleted(false);
        c.prepare(*this);
        CTQUnitMergeEvent request = MergeRequest(c.into, c.merged);
        EXPECT_EQ(Route(request), c.result) << c.name;
        // The log is not cleared between cases because none may add to it. An entry from one case
        // would also fail those after it.
        EXPECT_EQ(g_received, Log{}) << c.name;
    }
}

TEST_F(CTQServerTest, ADisbandRequestDisbandsAnExistingArmyOutOfCombat)
{
    // Sent to every channel, as countries post it: the host answers first.
    CTQUnitEvent request = DisbandRequest(foreign_.GetId());
    // The result is 0 although the fakes return 102 to 110, so a request to all channels hands
    // back none of their answers.
    EXPECT_EQ(Route(request), 0);
    EXPECT_EQ(g_received, (Log{"62 to (3,8): unit (4712,3) flag 1", "channel 2: 61", "channel 3: 61", "channel 6: 61",
                               "channel 9: 61", "channel 10: 61"}));

    // The second id belongs to a construction, so the lookup must reject an existing object that
    // is not an army.
    for (const CTQID unknown : {CTQID{4712, 99}, construction_.GetId()}) {
        g_received.clear();
        CTQUnitEvent refused = DisbandRequest(unknown);
        refused.SetReceiver(kServerId);
        EXPECT_EQ(Route(refused), 0);
        EXPECT_EQ(g_received, Log{}) << Describe(unknown);
    }

    g_received.clear();
    foreign_.EnterCombat(combat_.GetId(), false);
    request.SetReceiver(kServerId);
    EXPECT_EQ(Route(request), 0);
    EXPECT_EQ(g_received, Log{});
}

TEST_F(CTQServerTest, ACancelRequestGoesToTheCountryBuildingTheConstruction)
{
    CTQIdentityEvent request = CancelRequest(construction_.GetId());
    EXPECT_EQ(Route(request), 0);
    // The request names only the construction. The receiver (3,12) has to come from the
    // construction itself, which was built with country 12.
    EXPECT_EQ(g_received, Log{"236 to (3,12): construction (4712,20)"});

    for (const CTQID unknown : {CTQID{4712, 99}, into_.GetId()}) {
        g_received.clear();
        CTQIdentityEvent refused = CancelRequest(unknown);
        EXPECT_EQ(Route(refused), 0);
        EXPECT_EQ(g_received, Log{}) << Describe(unknown);
    }
}

TEST_F(CTQServerTest, OtherTypesAndShortRecordsGetNoAnswer)
{
    // The executing events themselves, sent to channel 1, are no requests.
    CTQUnitEvent disband = DisbandRequest(foreign_.GetId());
    // Unit and flag stay as in a valid request, so the type alone is what makes the host ignore
    // it.
    disband.SetType(CTQEVT_DISBAND_UNIT);
    disband.SetReceiver(kServerId);
    EXPECT_EQ(Route(disband), 0);

    // A merge type on a record too short for its ids names no army.
    CTQGenericEvent bare;
    bare.SetType(CTQEVT_REQUEST_MERGE);
    bare.SetReceiver(kServerId);
    EXPECT_EQ(Route(bare), 0);
    EXPECT_EQ(g_received, Log{});
}

TEST_F(CTQServerTest, TheReceiverNumberChoosesTheChannel)
{
    struct Case {
        std::int32_t number;
        int result;
        Log received;
    };
    const Log everyChannel = {"channel 2: 23", "channel 3: 23", "channel 6: 23", "channel 9: 23", "channel 10: 23"};
    // Number 1 is the host itself, to which type 23 is no request. The other numbers with an empty
    // log have no handler in this fixture, and -1 reaches all five but still gives 0.
    const Case cases[] = {
        {2, 102, {"channel 2: 23"}}, {3, 103, {"channel 3: 23"}},   {6, 106, {"channel 6: 23"}},
        {9, 109, {"channel 9: 23"}}, {10, 110, {"channel 10: 23"}}, {1, 0, {}},
        {0, 0, {}},                  {4, 0, {}},                    {5, 0, {}},
        {7, 0, {}},                  {8, 0, {}},                    {11, 0, {}},
        {-2, 0, {}},                 {-1, 0, everyChannel},
    };
    for (const Case& c : cases) {
        g_received.clear();
        CTQGenericEvent event;
        event.SetType(23);
        event.SetReceiver({2, c.number});
        EXPECT_EQ(Route(event), c.result) << "channel " << c.number;
        EXPECT_EQ(g_received, c.received) << "channel " << c.number;
    }
}

TEST_F(CTQServerTest, EverySystemEventVisitsEveryChannelInTurn)
{
    CTQTimerEvent day;
    day.SetType(CTQEVT_TIMER_DAY);
    day.SetReceiver(kSystemId);
    EXPECT_EQ(Route(day), 0);
    EXPECT_EQ(g_received, (Log{"channel 2: 22", "channel 3: 22", "channel 6: 22", "channel 9: 22", "channel 10: 22"}));

    // A channel whose server is gone is skipped.
    g_received.clear();
    SetChannelHandler(HostChannel::RealmRequests, nullptr);
    EXPECT_EQ(Route(day), 0);
    EXPECT_EQ(g_received, (Log{"channel 2: 22", "channel 3: 22", "channel 9: 22", "channel 10: 22"}));
    CTQGenericEvent realm;
    realm.SetReceiver({2, 6});
    // The same missing channel addressed directly gives 0 instead of 106. The event is never given
    // a type, since the receiver alone picks the channel.
    EXPECT_EQ(Route(realm), 0);
}

TEST_F(CTQServerTest, AMergeOfAnArmyBeingDeletedGivesThreeOnlyOnChannelOne)
{
    merged_.SetBeingDeleted(true);
    CTQUnitMergeEvent request = MergeRequest(into_.GetId(), merged_.GetId());
    EXPECT_EQ(Route(request), 3);
    EXPECT_EQ(server_->HandleHostRequest(&request), 3);
    EXPECT_EQ(g_received, Log{});

    // Addressed to every channel, the refusal does not stop the others.
    request.SetReceiver(kEveryChannel);
    EXPECT_EQ(Route(request), 0);
    // Five entries are one for each channel fake. The refused merge adds none, so no country was
    // told anything.
    EXPECT_EQ(g_received.size(), 5u);
}

TEST_F(CTQServerTest, AClientOfAConnectedSessionTakesNothing)
{
    // The deletion mark serves as a probe: a host that examined this merge would answer 3. A
    // result of 0 shows that the client stops before looking at the armies.
    merged_.SetBeingDeleted(true);
    CTQUnitMergeEvent request = MergeRequest(into_.GetId(), merged_.GetId());
    BecomeClient();
    for (const CTQID receiver : {kServerId, kEveryChannel, CTQID{2, 3}, kSystemId}) {
        request.SetReceiver(receiver);
        EXPECT_EQ(Route(request), 0) << Describe(receiver);
    }
    EXPECT_EQ(server_->HandleHostRequest(&request), 0);
    // Now the merge is valid and would be carried out on a host, so the empty log shows that a
    // client does not act on good requests either.
    merged_.SetBeingDeleted(false);
    request.SetReceiver(kServerId);
    EXPECT_EQ(Route(request), 0);
    EXPECT_EQ(g_received, Log{});

    // The host of the session answers and routes.
    SetSessionHostQuery(&Host);
    EXPECT_EQ(Route(request), 0);
    // These five are country events, not channel entries: two divisions, two transfers and one
    // disbanding.
    EXPECT_EQ(g_received.size(), 5u);
    request.SetReceiver({2, 3});
    EXPECT_EQ(Route(request), 103);
}

} // namespace

namespace {

/// Session slot 1 plays country 7 (the armies' owner), slot 2 plays country 8.
std::int32_t CountryOfSlot(std::int32_t slot)
{
    // A slot that plays no country gives -1, which matches no army's owner. Slot 3 is used for
    // this case.
    return slot == 1 ? 7 : slot == 2 ? 8 : -1;
}

bool NoHostSlot(std::int32_t)
{
    return false;
}

} // namespace

TEST_F(CTQServerTest, ARequestFromAnotherMachineActsOnlyForThatMachinesCountry)
{
    // TearDown does not reset these queries, so a test that installs them has to clear them at its
    // end.
    SetSessionSlotQueries({&CountryOfSlot, &NoHostSlot});
    struct Case {
        const char* name;
        std::int32_t origin;
        bool carriedOut;
    };
    // Both armies belong to country 7. Origin 1 maps to 7 and passes, origin 2 maps to 8 and
    // origin 3 to -1, so both are refused, while a request posted locally passes without a slot.
    const Case cases[] = {
        {"posted here", CTQEvent::kLocalOrigin, true},
        {"from the owner's machine", 1, true},
        {"from another country's machine", 2, false},
        {"from a machine playing no country", 3, false},
    };
    for (const Case& c : cases) {
        g_received.clear();
        CTQUnitMergeEvent merge = MergeRequest(into_.GetId(), merged_.GetId());
        merge.SetOrigin(c.origin);
        Route(merge);
        // Only whether anything was sent matters here, as the exact events are checked elsewhere.
        // The same merge can be repeated in each round because the recorder leaves the armies
        // unchanged.
        EXPECT_EQ(!g_received.empty(), c.carriedOut) << "merge " << c.name;

        g_received.clear();
        CTQUnitEvent disband = DisbandRequest(into_.GetId());
        disband.SetReceiver(kServerId);
        disband.SetOrigin(c.origin);
        Route(disband);
        EXPECT_EQ(!g_received.empty(), c.carriedOut) << "disband " << c.name;
    }

    // The construction belongs to country 12, which neither machine plays.
    g_received.clear();
    CTQIdentityEvent cancel = CancelRequest(construction_.GetId());
    cancel.SetOrigin(1);
    Route(cancel);
    EXPECT_EQ(g_received, Log{});
    SetSessionSlotQueries({});
}

TEST_F(CTQServerTest, ASplitRaisesAnEmptyArmyUnderTheHostsNextIdBesideAnArmyOfTheAskingMachinesCountry)
{
    SetSessionSlotQueries({&CountryOfSlot, &NoHostSlot});
    // merged_ (country 7) and foreign_ (country 8) have two divisions each, in
    // province 5; into_ (country 7) has one there; drifting (country 7) two in none.
    foreign_.AddTail(new CDivision(CTQID{4712, 13}));
    foreign_.AddTail(new CDivision(CTQID{4712, 14}));
    into_.AddTail(new CDivision(CTQID{4712, 15}));
    CTQUnit drifting{CTQID{4712, 30}};
    drifting.SetOwner(&owner_);
    drifting.AddTail(new CDivision(CTQID{4712, 16}));
    drifting.AddTail(new CDivision(CTQID{4712, 17}));
    // drifting is left out on purpose: it has enough divisions and the right owner, so the lack of
    // a province is its only obstacle.
    for (CTQUnit* army : {&merged_, &foreign_, &into_}) {
        army->SetInProvince(5);
    }
    struct Case {
        const char* name;
        CTQID army;
        std::int32_t origin;
        // Holds only the start of the expected entry. The new army's id is known only at run time
        // and is appended in the loop.
        const char* raised; ///< the creation, or null for none
    };
    const Case cases[] = {
        {"posted here", merged_.GetId(), CTQEvent::kLocalOrigin, "100 to (3,7): province 5"},
        {"from the owner's machine", merged_.GetId(), 1, "100 to (3,7): province 5"},
        {"another country's, from its machine", foreign_.GetId(), 2, "100 to (3,8): province 5"},
        {"from another country's machine", merged_.GetId(), 2, nullptr},
        {"another country's, from this country's machine", foreign_.GetId(), 1, nullptr},
        {"from a machine playing no country", merged_.GetId(), 3, nullptr},
        {"of one division", into_.GetId(), 1, nullptr},
        {"in no province", drifting.GetId(), 1, nullptr},
        {"no army", construction_.GetId(), 1, nullptr},
        {"nothing", CTQID{4712, 99}, 1, nullptr},
    };
    for (const Case& c : cases) {
        g_received.clear();
        // The host draws the army's id from its own counter as it answers.
        const CTQID before = NewDynamicId();
        CTQUnitEvent request = SplitRequest(c.army);
        request.SetOrigin(c.origin);
        // Raised or refused, the answer is 0, so the log alone tells the two apart.
        EXPECT_EQ(Route(request), 0) << c.name;
        if (c.raised == nullptr) {
            EXPECT_EQ(g_received, Log{}) << c.name;
            continue;
        }
        // The test drew one id just before the request, so the host's draw must be the following
        // one: if the test got number n, the army gets n + 1. Another draw between the two would
        // break this.
        const CTQID army{before.type, before.number + 1};
        EXPECT_EQ(g_received, Log{std::string(c.raised) + " unit " + Describe(army)}) << c.name;
    }

    // Nor while the army fights or is being removed.
    merged_.EnterCombat(combat_.GetId(), true);
    // The same army and origin succeeded in the table above, so the combat is the only reason left
    // for a refusal.
    g_received.clear();
    CTQUnitEvent fighting = SplitRequest(merged_.GetId());
    fighting.SetOrigin(1);
    Route(fighting);
    EXPECT_EQ(g_received, Log{}) << "in a combat";
    // Leaving the combat first makes the deletion mark the sole obstacle in the next check.
    merged_.LeaveCombat(combat_.GetId());
    merged_.SetBeingDeleted(true);
    CTQUnitEvent going = SplitRequest(merged_.GetId());
    going.SetOrigin(1);
    Route(going);
    EXPECT_EQ(g_received, Log{}) << "being removed";
    merged_.SetBeingDeleted(false);
    SetSessionSlotQueries({});
}
