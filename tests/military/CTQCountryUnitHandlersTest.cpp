/** @file CTQCountryUnitHandlersTest.cpp A country raises its levy province by province and makes, fills, empties and ends its armies. */
#include "countries/CTQCountry.h"

#include "core/ControllerTable.h"
#include "events/CountryEvents.h"
#include "events/DivisionEvents.h"
#include "events/EventOrigin.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/MilitaryWorld.h"
#include "realm/CharacterMessages.h"
#include "support/RulerTitles.h"
#include "world/ProvinceMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Events are handed straight to a country's HandleEvent, and the tests look at what its handlers
// did to provinces, armies and divisions. They cover raising a levy, joining a division to an
// army, killing a division and disbanding an army. The result of a handler is checked too, but the
// state afterwards is what decides, since a refused call-up or kill also returns 3. Who sent an
// event matters as well: the host, a client or a player's slot in a session, given by the event's
// origin. Messages posted on the way are collected in g_messages, which SetUp empties.
struct ProvinceMessage {
    std::int32_t type;
    std::int32_t country;
    std::string second;
    std::int32_t province;
};
// Global because the poster is a plain function and has no object in which to keep the messages.
std::vector<ProvinceMessage> g_messages;

// Keeps the fields that the tests compare; the two unnamed texts are dropped.
void RecordMessage(std::int32_t type, std::int32_t country, const char*, const char* second, const char*,
                   std::int32_t province)
{
    g_messages.push_back({type, country, second, province});
}

constexpr int kMilitia = 6;

} // namespace

