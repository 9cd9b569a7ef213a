/** @file CombatRetreatTest.cpp A battle side leaving the field: the whole side when every division is routed, one army on its own, and the armies that cannot leave. */
#include "military/CTQCombatant.h"

#include "CombatWorld.h"
#include "core/WellKnownIds.h"
#include "events/ProvinceEvents.h"
#include "events/UnitEvents.h"
#include "game/CTQServer.h"
#include "game/ChannelTable.h"
#include "military/CTQUnitServer.h"
#include "support/ListValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

/// A march order that reached the unit server: the army and where to.
struct March {
    // The fields mirror the data of the order event, so a test can compare whole orders and not
    // just their number.
    CTQID army;
    std::uint32_t destination;
    std::uint32_t replace;
    CDate date;

    // Comparing vectors of marches needs this operator. All four fields count, so an order with
    // the right goal but another date or replace value is not equal.
    bool operator==(const March& other) const
    {
        return army == other.army && destination == other.destination && replace == other.replace &&
               date == other.date;
    }
};
// The channel handler captures nothing, so it notes the orders here. The list outlives each test
// and is therefore cleared in SetUp.
std::vector<March> g_marches;

/// Province 1 is the field; 2 lies next to it, held by the south.
class CombatRetreatTest : public CombatWorld {
protected:
    void SetUp() override
    {
        CombatWorld::SetUp();
        Link(1, {2});
        Link(2, {1});
        Owned(2, &south_);
        CreateServer();
        g_marches.clear();
        // The handler notes add-destination orders and ignores other unit events. It carries no
        // order out, so a march shows up in g_marches and not as an army that moved.
        SetChannelHandler(HostChannel::Units, [](CTQEvent* event) {
            if (event->GetType() == CTQEVT_UNITMOVE_ADD_DEST) {
                using D = CTQUnitMoveAddDestEventData;
                const CTQUnitMoveAddDestEvent order(*event);
                g_marches.push_back({order.Get(D::unit), order.Get(D::destination), order.Get(D::replace),
                                     order.Get(D::date)});
            }
            return 3;
        });
    }

    void TearDown() override
    {
        // The handler and the server are taken away before the base class tears down the world
        // they work on.
        SetChannelHandler(HostChannel::Units, nullptr);
        DeleteServer();
        CombatWorld::TearDown();
    }

    // Sets the neighbours of one province in one direction only, so a passable border needs a call
    // for each side. A second call for the same province replaces its list: Link(1, {2, 3}) after
    // Link(1, {2}) leaves two entries, not three.
    static void Link(std::int32_t id, const std::vector<std::uint32_t>& neighbours)
    {
        CProvince& province = *GetProvince(id);
        const auto count = static_cast<std::int32_t>(neighbours.size());
        province.SetNeighbourCounts(count, count);
        for (std::int32_t i = 0; i < count; ++i) {
            province.SetAdjacency(i, {neighbours[static_cast<std::size_t>(i)], 0, 0});
        }
    }

    // Takes away the morale of all divisions but leaves their state alone. The battle itself has
    // to find them routed in its next round.
    static void Rout(CTQUnit& army)
    {
        for (CDivision* division : army) {
            division->SetMorale(0.0F);
        }
    }
};

// Two armies of one routed side meet different ends. The one with a neighbour it may enter gets a
// march order to province 2, the other is deleted, and the side counts as gone once both are dealt
// with.
TEST_F(CombatRetreatTest, ASideWhollyRoutedLeavesAtOnceAndItsArmiesThatCannotMarchDie)
{
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& marching = Army(south_, {TroopsOf(1, 40), TroopsOf(4, 40)});
    // This one came from province 5, which lies by neither: it may go back nowhere.
    CTQUnit& trapped = Army(south_, {TroopsOf(1, 40)}, 5);
    auto arrival = MakeEvent<CTQProvEvent>(CTQEVT_SET_IN_PROVINCE, trapped.GetId());
    arrival->Set(CTQProvEventData::province, 1);
    // The event moves the army into the field so that it can join the battle there. It is
    // processed at once, and ownership passes with release().
    ProcessAndDeleteEvent(arrival.release());
    NotingCombat& battle = Open(attacker, marching);
    battle.JoinDefenders(&trapped);
    Rout(marching);
    Rout(trapped);
    NextRound();

    // The routed side retreats whole into the field, which no army can reach: each
    // tries its own choice, the neighbour it may enter, or dies.
    EXPECT_TRUE(battle.GetDefender().IsRetreating());
    EXPECT_TRUE(battle.GetDefender().IsGone());
    EXPECT_FALSE(battle.GetAttacker().IsRetreating());
    EXPECT_FALSE(battle.GetAttacker().IsGone());
    // There is just one order, for the army that can leave: go to 2, replacing any earlier goal,
    // with the zero date.
    EXPECT_EQ(g_marches, (std::vector<March>{{marching.GetId(), 2, 1, CDate()}}));
    EXPECT_EQ(south_.deleted, std::vector<CTQID>{trapped.GetId()});
    EXPECT_TRUE(marching.IsRetreating());
    EXPECT_TRUE(battle.IsEnded());
    EXPECT_EQ(battle.reports, 1);
}

