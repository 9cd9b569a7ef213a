/** @file ExecuteHostRequestTest.cpp The host checks the realm requests and has the country concerned carry them out. */
#include "game/ExecuteHostRequest.h"

#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/DivisionEvents.h"
#include "events/EconomyEvents.h"
#include "events/EventOrigin.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/NetEventReceive.h"
#include "events/NetEventTestSupport.h"
#include "events/ProvinceEvents.h"
#include "game/ChannelTable.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQLandCombat.h"
#include "military/CTQCombatList.h"
#include "world/ProvinceEventWorld.h"

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The character creations the character server is asked for, and whether the new
/// country had arrived when each was.
struct Creation {
    std::uint32_t type;
    // True when the giving country already held its CTQEVT_CREATE_COUNTRY at the moment this
    // creation was asked for, so false means the ruler came first.
    bool countryFirst;
};
// Filled by RecordCreation and emptied in TearDown, because it outlives the fixture and one test's
// entries would otherwise count in the next.
std::vector<Creation> g_creations;
// Must point at a live country before RecordCreation is installed, since the handler reads through
// it without a null check.
const RecordingCountry* g_giver = nullptr;

// Stands in as the handler of the Characters channel. It searches what the giver has received so
// far, which fixes the order of the two events even though they go to different recipients.
int RecordCreation(CTQEvent* event)
{
    bool countryFirst = false;
    for (const std::uint32_t type : g_giver->received) {
        countryFirst = countryFirst || type == CTQEVT_CREATE_COUNTRY;
    }
    g_creations.push_back({event->GetType(), countryFirst});
    return 3;
}

} // namespace

class ExecuteHostRequestTest : public ProvinceEventWorld {
protected:
    // The session queries are process-wide, so a test that called PlayAsClient would leave the
    // next one running as a client if they were not taken out here.
    void TearDown() override
    {
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        g_creations.clear();
        ProvinceEventWorld::TearDown();
    }

    /// The request to the realm-request channel, as the host event handler hands it over.
    static void Request(CTQEvent&& request)
    {
        // The receiver is set here for every request, so the builders below can leave it out.
        request.SetReceiver(CTQID{2, 6});
        // The result is 0 for a request that is dropped as well as for one that is carried out.
        // The tests therefore tell the two apart by what the countries received.
        EXPECT_EQ(ExecuteHostRequest(&request), 0);
    }

    // Improvements, effects and advances share this payload: the province comes first, then an
    // index into whichever table the event type refers to.
    static CTQIntIntEvent ProvinceIndex(std::uint32_t type, std::int32_t province, std::int32_t index)
    {
        CTQIntIntEvent event;
        event.SetType(type);
        event.Set(CTQIntIntEventData::first, province);
        event.Set(CTQIntIntEventData::second, index);
        return event;
    }

    // A client is a machine that is connected and not the host. Both queries are needed, and
    // TearDown removes them again.
    static void PlayAsClient()
    {
        SetSessionConnectedQuery([] { return true; });
        SetSessionHostQuery([] { return false; });
    }
};

