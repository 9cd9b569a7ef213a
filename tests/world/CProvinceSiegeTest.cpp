/** @file CProvinceSiegeTest.cpp Tests of sieges: the day's progress, its leader, who gains the province, and the end of an occupation. */
#include "ProvinceEventWorld.h"
#include "ProvinceLinks.h"

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "events/CScheduler.h"
#include "events/GenericEvents.h"
#include "military/CDivision.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "realm/CAttributeTuple.h"
#include "realm/CTitle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// Country 1 holds province 5; country 2's army of 1,000 troops stands in it, at war
/// with country 1, led by a reserved character: a siege by country 2 with no leader of
/// its own.
class ProvinceSiegeTest : public ProvinceEventWorld {
protected:
    void SetUp() override
    {
        ProvinceEventWorld::SetUp();
        anonymous_.SetId(kDefaultCharacterId);
        // War is stored by each country for itself, so it is set on both sides. Several tests
        // below clear or set one side only, to show which one is asked.
        a_.SetAtWarWith(2, true);
        b_.SetAtWarWith(1, true);
        division_ = new CDivision(CTQID{4712, 2});
        division_->SetTroops(Militia(1000.0F));
        division_->SetCountry(&b_);
        division_->SetUnit(&army_);
        army_.SetOwner(&b_);
        // From here on the unit owns the division, so the fixture keeps only a pointer for
        // changing its troops and never deletes it.
        army_.AddTail(division_);
        province_ = &Province(5, &a_);
        province_->GetUnits().AddTail(&army_);
    }
    void TearDown() override
    {
        // The province only borrows the army, which is a member of this fixture. It is taken out
        // of the list before the base fixture clears its provinces.
        province_->GetUnits().RemoveAll();
        ProvinceEventWorld::TearDown();
    }

    // Troops of a single type, so that the besiegers' strength depends on one number: 1,000
    // militia give the S of 2 on which the figures below rest.
    static CMilitaryComposition Militia(float troops)
    {
        return CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 0, 0, 0, troops);
    }

    /// The day's siege step from a progress.
    float SiegeFrom(float occupied)
    {
        // The progress is set anew before the step, so a call does not build on the one before it.
        // The siege leader is not reset and carries over from call to call.
        province_->SetOccupied(occupied);
        province_->UpdateSiege();
        return province_->GetOccupied();
    }

    CProvince* province_ = nullptr;
    CCharacter anonymous_;
    CTQUnit army_{CTQID{4712, 1}};
    CDivision* division_ = nullptr; ///< the army's, which owns it
};

TEST_F(ProvinceSiegeTest, TheDaysProgressIsTheBesiegersStrengthAgainstTheCastles)
{
    struct Case {
        const char* what;
        int castle; // -1 for none
        float from;
        float to;
    };
    // The day's change is S / divisor / 100, for example 2 / 4 / 100 = 0.005 without a castle.
    // From the large castle on S is negative and the siege loses ground, so those rows start at
    // 0.5, well away from the floor of 0.001 that the last row checks.
    const Case cases[] = {
        {"no fortification: S 2, divisor 4", -1, 0.0F, 0.005F},
        {"hill fort: S 1.8, divisor 4", kHillFort, 0.0F, 0.0045F},
        {"small castle: S 1.2, divisor 8", kSmallCastle, 0.0F, 0.0015F},
        {"medium castle: S 0.5, divisor 16", kMediumCastle, 0.0F, 0.0003125F},
        {"large castle: S -0.02, divisor 32", kLargeCastle, 0.5F, 0.5F - 0.02F / 32.0F / 100.0F},
        {"huge castle: S -0.12, divisor 64", kHugeCastle, 0.5F, 0.5F - 0.12F / 64.0F / 100.0F},
        {"a huge castle never ends a siege by itself", kHugeCastle, 0.0F, 0.001F},
    };
    for (const Case& c : cases) {
        // The improvements stay on the province between cases, so the whole range of
        // fortifications is cleared before the one of this case is set.
        for (int castle = kHillFort; castle <= kHugeCastle; ++castle) {
            province_->GetImprovements().Clear(castle);
        }
        if (c.castle >= 0) {
            province_->GetImprovements().Set(c.castle);
        }
        // The smallest change in the table, the large castle's, is 0.00000625, so the tolerance
        // must stay far below that or standing still would pass.
        EXPECT_NEAR(SiegeFrom(c.from), c.to, 1e-7F) << c.what;
        EXPECT_EQ(province_->GetSiegeLeaderId(), kDefaultCharacterId) << c.what;
    }
}

