/** @file CTQCombatServerTest.cpp Tests of the host's combat server: who fights whom when armies meet, and what follows a battle's end. */
#include "military/CTQCombatServer.h"

#include "BattleNotices.h"
#include "CombatWorld.h"
#include "core/WellKnownIds.h"
#include "events/GenericEvents.h"
#include "events/UnitEvents.h"
#include "support/ListValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

/// North (4) and south (5) at war; east (6) at war with both, unless a test says otherwise.
class CombatServerTest : public CombatWorld {
protected:
    void SetUp() override
    {
        CombatWorld::SetUp();
        SetCountryAt(east_.GetId().number, &east_);
        rulerE_.SetId(CTQID{kCharacterKind, 6});
        rulerE_.SetCountry(&east_);
        east_.SetRuler(&rulerE_);
        for (BattleCountry* other : {&north_, &south_}) {
            other->SetAtWarWith(east_.GetId().number, true);
            east_.SetAtWarWith(other->GetId().number, true);
        }
        SetInstalledCombatServer(&server_);
        NoteBattleNotices(notices_);
    }
    void TearDown() override
    {
        SetCombatSubscribersNotice(nullptr);
        SetInstalledCombatServer(nullptr);
        CombatWorld::TearDown();
    }

    /// An army of the country standing in the province and listed there.
    CTQUnit& Arrive(BattleCountry& owner, std::uint32_t province = 2)
    {
        CTQUnit& army = Army(owner, {TroopsOf(MILITIA, 100)}, province);
        GetProvince(static_cast<std::int32_t>(province))->AddUnit(&army);
        return army;
    }

    static bool Holds(const CTQCombatant& side, const CTQUnit& army) { return side.GetUnits().Contains(const_cast<CTQUnit*>(&army)); }

    /// North's army stands in province 2; south's arrives and attacks it.
    struct Meeting {
        CTQUnit& north;
        CTQUnit& south;
        CTQCombat* combat;
    };
    Meeting Meet()
    {
        CTQUnit& north = Arrive(north_);
        CTQUnit& south = Arrive(south_);
        server_.CheckUnit(south, 2);
        return {north, south, south.GetCombat()};
    }

    /// The server is told that the battle has ended, as the battle tells it.
    void Ended(CTQCombat& combat)
    {
        auto event = MakeEvent<CTQCombatEvent>(CTQEVT_COMBAT_ENDED, kCombatServerId);
        event->Set(CTQCombatEventData::combat, combat.GetId());
        EXPECT_EQ(server_.HandleEvent(event.get()), 3);
    }

    CTQCombatServer server_;
    BattleCountry east_{6};
    CCharacter rulerE_;
    std::vector<std::string> notices_;
};

TEST_F(CombatServerTest, TheSecondHostileArrivalAttacksTheFirstAndAnArmyHostileToBothSidesStaysOut)
{
    CTQUnit& first = Arrive(north_);
    EXPECT_EQ(server_.CheckUnit(first, 2), 0);
    EXPECT_FALSE(GetProvince(2)->HasCombat());

    CTQUnit& second = Arrive(south_);
    EXPECT_EQ(server_.CheckUnit(second, 2), 1);
    CTQCombat* combat = second.GetCombat();
    ASSERT_NE(combat, nullptr);
    EXPECT_EQ(first.GetCombat(), combat);
    EXPECT_EQ(&combat->GetProvince(), GetProvince(2));
    EXPECT_TRUE(Holds(combat->GetAttacker(), second));
    EXPECT_TRUE(Holds(combat->GetDefender(), first));
    // An army already on a side joins nothing more.
    EXPECT_EQ(combat->TryJoin(first), 0);
    EXPECT_EQ(combat->TryJoin(second), 0);

    // East is at war with both sides: it joins neither, and nobody is idle to fight.
    CTQUnit& third = Arrive(east_);
    EXPECT_EQ(server_.CheckUnit(third, 2), 0);
    EXPECT_EQ(third.GetCombat(), nullptr);
    EXPECT_EQ(GetProvince(2)->GetCombats()->GetCount(), 1U);

    // An ally of the attackers joins their side.
    south_.SetAtWarWith(east_.GetId().number, false);
    east_.SetAtWarWith(south_.GetId().number, false);
    EXPECT_EQ(server_.CheckUnit(third, 2), 1);
    EXPECT_TRUE(Holds(combat->GetAttacker(), third));
}