// The same rule seen from the other side. The attacker has no rights of his own here: if his only
// army is routed he retreats, and the defender stays without having won a single exchange.
TEST_F(CombatRetreatTest, AWhollyRoutedAttackerLeavesTheFieldToTheDefender)
{
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    NotingCombat& battle = Open(attacker, defender);
    Rout(attacker);
    NextRound();
    EXPECT_TRUE(battle.GetAttacker().IsRetreating());
    EXPECT_TRUE(battle.GetAttacker().IsGone());
    EXPECT_FALSE(battle.GetDefender().IsRetreating());
    EXPECT_FALSE(battle.GetDefender().IsGone());
    EXPECT_TRUE(battle.IsEnded());
}

// Losses first gather in the battle and reach the division later by event. A side that leaves in
// the same round must still pay for them, or it would march away with all 40 of its men.
TEST_F(CombatRetreatTest, ARoutedSideMarchesOutHavingLostWhatTheBattleCountsAgainstIt)
{
    // Knights in the front phase: they fire before the morale check.
    UseCombatData("size = { heavy_cav = 50 militia = 50 }\n"
                  "attack = { heavy_cav = 1 }\n"
                  "morale = { heavy_cav = 1 militia = 1 }\n");
    CTQUnit& attacker = Army(north_, {TroopsOf(0, 40)});
    CTQUnit& routed = Army(south_, {TroopsOf(6, 40)});
    // The battle opens in the front phase instead of the default one, because the knights' blow
    // has to fall in the same round in which the militia is found routed.
    NotingCombat& battle = Open(attacker, routed, CTQCombat::kFront, 1);
    Rout(routed);
    NextRound();
    ASSERT_TRUE(battle.GetDefender().IsGone());
    ASSERT_EQ(g_marches, (std::vector<March>{{routed.GetId(), 2, 1, CDate()}}));
    // The bounds that follow keep the test meaningful: with no losses nothing would be checked,
    // and with all 40 lost no division would be left to look at.
    const float counted = battle.GetDefenderLosses().GetTotal();
    ASSERT_GT(counted, 0.0F);
    ASSERT_LT(counted, 40.0F) << "some are left to march out";

    // The losses reach the division with their event, the same day.
    GetScheduler()->ExecuteDue();
    const CDivision& division = *routed.GetHead()->data;
    EXPECT_EQ(division.GetPendingLosses().GetTotal(), 0.0F);
    // Only whole men are taken off. If the battle counted 3.7, the division would go from 40 to
    // 37.
    EXPECT_EQ(division.GetTotalTroops(), 40 - static_cast<std::int32_t>(counted));
}

// Naming an army in RequestRetreat sends off that army alone. The side keeps the province as its
// retreat goal but is not itself retreating, and the other army fights on.
TEST_F(CombatRetreatTest, OneArmyRetreatsAloneReadyToMarchAndTheSideStays)
{
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& leaving = Army(south_, {TroopsOf(1, 40), TroopsOf(4, 40)});
    CTQUnit& staying = Army(south_, {TroopsOf(1, 40)});
    NotingCombat& battle = Open(attacker, leaving);
    battle.JoinDefenders(&staying);
    // One division is routed beforehand. After the request both are ready, which shows that the
    // retreat resets the state and doesn't just leave it as it was.
    leaving.GetHead()->data->SetRouted();

    battle.GetDefender().RequestRetreat(&leaving, 2);
    EXPECT_FALSE(battle.GetDefender().IsRetreating());
    EXPECT_EQ(battle.GetDefender().GetRetreatProvince(), 2);
    EXPECT_TRUE(leaving.IsRetreating());
    EXPECT_FALSE(staying.IsRetreating());
    for (const CDivision* division : leaving) {
        EXPECT_EQ(division->GetState(), CDivision::kReady);
    }
    EXPECT_EQ(g_marches, (std::vector<March>{{leaving.GetId(), 2, 1, CDate()}}));
    EXPECT_FALSE(battle.GetDefender().IsGone());
    EXPECT_TRUE(south_.deleted.empty());
}