class CTQCountryUnitHandlersTest : public MilitaryWorld {
protected:
    // The base class is set up first, since its folder and countries are used here. The text
    // REGNAME is what a raised division is named by, so a province's levy is called by its name
    // followed by "levy".
    void SetUp() override
    {
        MilitaryWorld::SetUp();
        folder_.Write("config/extra_text.csv", "REGNAME;%s levy;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
        g_messages.clear();
        SetProvinceMessagePoster(&RecordMessage);
    }
    // Undoes the hooks and controllers first, then frees the armies and empties the lists, and
    // leaves the base class for last because a_ and b_ belong to it.
    void TearDown() override
    {
        SetProvinceMessagePoster(nullptr);
        SetCountryController(a_.GetId().number, kComputerController);
        SetCountryController(b_.GetId().number, kComputerController);
        // The armies the handlers made belong to their countries, which leave them.
        for (CTQCountry* country : {static_cast<CTQCountry*>(&a_), static_cast<CTQCountry*>(&b_)}) {
            for (CTQUnit* unit : country->GetUnits()) {
                delete unit;
            }
            country->GetUnits().RemoveAll();
        }
        MilitaryWorld::TearDown();
    }

    /// A province of the country's ruler's demesne with a full levy of 100 militia.
    CProvince& Demesne(std::int32_t id, CTQCountry& owner)
    {
        // The owner needs a ruler, because the province also goes onto his demesne list. The
        // second of the two sizes is the current one, which a call-up empties.
        CProvince& province = Owned(id, &owner);
        owner.GetRuler()->GetDemesne().AddTail(id);
        province.SetRegimentSizes(TroopsOf(kMilitia, 100.0F), TroopsOf(kMilitia, 100.0F));
        return province;
    }

    // Sends the event without the scheduler, so the effect can be checked as soon as the call
    // returns. Without an origin it counts as sent from this machine.
    static int MobilizeProvince(CTQCountry& country, std::int32_t province, std::int32_t mode,
                                std::int32_t origin = CTQEvent::kLocalOrigin)
    {
        CTQIntIntEvent event;
        event.SetOrigin(origin);
        event.SetType(CTQEVT_MOBILIZE_PROVINCE);
        event.SetReceiver(country.GetId());
        event.Set(CTQIntIntEventData::first, province);
        event.Set(CTQIntIntEventData::second, mode);
        return country.HandleEvent(&event);
    }

    // Returns 3 when the division has joined and 0 when the move is refused, so callers can check
    // the refusal itself.
    static int JoinArmy(CTQCountry& country, const CTQUnit& unit, const CDivision& division,
                        std::int32_t origin = CTQEvent::kLocalOrigin)
    {
        CTQAddDivisionEvent event;
        event.SetOrigin(origin);
        event.SetType(CTQEVT_ADD_DIVISION);
        event.SetReceiver(country.GetId());
        event.Set(CTQAddDivisionEventData::unit, unit.GetId());
        event.Set(CTQAddDivisionEventData::division, division.GetId());
        return country.HandleEvent(&event);
    }

    // Expects 3 even when the kill is refused, so a caller has to look at the army to learn
    // whether the division is gone.
    static void Kill(CTQCountry& country, CDivision& division, std::int32_t origin = CTQEvent::kLocalOrigin)
    {
        CTQKillDivisionEvent event;
        event.SetOrigin(origin);
        event.SetType(CTQEVT_KILL_DIVISION);
        event.SetReceiver(country.GetId());
        event.Set(CTQKillDivisionEventData::division, division.GetId());
        EXPECT_EQ(country.HandleEvent(&event), 3);
    }

    RulerTitles rulerTitles_;
};

// One event to the country must reach its whole demesne: of provinces 1 to 3 the occupied one is
// passed over and the other two get an army each.
TEST_F(CTQCountryUnitHandlersTest, TheHostsMobilisationRaisesAnArmyOfEachAbleDemesneProvince)
{
    Demesne(1, a_);
    Demesne(2, a_).LinkController(&b_); // occupied: it cannot send its levy
    Demesne(3, a_);
    CTQCountryIntEvent host;
    host.SetType(CTQEVT_MOBILIZE_HOST);
    host.SetReceiver(a_.GetId());
    host.Set(CTQCountryIntEventData::country, a_.GetId().number);
    host.Set(CTQCountryIntEventData::value, 3);
    EXPECT_EQ(a_.HandleEvent(&host), 3);

    ASSERT_EQ(a_.GetUnits().GetCount(), 2U);
    const std::int32_t homes[] = {1, 3};
    int i = 0;
    // The armies stand in the list in the order of the demesne, which lets the index i pair them
    // with their home provinces.
    for (CTQUnit* unit : a_.GetUnits()) {
        SCOPED_TRACE(homes[i]);
        EXPECT_EQ(unit->GetProvinceId(), static_cast<std::uint32_t>(homes[i]));
        ASSERT_EQ(unit->GetDivisionCount(), 1U);
        CDivision* division = unit->GetHead()->data;
        EXPECT_EQ(division->GetUnit(), unit);
        EXPECT_EQ(division->GetCountry(), &a_);
        EXPECT_EQ(division->GetHome(), homes[i]);
        EXPECT_EQ(division->GetTotalTroops(), 100);
        EXPECT_EQ(division->GetRaised(), today_);
        EXPECT_STREQ(division->GetName(), (std::string(GetProvince(homes[i])->GetName()) + " levy").c_str());
        EXPECT_EQ(GetProvince(homes[i])->GetDivision(), division);
        // The 100 men have moved from the province to the division and are not counted in both.
        EXPECT_EQ(GetProvince(homes[i])->GetCurrentRegimentSize().GetTotal(), 0);
        ++i;
    }
    EXPECT_EQ(GetProvince(2)->GetDivision(), nullptr);
}

// On a client the event is accepted with the usual 3 but changes nothing: no army appears and the
// province keeps its 100 men.
TEST_F(CTQCountryUnitHandlersTest, OnlyTheHostRaisesAProvince)
{
    Demesne(1, a_);
    BecomeClient();
    EXPECT_EQ(MobilizeProvince(a_, 1, 0), 3);
    EXPECT_TRUE(a_.GetUnits().IsEmpty());
    EXPECT_EQ(GetProvince(1)->GetCurrentRegimentSize().GetTotal(), 100);
}

// The loss depends on how many of the liege's own provinces have sent their regiments. Fewer
// raised than not costs 0.2, as with 1 against 2; otherwise it is 0.1, as with 2 against 2. Mode 1
// costs nothing.
TEST_F(CTQCountryUnitHandlersTest, CallingUpAVassalsProvinceCostsHisLoyaltyUnlessHeAgreed)
{
    rulerTitles_.MakeVassal(rulerB_, &rulerA_);
    // The liege's demesne: province 1 has sent its regiment, 2 and 3 not yet; then 1, 2 and 3 have.
    // Last, four demesne provinces of which two have sent theirs: not fewer raised.
    struct Case {
        std::int32_t mode;
        std::int32_t demesne;
        int raised;
        float loss;
    };
    const Case cases[] = {{0, 3, 1, 0.2F}, {0, 3, 3, 0.1F}, {1, 3, 1, 0.0F}, {0, 4, 2, 0.1F}};
    // Goes up with each case, because a province that has been called up has nothing left to send
    // a second time.
    std::int32_t vassalProvince = 10;
    // The host first, then a client: the event reaches both, and both charge alike.
    for (const bool client : {false, true}) {
        if (client) {
            BecomeClient();
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (client ? "client" : "host") << ", mode " << c.mode << ", raised "
                                            << c.raised << " of " << c.demesne);
            std::vector<std::unique_ptr<CDivision>> own;
            for (std::int32_t id = 1; id <= c.demesne; ++id) {
                // The demesne outlasts a case, so a province already on the list is not added
                // twice. In the client's pass province 4 is therefore there from the start, with
                // no regiment raised, and the expected losses still hold: 1 against 3, then 3
                // against 1.
                if (!rulerA_.GetDemesne().Contains(id)) {
                    Demesne(id, a_);
                }
                own.push_back(std::make_unique<CDivision>(NewDynamicId()));
                GetProvince(id)->SetDivisionId(id <= c.raised ? own.back()->GetId() : kNullId);
            }
            Demesne(vassalProvince, b_);
            // Loyalty is set back to full for each case, so the losses do not add up: a loss of
            // 0.2 always leaves 0.8.
            rulerB_.SetLoyalty(1.0F);
            MobilizeProvince(a_, vassalProvince, c.mode);
            EXPECT_FLOAT_EQ(rulerB_.GetLoyalty(), 1.0F - c.loss);
            ++vassalProvince;
        }
    }
}