TEST_F(CombatServerTest, ANewBattleTakesItsAttackerFirstThoughAnAllyStandsBeforeItInTheProvince)
{
    // East, at peace with the south, stood in the province before north and south came.
    south_.SetAtWarWith(east_.GetId().number, false);
    east_.SetAtWarWith(south_.GetId().number, false);
    CTQUnit& east = Arrive(east_);
    CTQUnit& north = Arrive(north_);
    CTQUnit& south = Arrive(south_);
    EXPECT_EQ(server_.CheckUnit(south, 2), 1);
    CTQCombat* combat = south.GetCombat();
    ASSERT_NE(combat, nullptr);
    EXPECT_TRUE(Holds(combat->GetDefender(), north));
    // The arrival leads its side; the ally offered the battle afterwards follows it.
    EXPECT_EQ(combat->GetAttacker().GetUnits().GetHead()->data, &south);
    EXPECT_EQ(combat->GetAttacker().GetUnits().GetTail()->data, &east);
    EXPECT_EQ(ListValues(combat->GetAttacker().GetCountries()),
              (std::vector<std::int32_t>{south_.GetId().number, east_.GetId().number}));
}

TEST_F(CombatServerTest, ArmiesOnWaterOrNowhereNeverFight)
{
    for (const std::int32_t terrain : {kTerrainOcean, kTerrainRiver, kTerrainLake}) {
        GetProvince(9)->SetTerrain(terrain);
        CTQUnit& north = Arrive(north_, 9);
        CTQUnit& south = Arrive(south_, 9);
        EXPECT_EQ(server_.CheckUnit(south, 9), 0) << terrain;
        EXPECT_EQ(server_.CheckUnit(north, 0), 0) << terrain;
        EXPECT_FALSE(GetProvince(9)->HasCombat()) << terrain;
        GetProvince(9)->RemoveUnit(&north);
        GetProvince(9)->RemoveUnit(&south);
    }
}

TEST_F(CombatServerTest, AfterABattleTheProvinceDeletesItAndAnIdleEnemyOfTheWinnerAttacksAtOnce)
{
    auto [north, south, combat] = Meet();
    CTQUnit& east = Arrive(east_);
    EXPECT_EQ(server_.CheckUnit(east, 2), 0);
    ASSERT_NE(combat, nullptr);
    const CTQID battle = combat->GetId();

    // The defenders' one army is taken out and marches away: the attackers won.
    server_.RemoveUnitFromCombats(*combat, north, false);
    GetProvince(2)->RemoveUnit(&north);
    EXPECT_TRUE(combat->IsEnded());
    Ended(*combat);

    EXPECT_EQ(FindDynamicObject(battle), nullptr);
    CTQCombat* next = south.GetCombat();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->GetId(), battle);
    EXPECT_TRUE(Holds(next->GetAttacker(), south));
    EXPECT_TRUE(Holds(next->GetDefender(), east));
    EXPECT_EQ(GetProvince(2)->GetCombats()->GetCount(), 1U);
}