TEST_F(ProvinceSiegeTest, ProgressIsCappedAndSiegeTrainsCountTwoAndAHalfTimes)
{
    // A hundred times the usual army would give far more than a tenth in a day, but the step stops
    // at 0.1. Behind a large castle the limit is lower, 0.015.
    division_->SetTroops(Militia(100000.0F));
    EXPECT_NEAR(SiegeFrom(0.0F), 0.1F, 1e-7F);
    province_->GetImprovements().Set(kLargeCastle);
    EXPECT_NEAR(SiegeFrom(0.0F), 0.015F, 1e-7F);
    // The castle has to go before the siege train is tried, because the expected 0.0125 uses the
    // divisor 4 of an unfortified province.
    province_->GetImprovements().Clear(kLargeCastle);

    division_->SetTroops(Militia(1000.0F));
    division_->SetSiegeTrain(true);
    EXPECT_NEAR(SiegeFrom(0.0F), 0.0125F, 1e-7F); // 1,000 / 100 x 0.5 / 4 / 100
}

// Two outcomes have to be kept apart. A battle in the province, a missing defender or water leaves
// the progress as it was, while the lack of a hostile army that stays put lifts the siege and sets
// the progress to 0.
TEST_F(ProvinceSiegeTest, NoSiegeWithoutHostileArmiesOrWhileABattleIsFought)
{
    // A leader is entered by hand so that the check below can see the battle clear him.
    province_->SetSiegeLeaderId(kDefaultCharacterId);
    province_->CreateLandCombat(today_, CTQID{4712, 9});
    EXPECT_FLOAT_EQ(SiegeFrom(0.3F), 0.3F) << "a battle";
    EXPECT_EQ(province_->GetSiegeLeaderId(), kNullId);
    province_->RemoveCombat(CTQID{4712, 9});

    // Only the holder's side of the war is ended; the besieger still counts itself at war. That
    // alone is enough to lift the siege.
    a_.SetAtWarWith(2, false);
    EXPECT_FLOAT_EQ(SiegeFrom(0.3F), 0.0F) << "at peace";
    a_.SetAtWarWith(2, true);

    // Mode 0 is a retreat like the others, not the absence of one.
    army_.SetRetreatMode(0);
    EXPECT_FLOAT_EQ(SiegeFrom(0.3F), 0.0F) << "retreating";
    army_.ShowNormalFlag();
    army_.GetPath().AddTail(6);
    EXPECT_FLOAT_EQ(SiegeFrom(0.3F), 0.0F) << "marching on";
    army_.GetPath().RemoveAll();

    province_->GetUnits().RemoveAll();
    EXPECT_FLOAT_EQ(SiegeFrom(0.4F), 0.0F) << "no armies";
    EXPECT_FLOAT_EQ(SiegeFrom(0.0F), 0.0F) << "no armies, no siege";

    // Water is never besieged, and a province nobody holds has nobody to defend it,
    // not even the country of the first slot.
    province_->GetUnits().AddTail(&army_);
    province_->LinkController(nullptr);
    // A country in slot 0 that is at war with the besieger. If a missing controller were read as
    // country number 0, this one would be taken for the defender and the siege would go on.
    RecordingCountry first(0);
    first.SetAtWarWith(2, true);
    SetCountryAt(0, &first);
    EXPECT_FLOAT_EQ(SiegeFrom(0.3F), 0.3F) << "no defender";
    // The country is a local object, so its slot is emptied before it goes out of scope.
    SetCountryAt(0, nullptr);
    province_->LinkController(&a_);
    province_->SetTerrain(kTerrainRiver);
    EXPECT_FLOAT_EQ(SiegeFrom(0.3F), 0.3F) << "a river";
}