// The player is the vassal here. He is told although mode 1 means that he agreed and loses no
// loyalty.
TEST_F(CTQCountryUnitHandlersTest, ARegimentRaisedInThePlayersLandByHisLiegeTellsHim)
{
    rulerTitles_.MakeVassal(rulerB_, &rulerA_);
    Demesne(5, b_);
    Demesne(6, a_);
    SetCountryController(b_.GetId().number, kLocalPlayerController);
    MobilizeProvince(a_, 5, 1);
    ASSERT_EQ(g_messages.size(), 1U);
    EXPECT_EQ(g_messages[0].type, 12);
    EXPECT_EQ(g_messages[0].second, GetProvince(5)->GetName());
    EXPECT_EQ(g_messages[0].province, 5);
    EXPECT_NE(GetProvince(5)->GetDivision(), nullptr);

    // His own regiment in his own land tells him nothing.
    g_messages.clear();
    // The player changes sides: now the caller and the owner of the land are the same country.
    SetCountryController(b_.GetId().number, kComputerController);
    SetCountryController(a_.GetId().number, kLocalPlayerController);
    MobilizeProvince(a_, 6, 0);
    EXPECT_TRUE(g_messages.empty());
}

// The levy stands in province 2 or 3 and not in its home, province 1, so what counts is whose
// realm it stands in.
TEST_F(CTQCountryUnitHandlersTest, AKilledLevyBringsHomeAllItsTroopsInItsTopRealmAndHalfAbroad)
{
    CCharacter foreigner;
    KillRecordingCountry foreign{4};
    foreign.SetRuler(&foreigner);
    foreigner.SetCountry(&foreign);
    // The country is a local object, so its place in the table is cleared again at the end of the
    // test.
    SetCountryAt(4, &foreign);
    CProvince& home = Demesne(1, a_);
    Owned(2, &a_);
    Owned(3, &foreign);
    struct Case {
        std::uint32_t standsIn;
        std::int32_t returned;
    };
    for (const Case c : {Case{2, 60}, Case{3, 30}}) {
        SCOPED_TRACE(c.standsIn);
        // The current size is emptied before each case, so whatever is found afterwards came home
        // with the levy: 60 of 60 within the realm, 30 of 60 abroad.
        home.SetRegimentSizes(TroopsOf(kMilitia, 100.0F), CMilitaryComposition());
        CTQUnit& unit = MakeUnit(&a_, c.standsIn);
        CDivision& levy = AddDivision(unit, TroopsOf(kMilitia, 60.0F), 1);
        Kill(a_, levy);
        EXPECT_TRUE(unit.IsEmpty());
        EXPECT_EQ(home.GetCurrentRegimentSize().GetTotal(), c.returned);
    }
    SetCountryAt(4, nullptr);
}