TEST_F(ExecuteHostRequestTest, ABuildingNeedsAnOwnerInControlWhoCanPayAndACancelNeedsPeace)
{
    Improvement(26, "cost = { gold = 50 }");
    Province(5, &a_);
    Province(6, &a_, kTerrainPlains, false);
    // Splits the two roles: country 1 still owns province 6 while country 2 controls it.
    GetProvince(6)->LinkController(&b_);
    rulerA_.AddScore(CSimpleScore(40.0F, 0.0F, 0.0F));
    Request(ProvinceIndex(CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT, 5, 26)); // too dear
    Request(ProvinceIndex(CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT, 6, 26)); // not his to build in
    EXPECT_TRUE(a_.received.empty());
    // 40 + 10 makes exactly the 50 gold of the cost, so a ruler who can just pay is allowed to
    // build.
    rulerA_.AddScore(CSimpleScore(10.0F, 0.0F, 0.0F));
    Request(ProvinceIndex(CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT, 5, 26));
    // Exactly one entry shows that the accepted request was forwarded once. The assertion stops
    // the test before copies[0] is read from an empty list.
    ASSERT_EQ(a_.received, (std::vector<std::uint32_t>{CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT}));
    const CTQIntIntEvent start(*a_.copies[0]);
    EXPECT_EQ(start.Get(CTQIntIntEventData::first), 5);
    EXPECT_EQ(start.Get(CTQIntIntEventData::second), 26);

    CTQIntEvent cancel;
    cancel.SetType(CTQEVT_CANCEL_BUILDING_PROVINCE_IMPROVEMENT);
    cancel.Set(CTQIntData::value, 5);
    // A combat in the province is the first of two hindrances to the cancel, each tried on its
    // own.
    GetProvince(5)->AddCombat(new CTQLandCombat(*GetProvince(5), NewDynamicId()));
    // Request consumes its argument, so a copy is sent and the same cancel can be tried again
    // under each condition. Asking twice during the combat must not wear the refusal down.
    Request(CTQIntEvent(cancel));
    Request(CTQIntEvent(cancel));
    EXPECT_EQ(a_.received.size(), 1U);
    // The combat has to go before the siege is tried, or it would still explain the refusal.
    GetProvince(5)->RemoveCombat(GetProvince(5)->GetCombats()->GetHead()->data->GetId());
    // Nor during a siege.
    GetProvince(5)->SetOccupied(0.5F);
    Request(CTQIntEvent(cancel));
    EXPECT_EQ(a_.received.size(), 1U);
    GetProvince(5)->SetOccupied(0.0F);
    // The event is unchanged from the refused ones, so the state of the province alone decided
    // those.
    Request(CTQIntEvent(cancel));
    EXPECT_EQ(a_.received.back(), CTQEVT_CANCEL_BUILDING_PROVINCE_IMPROVEMENT);
}

TEST_F(ExecuteHostRequestTest, AnEffectIsAddedByTheControllerAndRemovedByTheOwner)
{
    // With no owner and country 2 in control, the two routes part: the added effect has a country
    // to go to, while the removal finds no owner and reaches nobody.
    Province(7, nullptr);
    GetProvince(7)->LinkController(&b_);
    Request(ProvinceIndex(CTQEVT_ADD_PROVINCE_EFFECT, 7, 1));
    Request(ProvinceIndex(CTQEVT_REMOVE_PROVINCE_EFFECT, 7, 1));
    EXPECT_EQ(b_.received, (std::vector<std::uint32_t>{CTQEVT_ADD_PROVINCE_EFFECT}));
    EXPECT_TRUE(a_.received.empty());
}

TEST_F(ExecuteHostRequestTest, WhileItRunsTheNetworkHoldsAClientsProvinceRequestToWhoseProvinceItIs)
{
    // Slot s plays country s; no slot is the host's.
    SessionSlotQueries queries;
    queries.countryOfSlot = [](std::int32_t slot) { return slot; };
    queries.isHostSlot = [](std::int32_t) { return false; };
    SetSessionSlotQueries(queries);
    Province(5, &a_);
    // Owner 1 and controller 2 differ, so each slot can pass for one role and not for the other.
    GetProvince(5)->LinkController(&b_);
    // Sends the request through packing and rebuilding as if it came from the given slot. A null
    // result means the network layer refused it; ExecuteHostRequest is not called here.
    const auto carriedOut = [](std::uint32_t type, std::int32_t fromSlot) {
        CTQIntIntEvent request = ProvinceIndex(type, 5, 1);
        request.SetReceiver(CTQID{2, 6});
        const std::vector<std::uint8_t> message = PackMessage(request);
        std::unique_ptr<CTQEvent> received;
        StderrOf([&] {
            received = RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), fromSlot);
        });
        return received != nullptr;
    };
    // Destroying an improvement is judged by the owner and adding an effect by the controller, so
    // the same two slots get opposite answers for the two types.
    EXPECT_TRUE(carriedOut(CTQEVT_DESTROY_PROVINCE_IMPROVEMENT, 1)) << "the owner's";
    EXPECT_FALSE(carriedOut(CTQEVT_DESTROY_PROVINCE_IMPROVEMENT, 2)) << "the occupier's";
    EXPECT_TRUE(carriedOut(CTQEVT_ADD_PROVINCE_EFFECT, 2)) << "the occupier's pillage";
    EXPECT_FALSE(carriedOut(CTQEVT_ADD_PROVINCE_EFFECT, 1)) << "the owner's pillage";
    // TearDown in this class resets the connected and host queries but not the slot queries, so
    // the test puts those back itself.
    SetSessionSlotQueries(SessionSlotQueries{});
}