TEST_F(ProvinceSiegeTest, TheCommanderWithMostTitlesAndDiplomacyLeadsForHisDivisionsCountry)
{
    CCharacter general;
    // Half of diplomacy 6 scores 3 against the rival's 2.5. Neither holds a title, so diplomacy
    // alone decides here.
    general.SetBaseAttributes(CAttributeTuple(0.0F, 6.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    CDivision led(CTQID{4712, 3});
    led.SetCountry(&b_);
    led.SetUnit(&army_);
    general.SetId(CTQID{4712, 20});
    general.SetCommandedUnit(&led);
    CCharacter rival;
    rival.SetId(CTQID{4712, 21});
    rival.SetBaseAttributes(CAttributeTuple(0.0F, 5.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    rival.SetCommandedUnit(&led);
    CTQUnit second(CTQID{4712, 4}, &b_);
    second.AddTail(new CDivision(CTQID{4712, 5}));
    second.GetHead()->data->SetCommander(&rival);
    division_->SetCommander(&general);
    province_->GetUnits().AddTail(&second);

    // The progress is the same 0.005 as with one army, since the second army's division was given
    // no troops. It only brings a rival for the lead.
    EXPECT_NEAR(SiegeFrom(0.0F), 0.005F, 1e-7F);
    EXPECT_EQ(province_->GetSiegeLeaderId(), general.GetId());

    // A leader whose army fights holds the siege where it is.
    CTQLandCombat battle(*province_, CTQID{4712, 10});
    // The battle is entered for the army alone. As its commander is known, he stays leader and the
    // progress is kept at 0.2, unlike an army without a commander, whose siege lapses while it
    // fights.
    army_.EnterCombat(battle.GetId(), true);
    EXPECT_FLOAT_EQ(SiegeFrom(0.2F), 0.2F);
    EXPECT_EQ(province_->GetSiegeLeaderId(), general.GetId());
    army_.LeaveCombat(battle.GetId());
    // The second unit is local to the test and must leave the province's list before it is
    // destroyed.
    province_->GetUnits().Remove(&second);
}

TEST_F(ProvinceSiegeTest, TheLeaderScoresHisTitlesAndHalfHisDiplomacyAndTiesKeepTheEarlierArmy)
{
    // The general of the first army: no titles, diplomacy 6, a score of 3.
    CDivision led(CTQID{4712, 3});
    led.SetCountry(&b_);
    CCharacter general;
    general.SetId(CTQID{4712, 20});
    general.SetBaseAttributes(CAttributeTuple(0.0F, 6.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    general.SetCommandedUnit(&led);
    division_->SetCommander(&general);
    CTitle first(7);
    CTitle second(8);
    CTitle third(9);
    CTitle fourth(10);
    CTitle* const titles[] = {&first, &second, &third, &fourth};

    struct Case {
        const char* what;
        int rivalTitles;
        float rivalDiplomacy;
        bool rivalLeads;
    };
    // The score is titles + diplomacy / 2, against the general's 3. Two titles and diplomacy 3
    // give 2 + 1.5 = 3.5 and win; one title gives 2.5 and loses. A rival at exactly 3 also loses,
    // because a later army has to score more, not the same.
    const Case cases[] = {
        {"a tie at 3 keeps the earlier army's general", 0, 6.0F, false},
        {"two titles and diplomacy 3 score 3.5", 2, 3.0F, true},
        {"four titles alone score 4", 4, 0.0F, true},
        {"three titles alone tie at 3", 3, 0.0F, false},
        {"one title and diplomacy 3 score 2.5", 1, 3.0F, false},
    };
    for (const Case& c : cases) {
        CCharacter rival;
        rival.SetId(CTQID{4712, 21});
        rival.SetBaseAttributes(CAttributeTuple(0.0F, c.rivalDiplomacy, 0.0F, 0.0F, 0.0F, 0.0F));
        rival.SetCommandedUnit(&led);
        for (int i = 0; i < c.rivalTitles; ++i) {
            rival.GetTitles().AddTail(titles[i]);
        }
        CTQUnit later(CTQID{4712, 4}, &b_);
        later.AddTail(new CDivision(CTQID{4712, 5}));
        later.GetHead()->data->SetCommander(&rival);
        province_->GetUnits().AddTail(&later);
        // The returned progress is ignored: the day's step is run because it also chooses the
        // leader.
        SiegeFrom(0.0F);
        EXPECT_EQ(province_->GetSiegeLeaderId(), c.rivalLeads ? rival.GetId() : general.GetId()) << c.what;
        province_->GetUnits().Remove(&later);
        // The four titles are used again by the next case, so they are taken from this rival
        // before he is destroyed.
        rival.GetTitles().RemoveAll();
    }
}

TEST_F(ProvinceSiegeTest, ASecondArmyWithoutACommanderPutsItsRulerForwardToLead)
{
    // The first army names its country the besieger; the second, as leaderless, puts
    // forward its country's ruler, who leads for the country of the division he commands.
    RecordingCountry ally(3);
    SetCountryAt(3, &ally);
    a_.SetAtWarWith(3, true);
    CDivision led(CTQID{4712, 3});
    // The ruler belongs to b, but the division he commands is the ally's. This split shows which
    // of the two countries the siege is led for.
    led.SetCountry(&ally);
    rulerB_.SetId(CTQID{4712, 22});
    rulerB_.SetCommandedUnit(&led);
    CTQUnit second(CTQID{4712, 4}, &b_);
    second.AddTail(new CDivision(CTQID{4712, 5}));
    province_->GetUnits().AddTail(&second);

    EXPECT_NEAR(SiegeFrom(0.0F), 0.005F, 1e-7F);
    EXPECT_EQ(province_->GetSiegeLeaderId(), rulerB_.GetId());
    ASSERT_EQ(ally.controlChanges.size(), 0U);
    // 0.999 + 0.005 passes 1, so the province is taken and the progress returns to 0. The earlier
    // step from 0 changed no control, which the check before this one makes certain.
    EXPECT_FLOAT_EQ(SiegeFrom(0.999F), 0.0F);
    ASSERT_EQ(ally.controlChanges.size(), 1U) << "the province goes to the division's country";
    EXPECT_EQ(ally.controlChanges[0].object, rulerB_.GetId());
    EXPECT_TRUE(b_.controlChanges.empty());

    province_->GetUnits().Remove(&second);
    // The ruler lives in the fixture and the division is local, so his pointer to it is cleared
    // before the test ends.
    rulerB_.SetCommandedUnit(nullptr);
    SetCountryAt(3, nullptr);
}

TEST_F(ProvinceSiegeTest, AnArmyWithoutACommanderOfItsOwnNamesNoBesiegerWhileItFights)
{
    // Its battle is elsewhere: the province itself sees no battle.
    CTQLandCombat battle(*GetProvince(6), CTQID{4712, 11});
    army_.EnterCombat(battle.GetId(), true);
    // Makes sure that the zero below comes from the army being in combat. A battle in the province
    // itself would have frozen the progress at 0.3.
    ASSERT_FALSE(province_->HasCombat());
    EXPECT_FLOAT_EQ(SiegeFrom(0.3F), 0.0F) << "nobody besieges";
    army_.LeaveCombat(battle.GetId());
    EXPECT_NEAR(SiegeFrom(0.3F), 0.305F, 1e-6F) << "its country besieges again";
}

TEST_F(ProvinceSiegeTest, TheDefendersLuckIsDrawnOnlyOnTheAuthoritativeMachineAndSentToAll)
{
    // The sally is not applied by the siege step but queued as an event, so a scheduler must exist
    // before the first day is run.
    CreateScheduler();
    province_->GetImprovements().Set(kHugeCastle);
    int sallies = 0;
    for (int day = 0; day < 400; ++day) {
        SiegeFrom(0.5F);
        // Empties the queue after each day. An event that has been popped belongs to the caller,
        // which therefore deletes it.
        while (CTQEvent* event = GetScheduler()->Pop()) {
            EXPECT_EQ(event->GetType(), static_cast<std::uint32_t>(CTQEVT_CHANGE_SIEGE));
            EXPECT_EQ(event->GetReceiver(), province_->GetId());
            EXPECT_TRUE(event->GetSendToNet());
            EXPECT_FLOAT_EQ(CTQFloatEvent(*event).Get(CTQFloatEventData::value), 0.05F);
            delete event;
            ++sallies;
        }
    }
    // A huge castle gives the defenders a 10 % daily chance.
    EXPECT_GT(sallies, 20);
    EXPECT_LT(sallies, 65);
    DeleteScheduler();
}

TEST_F(ProvinceSiegeTest, ASallyFallsOnEveryDrawOfAHundredBelowTheDefencePlusFive)
{
    // A huge castle's defence is 5: the draws 0..9 of 0..99 are sallies.
    int expected = 0;
    GameSrand(31);
    for (int day = 0; day < 400; ++day) {
        // Counts the sallies to expect by drawing the same sequence directly. The two counts are
        // bound to agree only if the siege takes one draw a day and nothing else draws in between.
        expected += GameRand() % 100 < 10 ? 1 : 0;
    }
    CreateScheduler();
    province_->GetImprovements().Set(kHugeCastle);
    // The seed is set again after the scheduler and the castle are in place, so that the first
    // siege day takes the first number of the sequence.
    GameSrand(31);
    int sallies = 0;
    for (int day = 0; day < 400; ++day) {
        SiegeFrom(0.5F);
        while (CTQEvent* event = GetScheduler()->Pop()) {
            delete event;
            ++sallies;
        }
    }
    EXPECT_EQ(sallies, expected);
    DeleteScheduler();
}

// ---------------------------------------------------------------- taking the province

TEST_F(ProvinceSiegeTest, ATakenProvinceGoesToTheBesiegerNamingTheLeaderUnlessItHoldsItAlready)
{
    CCharacter general;
    general.SetId(CTQID{4712, 30});
    EXPECT_FLOAT_EQ(province_->AdvanceSiege(0.6F, &b_, &general), 0.6F);
    EXPECT_TRUE(b_.controlChanges.empty());
    // 0.6 + 0.4 reaches 1: the control passes to the besieger, the leader's id goes with it, and
    // the progress starts again from 0.
    EXPECT_FLOAT_EQ(province_->AdvanceSiege(0.4F, &b_, &general), 0.0F);
    ASSERT_EQ(b_.controlChanges.size(), 1U);
    EXPECT_EQ(b_.controlChanges[0].province, 5);
    EXPECT_EQ(b_.controlChanges[0].object, general.GetId());

    province_->LinkController(&b_);
    // The progress is reset here too, although no change of control is sent, so a full siege
    // cannot remain on a province its beneficiary already holds.
    province_->AdvanceSiege(1.0F, &b_, &general);
    EXPECT_EQ(b_.controlChanges.size(), 1U) << "the beneficiary holds it already";
    EXPECT_FLOAT_EQ(province_->GetOccupied(), 0.0F);
}

// A loss stops at 0.001 and even lifts a smaller progress to it: 0.0005 - 0.1 ends at 0.001. The
// floor applies to losses only, so a first gain of 0.0001 stays as it is and a step of 0 does not
// start a siege.
TEST_F(ProvinceSiegeTest, LossesNeverEndASiegeUnderWay)
{
    province_->SetOccupied(0.0005F);
    EXPECT_FLOAT_EQ(province_->AdvanceSiege(-0.1F, &b_, nullptr), 0.001F);
    province_->SetOccupied(0.0F);
    EXPECT_FLOAT_EQ(province_->AdvanceSiege(0.0001F, &b_, nullptr), 0.0001F);
    province_->SetOccupied(0.0F);
    EXPECT_FLOAT_EQ(province_->AdvanceSiege(0.0F, &b_, nullptr), 0.0F) << "no progress is no loss";
}

TEST_F(ProvinceSiegeTest, TheBeneficiaryIsTheBesiegerAtWarElseTheController)
{
    EXPECT_EQ(province_->GetSiegeBeneficiary(&b_), &b_);
    b_.SetAtWarWith(1, false);
    a_.SetAtWarWith(2, false);
    EXPECT_EQ(province_->GetSiegeBeneficiary(&b_), &a_) << "at peace";
    // A war on the besieger's top liege counts as one on the besieger.
    RecordingCountry king(3);
    CCharacter kingRuler;
    kingRuler.SetCountry(&king);
    king.SetRuler(&kingRuler);
    SetCountryAt(3, &king);
    // The besieger itself is still at peace with the owner. Only its liege's war, set on the next
    // line from the owner's side, makes it the beneficiary again.
    MakeVassal(b_, king);
    a_.SetAtWarWith(3, true);
    EXPECT_EQ(province_->GetSiegeBeneficiary(&b_), &b_);
    SetCountryAt(3, nullptr);
    EXPECT_EQ(Province(6, nullptr).GetSiegeBeneficiary(&b_), nullptr) << "no owner";
}

TEST_F(ProvinceSiegeTest, NoNeighboursHolderTakesTheProvinceInTheBesiegersPlace)
{
    // No country counts another a friend: whoever holds the neighbours, the besieger at
    // war gains the province, and the one at peace changes nothing.
    RecordingCountry third(3);
    SetCountryAt(3, &third);
    a_.SetAtWarWith(3, true);
    third.SetAtWarWith(1, true);
    third.GetControlledProvinces().AddTail(6);
    third.GetControlledProvinces().AddTail(7);
    Province(6, &a_);
    Province(7, &third);
    Province(8, &b_);
    Province(9, &third, kTerrainPlains, false);
    // This neighbour has an owner but no controller, so a look at who holds the neighbours meets a
    // null there.
    Link(5, 6);
    Link(5, 7);
    Link(5, 9); // owned, held by nobody
    EXPECT_EQ(province_->GetSiegeBeneficiary(&b_), &b_) << "no neighbour of the besieger's";
    GetProvince(6)->LinkController(&third);
    EXPECT_EQ(province_->GetSiegeBeneficiary(&b_), &b_) << "the neighbours held by a country at war with the holder";
    Link(5, 8);
    EXPECT_EQ(province_->GetSiegeBeneficiary(&b_), &b_) << "a neighbour of the besieger's";
    b_.SetAtWarWith(1, false);
    a_.SetAtWarWith(2, false);
    EXPECT_EQ(province_->GetSiegeBeneficiary(&b_), &a_) << "at peace";
    // A besieger that is the owner cannot be at war with itself, so the answer falls back to the
    // controller, which is the same country.
    EXPECT_EQ(province_->GetSiegeBeneficiary(&a_), &a_) << "the owner's own siege";
    SetCountryAt(3, nullptr);
}

TEST_F(ProvinceSiegeTest, EndingAnOccupationGivesTheProvinceBackToItsOwner)
{
    // Ending the occupation always clears the progress, but control is only handed over when
    // somebody other than the owner has it.
    province_->SetOccupied(0.5F);
    province_->EndOccupation();
    EXPECT_FLOAT_EQ(province_->GetOccupied(), 0.0F);
    EXPECT_TRUE(a_.controlChanges.empty()) << "the owner holds it";

    province_->LinkController(&b_);
    province_->EndOccupation();
    ASSERT_EQ(a_.controlChanges.size(), 1U);
    EXPECT_EQ(a_.controlChanges[0].province, 5);
    // The province comes back without a siege leader, so the change carries the null id where a
    // conquest would carry the leader's.
    EXPECT_EQ(a_.controlChanges[0].object, kNullId);
}

TEST_F(ProvinceSiegeTest, AClientDrawsNoSallyAndWaitsForTheHosts)
{
    CreateScheduler();
    // A connected machine that is not the host is a client. It must leave the draw to the host, or
    // the machines would see different sallies.
    SetSessionConnectedQuery([] { return true; });
    SetSessionHostQuery([] { return false; });
    province_->GetImprovements().Set(kHugeCastle);
    GameSrand(77);
    for (int day = 0; day < 400; ++day) {
        SiegeFrom(0.5F);
    }
    // After 400 siege days the next number must still be the first one of the seed. This shows
    // that the client took no number at all, not merely that it sent no event.
    const int next = GameRand();
    GameSrand(77);
    EXPECT_EQ(next, GameRand()) << "a client draws no sally";
    EXPECT_TRUE(GetScheduler()->IsAllEmpty());
    // The session queries are global, so they are taken back; otherwise later tests would run as a
    // client.
    SetSessionConnectedQuery(nullptr);
    SetSessionHostQuery(nullptr);
    DeleteScheduler();
}

} // namespace