TEST_F(CTQCountryUnitHandlersTest, OnlyTheLocalPlayerIsToldThatARegimentLeaves)
{
    // Static, so that the lambda can use it without a capture, and cleared because a static keeps
    // its contents if the test is run again.
    static std::vector<std::int32_t> told;
    told.clear();
    SetCharacterMessagePoster([](std::int32_t type, std::int32_t country, const CharacterMessageTexts&) {
        if (type == 11) { // "REGLEAVES"
            told.push_back(country);
        }
    });
    Demesne(1, a_);
    for (const bool player : {false, true}) {
        SCOPED_TRACE(player);
        SetCountryController(a_.GetId().number, player ? kLocalPlayerController : kComputerController);
        CTQUnit& unit = MakeUnit(&a_, 1);
        CDivision& levy = AddDivision(unit, TroopsOf(kMilitia, 10.0F), 1);
        // Built by hand and not through Kill, because this test needs flag2 set and the helper
        // leaves it alone.
        CTQKillDivisionEvent event;
        event.SetType(CTQEVT_KILL_DIVISION);
        event.SetReceiver(a_.GetId());
        event.Set(CTQKillDivisionEventData::division, levy.GetId());
        event.Set(CTQKillDivisionEventData::flag2, true);
        a_.HandleEvent(&event);
    }
    SetCharacterMessagePoster(nullptr);
    // Both passes kill a levy, but a single entry is expected: the one from the pass in which the
    // local player holds the country.
    EXPECT_EQ(told, std::vector<std::int32_t>{a_.GetId().number});
}

// Two armies of the same country are offered to the division, one in another province and one in
// its own.
TEST_F(CTQCountryUnitHandlersTest, ADivisionJoinsOnlyAnArmyWhereItStands)
{
    CTQUnit& here = MakeUnit(&a_, 1);
    CTQUnit& there = MakeUnit(&a_, 2);
    CTQUnit& beside = MakeUnit(&a_, 1);
    CDivision& division = AddDivision(here, TroopsOf(kMilitia, 10.0F));

    EXPECT_EQ(JoinArmy(a_, there, division), 0);
    EXPECT_EQ(division.GetUnit(), &here);
    EXPECT_TRUE(here.Contains(&division));
    EXPECT_TRUE(there.IsEmpty());

    // A destination is set beforehand, so that the 0 found after the move shows that joining an
    // army cancels it.
    division.SetDestination(7);
    EXPECT_EQ(JoinArmy(a_, beside, division), 3);
    EXPECT_EQ(division.GetUnit(), &beside);
    EXPECT_TRUE(here.IsEmpty());
    EXPECT_TRUE(beside.Contains(&division));
    EXPECT_EQ(division.GetDestination(), 0);
}

TEST_F(CTQCountryUnitHandlersTest, DisbandingMarksOnlyAnEmptyArmyDisbandedAndDeletesBoth)
{
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty" : "with a division");
        // The handler takes the army off the country's list and marks it, but the object can still
        // be read, so the test frees it itself at the end of the pass.
        auto* unit = new CTQUnit(NewDynamicId(), &a_);
        a_.GetUnits().AddTail(unit);
        if (!empty) {
            AddDivision(*unit, TroopsOf(kMilitia, 10.0F));
        }
        CTQUnitEvent disband;
        disband.SetType(CTQEVT_DISBAND_UNIT);
        disband.SetReceiver(a_.GetId());
        disband.Set(CTQUnitEventData::unit, unit->GetId());
        EXPECT_EQ(a_.HandleEvent(&disband), 3);
        EXPECT_EQ(unit->IsDisbanded(), empty);
        EXPECT_TRUE(unit->IsBeingDeleted());
        EXPECT_FALSE(a_.GetUnits().Contains(unit));
        delete unit;
    }
}

/// A session whose slot 1 plays country 2 (a_) and slot 2 country 3 (b_), the host
/// being slot 0, while it lives.
class TwoClientSession {
public:
    static constexpr std::int32_t kSlotOfA = 1;
    static constexpr std::int32_t kSlotOfB = 2;

    TwoClientSession()
    {
        SessionSlotQueries queries;
        // Slots other than 1 and 2, the host's slot 0 among them, play no country and give -1.
        queries.countryOfSlot = [](std::int32_t slot) { return slot == kSlotOfA ? 2 : slot == kSlotOfB ? 3 : -1; };
        queries.isHostSlot = [](std::int32_t slot) { return slot == 0; };
        SetSessionSlotQueries(queries);
    }
    ~TwoClientSession() { SetSessionSlotQueries(SessionSlotQueries{}); }
    // Not copyable, because the destructor of a copy would clear the queries while the first
    // session is still in use.
    TwoClientSession(const TwoClientSession&) = delete;
    TwoClientSession& operator=(const TwoClientSession&) = delete;
};