TEST_F(ExecuteHostRequestTest, TheBudgetComesBackWhole)
{
    CTQBudgetPercentageEvent budget;
    budget.SetType(CTQEVT_CHANGE_BUDGET);
    budget.Set(CTQBudgetPercentageEventData::country, 2);
    // Six different values, so that a share lost or swapped on the way would show in the
    // comparison.
    const std::array<float, 6> rates{0.1F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F};
    budget.Set(CTQBudgetPercentageEventData::shares, rates);
    Request(std::move(budget));
    ASSERT_EQ(b_.received, (std::vector<std::uint32_t>{CTQEVT_CHANGE_BUDGET}));
    const CTQBudgetPercentageEvent executed(*b_.copies[0]);
    // The request went in addressed to {2, 6} and comes out addressed to {3, 2}, where the second
    // number is the country named in the payload.
    EXPECT_EQ(executed.GetReceiver(), (CTQID{3, 2}));
    EXPECT_EQ(executed.Get(CTQBudgetPercentageEventData::country), 2);
    EXPECT_EQ(executed.Get(CTQBudgetPercentageEventData::shares), rates);

    CTQInvestmentEvent investment;
    investment.SetType(CTQEVT_REQUEST_INVESTMENT_CHANGE);
    investment.Set(CTQInvestmentEventData::country, 1);
    investment.Set(CTQInvestmentEventData::investments, std::array<float, 4>{1.0F, 2.0F, 3.0F, 4.0F});
    Request(std::move(investment));
    // Unlike the budget, which keeps its type, the investment request is carried out under another
    // type, with its four values unchanged.
    ASSERT_EQ(a_.received, (std::vector<std::uint32_t>{CTQEVT_INVESTMENT_CHANGE}));
    EXPECT_EQ(CTQInvestmentEvent(*a_.copies[0]).Get(CTQInvestmentEventData::investments),
              (std::array<float, 4>{1.0F, 2.0F, 3.0F, 4.0F}));
}

TEST_F(ExecuteHostRequestTest, ANewCountryNeedsProvincesAndItsRulerIsMadeFirstOnTheHostOnly)
{
    g_giver = &a_;
    SetChannelHandler(HostChannel::Characters, &RecordCreation);
    const auto request = [](std::uint32_t provinces) {
        // The number of entries is fixed when the event is constructed, so it must be known before
        // the provinces are filled in.
        CTQCreateCountryEvent event(EventEntryCount{provinces});
        event.SetType(CTQEVT_CREATE_COUNTRY);
        event.Set(CTQCreateCountryEventData::country, 1300);
        event.Set(CTQCreateCountryEventData::value, 1);
        for (std::uint32_t i = 0; i < provinces; ++i) {
            // Numbers the provinces from 5 upward: a request for two holds 5 and 6.
            event.Set(CTQCreateCountryEventData::entries.At(i), 5 + i);
        }
        return event;
    };
    // Without provinces the whole request is dropped, and no ruler is created for a country that
    // will not exist.
    Request(request(0));
    EXPECT_TRUE(g_creations.empty());
    EXPECT_TRUE(a_.received.empty());

    // The same request that succeeds below does nothing on a client. It is tried first, while both
    // lists are still empty.
    PlayAsClient();
    Request(request(2));
    EXPECT_TRUE(g_creations.empty());
    EXPECT_TRUE(a_.received.empty());

    // With no queries set the machine is in no session, and there the request is carried out.
    SetSessionConnectedQuery(nullptr);
    SetSessionHostQuery(nullptr);
    Request(request(2));
    ASSERT_EQ(g_creations.size(), 1U);
    EXPECT_EQ(g_creations[0].type, CTQEVT_CHARACTER_CREATION);
    // The ruler's creation was asked for while the giver had not yet received the new country.
    EXPECT_FALSE(g_creations[0].countryFirst);
    ASSERT_EQ(a_.received, (std::vector<std::uint32_t>{CTQEVT_CREATE_COUNTRY}));
    const CTQCreateCountryEvent created(*a_.copies[0]);
    EXPECT_EQ(created.Get(CTQCreateCountryEventData::country), 1300);
    EXPECT_EQ(created.Get(CTQCreateCountryEventData::value), 1);
    EXPECT_EQ(created.Get(CTQCreateCountryEventData::count), 2U);
    // The second entry is 5 + 1 = 6, so the list arrived in order and to its end.
    EXPECT_EQ(created.Get(CTQCreateCountryEventData::entries.At(1)), 6U);
    // The handler reads g_giver, which points at a member of this fixture, so it must be unhooked
    // before the fixture goes.
    SetChannelHandler(HostChannel::Characters, nullptr);
}