// Opening a battle clears an army's path and remembers the goal as its resume province. When the
// enemy leaves the field the winner gets that path back.
TEST_F(CombatRetreatTest, TheWinnersCarryOnWithTheMarchTheBattleBroke)
{
    Link(1, {2, 3});
    Link(3, {1});
    CTQUnitServer server;
    SetInstalledUnitServer(&server);
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CList<int> path;
    path.AddTail(3);
    attacker.SetPath(true, path);
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    NotingCombat& battle = Open(attacker, defender);
    ASSERT_EQ(attacker.GetResumeProvince(), 3U);
    ASSERT_TRUE(attacker.GetPath().IsEmpty());

    // Makes the defender, and no other army, want to retreat, so the battle ends in the next round
    // with the attacker as the one who stays.
    SetWantsRetreatQuery([&](const CTQUnit& army) { return &army == &defender ? 1 : 0; });
    NextRound();
    EXPECT_TRUE(battle.IsEnded());
    EXPECT_EQ(attacker.GetCombat(), nullptr);
    EXPECT_EQ(ListValues(attacker.GetPath()), std::vector<int>{3});
    // `server` is a local, so it has to be uninstalled before the test returns and destroys it.
    SetInstalledUnitServer(nullptr);
}

// Null in place of an army means the whole side. While one side is leaving, a request from the
// other only marks it as retreating: no orders go out, nobody is deleted and the side is not gone.
// Armies that join either side later take over its retreat.
TEST_F(CombatRetreatTest, ASideAskedToRetreatWhileItsEnemyRetreatsWaitsAndNewcomersRetreatWithIt)
{
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    NotingCombat& battle = Open(attacker, defender);
    // The defenders are leaving the field, their march not yet begun.
    battle.GetDefender().SetRetreat(nullptr, 2);
    ASSERT_TRUE(defender.IsRetreating());

    // The attackers' retreat is noted, but nobody marches out or dies for it.
    battle.GetAttacker().RequestRetreat(nullptr, 2);
    EXPECT_TRUE(battle.GetAttacker().IsRetreating());
    EXPECT_TRUE(attacker.IsRetreating());
    EXPECT_TRUE(g_marches.empty());
    EXPECT_TRUE(north_.deleted.empty());
    EXPECT_FALSE(battle.GetAttacker().IsGone());

    // An army that joins a retreating side retreats with it.
    CTQUnit& late = Army(south_, {TroopsOf(1, 40)});
    battle.JoinDefenders(&late);
    EXPECT_TRUE(late.IsRetreating());
    CTQUnit& fresh = Army(north_, {TroopsOf(1, 40)});
    // The goal is province 0 this time, and the newcomer still retreats with his side. The flag of
    // the side decides, not its destination.
    battle.GetAttacker().SetRetreat(nullptr, 0);
    battle.JoinAttackers(&fresh);
    EXPECT_TRUE(fresh.IsRetreating());
}

// Resuming a march is for a winner only. Both armies have a goal to go back to, 3 and 2, yet their
// paths stay empty because neither side left the field to the other.
TEST_F(CombatRetreatTest, ADrawnBattleSendsNeitherSideOnWithTheMarchItBroke)
{
    Link(1, {2, 3});
    Link(3, {1});
    CTQUnitServer server;
    SetInstalledUnitServer(&server);
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    // Both paths are set before the battle opens, since opening it is what turns them into resume
    // provinces.
    for (auto [army, to] : {std::pair{&attacker, 3}, std::pair{&defender, 2}}) {
        CList<int> path;
        path.AddTail(to);
        army->SetPath(true, path);
    }
    // A pursuit read from a save with both sides on the field ends in a draw.
    NotingCombat& battle = Open(attacker, defender, CTQCombat::kPursue, 4);
    ASSERT_EQ(attacker.GetResumeProvince(), 3U);
    ASSERT_EQ(defender.GetResumeProvince(), 2U);
    NextRound();
    ASSERT_TRUE(battle.IsEnded());
    EXPECT_FALSE(battle.GetAttacker().IsGone());
    EXPECT_FALSE(battle.GetDefender().IsGone());
    EXPECT_TRUE(attacker.GetPath().IsEmpty());
    EXPECT_TRUE(defender.GetPath().IsEmpty());
    EXPECT_TRUE(battle.GetAttacker().GetUnits().IsEmpty()) << "every army has left";
    EXPECT_TRUE(battle.GetDefender().GetUnits().IsEmpty());
    SetInstalledUnitServer(nullptr);
}

} // namespace