TEST_F(CombatServerTest, AnInvalidBattleIsFinishedAndReportedBeforeItsArmiesLookForAnother)
{
    auto [north, south, combat] = Meet();
    ASSERT_NE(combat, nullptr);
    // East stands there idle, at war with north only.
    CTQUnit& east = Arrive(east_);
    south_.SetAtWarWith(east_.GetId().number, false);
    east_.SetAtWarWith(south_.GetId().number, false);

    // Peace between north and south leaves a battle of friends.
    north_.SetAtWarWith(south_.GetId().number, false);
    south_.SetAtWarWith(north_.GetId().number, false);
    server_.CheckProvince(*GetProvince(2));

    EXPECT_TRUE(combat->IsEnded());
    // Both sides still hold the field: a draw for every country, the defenders' first
    // (without a winning attacker the defenders count as the winners).
    EXPECT_EQ(notices_, (std::vector<std::string>{"4:2 first", "5:2"}));
    CTQCombat* next = north.GetCombat();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, combat);
    EXPECT_TRUE(Holds(next->GetAttacker(), north));
    EXPECT_TRUE(Holds(next->GetDefender(), east));
    EXPECT_EQ(south.GetCombat(), nullptr);
}

TEST_F(CombatServerTest, ALiftedMarchLooksForABattleAndARemovalTakesTheArmyOutOfItsBattle)
{
    // Two hostile armies stand in province 2, neither fighting yet.
    CTQUnit& north = Arrive(north_);
    CTQUnit& south = Arrive(south_);
    const auto unitEvent = [](CTQID army) {
        auto cancel = MakeEvent<CTQUnitEvent>(CTQEVT_UNITMOVECANCEL, kCombatServerId);
        cancel->Set(CTQUnitEventData::unit, army);
        return cancel;
    };
    // An id that names no army changes nothing.
    EXPECT_EQ(server_.HandleEvent(unitEvent(CTQID{4712, 999}).get()), 3);
    EXPECT_FALSE(GetProvince(2)->HasCombat());

    // South's march is cancelled where it stands: it attacks north there.
    EXPECT_EQ(server_.HandleEvent(unitEvent(south.GetId()).get()), 3);
    CTQCombat* combat = south.GetCombat();
    ASSERT_NE(combat, nullptr);
    EXPECT_TRUE(Holds(combat->GetAttacker(), south));
    EXPECT_TRUE(Holds(combat->GetDefender(), north));

    const auto removal = [combat](CTQID army) {
        auto event = MakeEvent<CTQCombatUnitEvent>(CTQEVT_COMBAT_REMOVE_UNIT, kCombatServerId);
        event->Set(CTQCombatUnitEventData::combat, combat->GetId());
        event->Set(CTQCombatUnitEventData::unit, army);
        event->Set(CTQCombatUnitEventData::flag, 0U);
        return event;
    };
    EXPECT_EQ(server_.HandleEvent(removal(CTQID{4712, 999}).get()), 3);
    EXPECT_EQ(north.GetCombat(), combat);
    // The removal of the defenders' one army leaves the field to the attackers.
    EXPECT_EQ(server_.HandleEvent(removal(north.GetId()).get()), 3);
    EXPECT_EQ(north.GetCombat(), nullptr);
    EXPECT_FALSE(Holds(combat->GetDefender(), north));
    EXPECT_TRUE(combat->IsEnded());
}

TEST_F(CombatServerTest, OnlyTheAuthoritativeMachineDecidesAndItTakesEveryEvent)
{
    auto [north, south, combat] = Meet();
    ASSERT_NE(combat, nullptr);
    combat->End();
    const CTQID battle = combat->GetId();

    auto ended = MakeEvent<CTQCombatEvent>(CTQEVT_COMBAT_ENDED, kCombatServerId);
    ended->Set(CTQCombatEventData::combat, combat->GetId());
    BecomeClient();
    EXPECT_EQ(server_.HandleEvent(ended.get()), 0);
    EXPECT_EQ(GetProvince(2)->GetCombats()->GetCount(), 1U);

    SetSessionConnectedQuery(nullptr);
    CTQGenericEvent day;
    day.SetType(CTQEVT_TIMER_DAY);
    EXPECT_EQ(server_.HandleEvent(&day), 3);
    EXPECT_EQ(server_.HandleEvent(ended.get()), 3);
    EXPECT_EQ(FindDynamicObject(battle), nullptr);
    // Still at war, the two armies meet again in a new battle.
    ASSERT_NE(north.GetCombat(), nullptr);
    EXPECT_NE(north.GetCombat()->GetId(), battle);
    EXPECT_EQ(GetProvince(2)->GetCombats()->GetCount(), 1U);
}