TEST_F(ExecuteHostRequestTest, ANumberOutsideItsTableDropsTheRequestBeforeAnythingIsLookedUp)
{
    Province(5, &a_);
    const auto religion = [](std::int32_t value) {
        CTQProvinceReligionEvent event;
        event.SetType(CTQEVT_SET_PROV_RELIGION);
        event.Set(CTQProvinceReligionEventData::value, value);
        event.Set(CTQProvinceReligionEventData::province, 5);
        return event;
    };
    const auto culture = [](std::int32_t value, std::int32_t province) {
        CTQProvinceCultureEvent event;
        event.SetType(CTQEVT_SET_PROV_CULTURE);
        event.Set(CTQProvinceCultureEventData::value, value);
        event.Set(CTQProvinceCultureEventData::province, province);
        return event;
    };
    // These requests name their country directly instead of reaching it through a province.
    const auto countryValue = [](std::uint32_t type, std::int32_t value, std::int32_t country) {
        CTQIntCountryEvent event;
        event.SetType(type);
        event.Set(CTQIntCountryEventData::value, value);
        event.Set(CTQIntCountryEventData::country, country);
        return event;
    };
    // -1 and 6 lie just outside the religions 0 to 5; the other tables are tried one past their
    // last index in the same way.
    Request(religion(-1));
    Request(religion(6));
    Request(culture(50, 5));
    Request(culture(3, 1004));
    // Province 0 is refused too, so province numbers start at 1 while the table indices start at
    // 0.
    Request(culture(3, 0));
    Request(ProvinceIndex(CTQEVT_CREATE_PROVINCE_IMPROVEMENT, 5, 44));
    Request(ProvinceIndex(CTQEVT_ADD_PROVINCE_EFFECT, 5, 15));
    Request(ProvinceIndex(CTQEVT_ADD_ADVANCE, 5, 150));
    Request(ProvinceIndex(CTQEVT_ADD_ADVANCE, -3, 1));
    Request(countryValue(CTQEVT_INSTITUTE_LAW, 15, 1));
    Request(countryValue(CTQEVT_WIN_SIEGE, 5, 1423));
    Request(countryValue(CTQEVT_WIN_SIEGE, 5, -1));
    EXPECT_TRUE(a_.received.empty());

    // The last in range of each table goes through.
    Request(religion(5));
    Request(culture(49, 5));
    Request(ProvinceIndex(CTQEVT_CREATE_PROVINCE_IMPROVEMENT, 5, 43));
    Request(ProvinceIndex(CTQEVT_ADD_PROVINCE_EFFECT, 5, 14));
    Request(countryValue(CTQEVT_INSTITUTE_LAW, 14, 1));
    // The whole list is compared, so each request must have gone through once and in the order
    // sent.
    EXPECT_EQ(a_.received, (std::vector<std::uint32_t>{CTQEVT_SET_PROV_RELIGION, CTQEVT_SET_PROV_CULTURE,
                                                       CTQEVT_CREATE_PROVINCE_IMPROVEMENT, CTQEVT_ADD_PROVINCE_EFFECT,
                                                       CTQEVT_INSTITUTE_LAW}));
}