// The call-up is tried from the slot of a_, first for a province of b_, who is no vassal here, and
// then for one of its own.
TEST_F(CTQCountryUnitHandlersTest, AnotherMachinesPlayerCallsUpOnlyALevyThatHisCountryMayCallUp)
{
    const TwoClientSession session;
    Demesne(1, a_);
    Demesne(2, b_);
    // The refusal does not show in the result, which is 3 either way, so the three checks below
    // look at the army list and the province.
    EXPECT_EQ(MobilizeProvince(a_, 2, 0, TwoClientSession::kSlotOfA), 3);
    EXPECT_TRUE(a_.GetUnits().IsEmpty());
    EXPECT_EQ(GetProvince(2)->GetCurrentRegimentSize().GetTotal(), 100);
    EXPECT_EQ(GetProvince(2)->GetDivision(), nullptr);

    EXPECT_EQ(MobilizeProvince(a_, 1, 0, TwoClientSession::kSlotOfA), 3);
    ASSERT_EQ(a_.GetUnits().GetCount(), 1U);
    EXPECT_EQ(GetProvince(1)->GetCurrentRegimentSize().GetTotal(), 0);
    // Raised once, the province has nothing more to call up.
    EXPECT_EQ(MobilizeProvince(a_, 1, 0, TwoClientSession::kSlotOfA), 3);
    EXPECT_EQ(a_.GetUnits().GetCount(), 1U);
}

TEST_F(CTQCountryUnitHandlersTest, AnotherMachinesPlayerMovesAndDisbandsOnlyHisOwnCountrysDivisions)
{
    const TwoClientSession session;
    constexpr std::int32_t a = TwoClientSession::kSlotOfA;
    CTQUnit& armyOfA = MakeUnit(&a_, 1);
    CTQUnit& secondOfA = MakeUnit(&a_, 1);
    CTQUnit& armyOfB = MakeUnit(&b_, 1);
    CDivision& ofA = AddDivision(armyOfA, TroopsOf(kMilitia, 10.0F));
    CDivision& ofB = AddDivision(armyOfB, TroopsOf(kMilitia, 10.0F));

    // One attempt to move a division, with the slot it comes from and where the division must
    // stand afterwards.
    struct Move {
        const char* what;
        CTQCountry* receiver;
        CTQUnit* into;
        CDivision* division;
        std::int32_t from;
        CTQUnit* after; ///< the army the division stands in afterwards
        int result;     ///< 0 for a move refused
    };
    // The moves build on one another, so their order matters. The first three are refused and
    // leave the divisions where they were; the fourth and fifth succeed and put both into
    // secondOfA. The last one shows that the host may move a division of another country, which
    // the same move from the slot of a_ could not do.
    const Move moves[] = {
        {"b's division into a's army", &a_, &secondOfA, &ofB, a, &armyOfB, 0},
        {"a's division into b's army", &a_, &armyOfB, &ofA, a, &armyOfA, 0},
        {"a's division into a's army, from b's machine", &a_, &secondOfA, &ofA, TwoClientSession::kSlotOfB, &armyOfA,
         0},
        {"a's division into a's army", &a_, &secondOfA, &ofA, a, &secondOfA, 3},
        {"b's division into a's army, from the host", &a_, &secondOfA, &ofB, 0, &secondOfA, 3},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        EXPECT_EQ(JoinArmy(*move.receiver, *move.into, *move.division, move.from), move.result);
        EXPECT_EQ(move.division->GetUnit(), move.after);
        EXPECT_TRUE(move.after->Contains(move.division));
    }

    CDivision& second = AddDivision(armyOfB, TroopsOf(kMilitia, 10.0F));
    // The slot of a_ tries to kill a division of b_, which must survive; the next kill names a
    // division of its own and goes through.
    Kill(a_, second, a);
    EXPECT_TRUE(armyOfB.Contains(&second));
    Kill(a_, ofA, a);
    EXPECT_FALSE(secondOfA.Contains(&ofA));
    EXPECT_EQ(secondOfA.GetDivisionCount(), 1U); // b's division, which the host moved
}