TEST_F(CombatServerTest, AnArmyJoinsABattleWhereItsCountryFightsBeforeAnEarlierOne)
{
    // West fights only the south. The first battle, west against south, would take a
    // northern army as well as the second, where the north already fights.
    BattleCountry west{7};
    SetCountryAt(7, &west);
    west.SetAtWarWith(south_.GetId().number, true);
    south_.SetAtWarWith(7, true);
    const auto battle = [](CTQUnit& attacker, CTQUnit& defender) {
        auto* combat = new NotingCombat(*GetProvince(2), NewDynamicId());
        GetProvince(2)->AddCombat(combat);
        combat->JoinAttackers(&attacker);
        combat->JoinDefenders(&defender);
        return combat;
    };
    CTQCombat* first = battle(Arrive(west), Arrive(south_));
    CTQCombat* second = battle(Arrive(north_), Arrive(south_));
    CTQUnit& northern = Arrive(north_);
    EXPECT_EQ(server_.FindCombatToJoin(*GetProvince(2), northern), CTQCombat::kLandKind);
    EXPECT_EQ(northern.GetCombat(), second);
    EXPECT_TRUE(Holds(second->GetAttacker(), northern));
    // A western army has its own battle to go to.
    CTQUnit& western = Arrive(west);
    server_.FindCombatToJoin(*GetProvince(2), western);
    EXPECT_EQ(western.GetCombat(), first);
    GetProvince(2)->DeleteCombat(second);
    GetProvince(2)->DeleteCombat(first);
    SetCountryAt(7, nullptr);
}

TEST_F(CombatServerTest, AnArmyInABattleIsNotDrawnIntoASecondOpenedBesideItSoLeavingItsBattleLeavesThemAll)
{
    // North fights south; east, at war with both, stands idle. West fights only the east:
    // its arrival opens a second battle, west against east.
    auto [north, south, combat] = Meet();
    ASSERT_NE(combat, nullptr);
    CTQUnit& east = Arrive(east_);
    EXPECT_EQ(server_.CheckUnit(east, 2), 0);
    BattleCountry west{7};
    SetCountryAt(7, &west);
    west.SetAtWarWith(east_.GetId().number, true);
    east_.SetAtWarWith(7, true);
    CTQUnit& western = Arrive(west);
    EXPECT_EQ(server_.CheckUnit(western, 2), 1);
    CTQCombat* second = western.GetCombat();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, combat);

    const auto holding = [](const CTQUnit& army) {
        std::vector<CTQCombat*> combats;
        for (CTQCombat* listed : *GetProvince(2)->GetCombats()) {
            if (Holds(listed->GetAttacker(), army) || Holds(listed->GetDefender(), army)) {
                combats.push_back(listed);
            }
        }
        return combats;
    };
    // Hostile to the east and friends of the west, the armies of the first battle stay in it.
    for (CTQUnit* army : {&north, &south}) {
        EXPECT_EQ(army->GetCombat(), combat);
        EXPECT_EQ(holding(*army), std::vector<CTQCombat*>{combat});
    }
    EXPECT_EQ(second->GetAttacker().GetUnits().GetCount(), 1U);
    EXPECT_EQ(second->GetDefender().GetUnits().GetCount(), 1U);

    // An army about to be deleted quits its battle: no battle may keep it.
    north.QuitCombat();
    EXPECT_EQ(holding(north), std::vector<CTQCombat*>{});
    while (GetProvince(2)->GetCombats() != nullptr) {
        GetProvince(2)->DeleteCombat(GetProvince(2)->GetCombats()->GetHead()->data);
    }
    SetCountryAt(7, nullptr);
}

} // namespace