TEST_F(ExecuteHostRequestTest, AClientRaisesADivisionOnlyOfItsOwnLandLeadersAndLevy)
{
    // Slot s plays country s; no slot is the host's. Province 5 is country 1's and
    // province 6 country 2's, each with a levy of at most 300 militia and 100 heavy
    // infantry.
    SessionSlotQueries queries;
    queries.countryOfSlot = [](std::int32_t slot) { return slot; };
    queries.isHostSlot = [](std::int32_t) { return false; };
    SetSessionSlotQueries(queries);
    // Of the seven strengths, the first is heavy cavalry, the fifth heavy infantry and the seventh
    // militia, the order used again when the request is built below.
    const CMilitaryComposition levy = CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 0, 100, 0, 300);
    Province(5, &a_).SetRegimentSizes(levy, CMilitaryComposition());
    Province(6, &b_).SetRegimentSizes(levy, CMilitaryComposition());
    // Leaders are named in the request by id, so both rulers need ids of their own: {10, 1} for
    // country 1 and {10, 2} for country 2.
    rulerA_.SetId(CTQID{10, 1});
    rulerB_.SetId(CTQID{10, 2});
    CCharacter soldier;
    soldier.SetId(kDefaultCharacterId);
    CCharacter stranger; // of no country
    stranger.SetId(CTQID{10, 3});

    // Close to the largest finite float, so it is a valid number that is merely far above any
    // levy.
    constexpr float kHuge = 3e38F;
    // Every ordered comparison with NaN is false, so a check that merely asks whether the strength
    // exceeds the levy would let it pass.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::int32_t fromSlot; ///< -1: posted on the host itself
        std::uint32_t country;
        std::uint32_t province;
        CTQID leader;
        float heavyCavalry;
        float heavyInfantry;
        float militia;
        bool raised;
    };
    // The first case takes the levy to the full, 100 and 300, and is raised, so the limits are
    // inclusive; 101 and 301 are one too many. Each refused case departs from an acceptable
    // request in one respect, which makes that respect the reason.
    const std::array<Case, 14> cases{{
        {"its own province, ruler and levy", 1, 1, 5, {10, 1}, 0, 100, 300, true},
        {"led by the soldier who leads when nobody else can", 1, 1, 5, kDefaultCharacterId, 0, 0, 50, true},
        {"in another country's province", 1, 1, 6, {10, 1}, 0, 0, 50, false},
        {"for another country", 1, 2, 5, {10, 1}, 0, 0, 50, false},
        {"led by another country's queen", 1, 1, 5, {10, 2}, 0, 0, 50, false},
        {"led by a character of no country", 1, 1, 5, {10, 3}, 0, 0, 50, false},
        {"led by nobody the game knows", 1, 1, 5, {10, 99}, 0, 0, 50, false},
        {"one militiaman more than the levy holds", 1, 1, 5, {10, 1}, 0, 0, 301, false},
        {"heavy infantry above the levy", 1, 1, 5, {10, 1}, 0, 101, 0, false},
        {"a knight the province cannot raise", 1, 1, 5, {10, 1}, 1, 0, 0, false},
        {"3e38 militia", 1, 1, 5, {10, 1}, 0, 0, kHuge, false},
        {"negative troops", 1, 1, 5, {10, 1}, 0, -1, 50, false},
        {"not a number of troops", 1, 1, 5, {10, 1}, 0, kNaN, 50, false},
        // The host's own divisions are not a client's: rebels rise in another's land.
        {"the host's rebels in country 1's province", -1, 1422, 5, kDefaultCharacterId, 0, 0, kHuge, true},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lists grow across cases, so both are emptied before each one.
        a_.received.clear();
        rebels_.received.clear();
        CTQDivisionEvent request;
        request.SetType(CTQEVT_CREATE_DIVISION);
        request.SetReceiver(CTQID{2, 6});
        request.Set(CTQDivisionEventData::division, NewDynamicId());
        request.Set(CTQDivisionEventData::value, c.province);
        request.Set(CTQDivisionEventData::second, c.leader);
        request.Set(CTQDivisionEventData::troops,
                    CMilitaryComposition::CMilitaryCompositionOf(c.heavyCavalry, 0, 0, 0, c.heavyInfantry, 0, c.militia)
                        .GetValues());
        request.Set(CTQDivisionEventData::value2, c.country);
        std::unique_ptr<CTQEvent> received;
        // A request posted on the host skips packing and rebuilding, and with them the checks made
        // on a message from a client's slot.
        if (c.fromSlot < 0) {
            received = std::make_unique<CTQDivisionEvent>(request);
        } else {
            const std::vector<std::uint8_t> message = PackMessage(request);
            StderrOf([&] {
                received = RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), c.fromSlot);
            });
        }
        // A refusal may come from the rebuilding, which gives null, or later from
        // ExecuteHostRequest. The case checks the outcome and not which of the two stages refused.
        if (received != nullptr) {
            StderrOf([&] { EXPECT_EQ(ExecuteHostRequest(received.get()), 0); });
        }
        const std::vector<std::uint32_t> raised =
            c.raised ? std::vector<std::uint32_t>{CTQEVT_CREATE_DIVISION} : std::vector<std::uint32_t>{};
        // Country 1422 is the rebels, whose events are recorded apart from those of country 1.
        EXPECT_EQ(c.country == 1422 ? rebels_.received : a_.received, raised);
    }
    SetSessionSlotQueries(SessionSlotQueries{});
}
