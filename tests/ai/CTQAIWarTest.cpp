/** @file CTQAIWarTest.cpp Tests of a computer country's enemies, wars and levies on a small map. */
#include "ai/CTQAI.h"

#include "core/CSimpleScore.h"
#include "core/CountrySlots.h"
#include "countries/AvailableStrength.h"
#include "countries/CCrusade.h"
#include "events/GenericEvents.h"
#include "military/CPeaceOffer.h"
#include "realm/CClaim.h"
#include "realm/CLawTuple.h"
#include "realm/CTier.h"
#include "realm/ReligionTable.h"

#include "ComputerMapWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace {

using ComputerWarTest = ComputerMapWorld;

TEST_F(ComputerWarTest, AtPeaceOneDivisionARunIsDisbandedAbroadFirstThenTheSmallestAndAMercenaryLast)
{
    // Province 1 is the computer's own, province 5 b's; no province of its demesne is
    // threatened, so it needs no division.
    Owned(1, &ai_);
    Owned(5, &b_);
    CTQUnit& home = Army(ai_, 1, {1000.0F, 20.0F, 100.0F});
    home.GetHead()->next->data->SetMercenary(true);
    CTQUnit& abroad = Army(ai_, 5, {5000.0F});
    CDivision* big = home.GetHead()->data;
    CDivision* mercenary = home.GetHead()->next->data;
    CDivision* small = home.GetTail()->data;
    CDivision* away = abroad.GetHead()->data;

    const std::vector<std::pair<CDivision*, bool>> expected = {
        {away, true}, {small, false}, {big, false}, {mercenary, true}};
    for (const auto& [division, lastOfItsArmy] : expected) {
        ai_.kills.clear();
        TakeQueued();
        ai_.DecideMobilization();
        ASSERT_EQ(ai_.kills.size(), 1U);
        EXPECT_EQ(ai_.kills[0], (RecordingComputer::Kill{division, 1, 0}));
        EXPECT_EQ(DisbandRequests().size(), lastOfItsArmy ? 1U : 0U);
        division->GetUnit()->Remove(division);
        delete division;
    }
}

TEST_F(ComputerWarTest, NoDivisionGoesAtWarNorAtTheTarget)
{
    Owned(1, &ai_);
    ruler_.GetDemesne().AddTail(1);
    Army(ai_, 1, {1000.0F, 1000.0F});
    // At peace, one of the two provinces of the demesne besieged: one division is needed.
    Owned(6, &ai_);
    ruler_.GetDemesne().AddTail(6);
    GetProvince(6)->SetOccupied(0.5F);
    Army(b_, 6, {10.0F});
    bool outnumbered = false;
    EXPECT_EQ(ai_.GetDivisionTarget(outnumbered), 1);
    ai_.DecideMobilization();
    ASSERT_EQ(ai_.kills.size(), 1U) << "two divisions, one needed";
    // b at war with it too: its army counts as a threat, and the target is met.
    b_.SetAtWarWith(kComputer, true);
    GetProvince(6)->SetOccupied(0.0F);
    GetProvince(6)->LinkController(&ai_);
    CDivision* killed = ai_.kills[0].division;
    killed->GetUnit()->Remove(killed);
    delete killed;
    ai_.kills.clear();
    EXPECT_EQ(ai_.GetDivisionTarget(outnumbered), 1);
    ai_.DecideMobilization();
    EXPECT_TRUE(ai_.kills.empty());

    // At war with b, who fights back: the target is at least its divisions.
    ListedWar(wars_, 1, &ruler_, &rulerB_);
    ai_.SetAtWar(true);
    ai_.SetAtWarWith(3, true);
    Army(ai_, 1, {1000.0F, 1000.0F, 1000.0F});
    EXPECT_GE(ai_.GetDivisionTarget(outnumbered), 4);
    EXPECT_FALSE(outnumbered);
    ai_.DecideMobilization();
    EXPECT_TRUE(ai_.kills.empty());
}

TEST_F(ComputerWarTest, AtWarTheTargetCallsEveryLevyWhenOutnumberedOrFacingTheSteppe)
{
    Owned(1, &ai_);
    ruler_.GetDemesne().AddTail(1);
    Army(ai_, 1, {1000.0F, 1000.0F, 1000.0F});
    ListedWar(wars_, 1, &ruler_, &rulerB_);
    ai_.SetAtWar(true);
    ai_.SetAtWarWith(3, true);
    b_.SetAtWarWith(kComputer, true);
    CTQUnit& enemy = Army(b_, 2, {1000.0F});
    struct Case {
        float enemyTroops;
        bool steppeWar;
        bool enemyFights;
        std::int32_t target;
        bool outnumbered;
    };
    // Three divisions for one demesne province, and little strength to spare: 3 + 1.
    const Case cases[] = {
        {1000.0F, false, true, 4, false},
        {2307.0F, false, true, 4, false},
        {2308.0F, false, true, 10003, true},
        {1000.0F, true, true, 10003, false},
        {1000.0F, false, false, 0, false},
    };
    for (const Case& c : cases) {
        enemy.GetHead()->data->SetTroops(TroopsOf(6, c.enemyTroops));
        ai_.SetAtWarWith(1347, c.steppeWar);
        b_.SetAtWarWith(kComputer, c.enemyFights);
        bool outnumbered = !c.outnumbered;
        EXPECT_EQ(ai_.GetDivisionTarget(outnumbered), c.target) << c.enemyTroops << " " << c.steppeWar;
        EXPECT_EQ(outnumbered, c.outnumbered) << c.enemyTroops << " " << c.steppeWar;
    }
}

TEST_F(ComputerWarTest, AWarNobodyFightsBackAsksForNoDivision)
{
    ListedWar(wars_, 1, &ruler_, &rulerB_);
    ai_.SetAtWar(true);
    ai_.SetAtWarWith(3, true);
    Army(ai_, 1, {1000.0F});
    bool outnumbered = true;
    EXPECT_EQ(ai_.GetDivisionTarget(outnumbered), 0);
    EXPECT_FALSE(outnumbered);
    ai_.DecideMobilization();
    EXPECT_EQ(ai_.kills.size(), 1U);
}

TEST_F(ComputerWarTest, TheMonthsOfPeaceARulerKeepsShrinkWithHisMartialAndTheSteppeKeepsNone)
{
    // b is weak: its realm's levy is a tenth of the computer's.
    ai_.SetLevyTotal(10.0F);
    b_.SetRealmLevyTotal(1.0F);
    struct Case {
        float martial;
        int monthsSinceWar;
        bool mongol;
        bool declares;
        float bLevy = 1.0F;
    };
    // The steppe weighs a realm five times its own (50 against 10) a hundredth as much.
    const Case cases[] = {
        {24.0F, 0, false, true}, {0.0F, 0, false, false}, {0.0F, 23, false, false},
        {0.0F, 24, false, true}, {0.0F, 0, true, true},    {24.0F, 0, false, false, 50.0F},
        {0.0F, 0, true, true, 50.0F},
    };
    for (const Case& c : cases) {
        b_.SetRealmLevyTotal(c.bLevy);
        ruler_.SetBaseAttributes(CAttributeTuple(c.martial, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));
        ruler_.SetCulture(c.mongol ? 36 : 0);
        CDate lastWar = GetCurrentDate();
        lastWar.AddDays(-1 - c.monthsSinceWar * CDate::kDaysPerMonth);
        ai_.GetLastWar() = lastWar;
        ai_.ChooseEnemies();
        ASSERT_EQ(ai_.GetWeakestEnemy(), &rulerB_);
        WarRequests().clear();
        // A draw that no chance in a thousand beats: only the steppe declares on it.
        SeedNextDraw(1000, c.declares && !c.mongol ? 0 : 999);
        ai_.DecideWar();
        const std::vector<WarRequest> expected =
            c.declares ? std::vector<WarRequest>{{kComputer, 3, false, false}} : std::vector<WarRequest>{};
        EXPECT_EQ(WarRequests(), expected) << c.martial << " " << c.monthsSinceWar << " " << c.mongol;
    }
}

TEST_F(ComputerWarTest, TheRulersTraitsSetTheChanceInAThousandOfWarOnTheWeakestEnemy)
{
    ai_.SetLevyTotal(10.0F);
    b_.SetRealmLevyTotal(1.0F);
    ruler_.SetBaseAttributes(CAttributeTuple(24.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    // Against a ruler of his own faith he may go to war only on a claim.
    CClaim claim(titles_.Ensure(rulerB_).GetIndex(), ruler_.GetId());
    claim.AssignNewId();
    ruler_.GetClaims().AddTail(claim.GetId());
    struct Case {
        int trait; ///< -1 for none
        bool crusade;
        bool sameFaith;
        int chance;
    };
    // b's ruler is a Moslem unless the case makes him a Catholic like ours.
    const Case cases[] = {
        {13, false, false, 50}, {19, false, false, 50}, {25, false, false, 1}, {12, false, false, 2},
        {-1, false, false, 15}, {16, false, false, 50}, {71, false, false, 50},
        // A crusade raises the odds against the infidel to 40, the zealot's and the
        // crusader's to 50 as without it, and leaves those against the faithful.
        {-1, true, false, 40},  {16, true, false, 50},  {71, true, false, 50}, {25, true, false, 1},
        {-1, true, true, 15},   {-1, false, true, 15},
    };
    for (const Case& c : cases) {
        for (int trait = 0; trait < 72; ++trait) {
            ruler_.SetTrait(trait, trait == c.trait);
        }
        rulerB_.SetReligion(c.sameFaith ? 0 : 2);
        if (c.crusade) {
            CreateCrusade();
        } else {
            DeleteCrusade();
        }
        ai_.ChooseEnemies();
        ASSERT_EQ(ai_.GetWeakestEnemy(), &rulerB_);
        // The second draw, for the worst enemy (b too), never beats a chance.
        for (const int draw : {c.chance - 1, c.chance}) {
            WarRequests().clear();
            SeedNextDraws(1000, {draw, 999});
            ai_.DecideWar();
            EXPECT_EQ(WarRequests().size(), draw < c.chance ? 1U : 0U)
                << "trait " << c.trait << (c.crusade ? ", a crusade" : "") << (c.sameFaith ? ", of one faith" : "")
                << ", draw " << draw;
        }
    }
    DeleteCrusade();
    ruler_.GetClaims().RemoveAll();
}

TEST_F(ComputerWarTest, NoWarIsDeclaredUnderATruceNorByAVassalNorAtWar)
{
    // b (3), weak, is the weakest enemy; c (7), of a great levy of its own, the worst.
    // Both are Moslems, our ruler has martial 24 and every draw beats its chance.
    KillRecordingCountry c{7};
    CCharacter rulerC;
    SeatRuler(c, rulerC, CTQID{kCharacterKind, 7});
    rulerC.SetReligion(2);
    Capital(c, 4, {50, 0});
    ai_.SetBordersOn(7, true);
    ai_.SetLevyTotal(10.0F);
    b_.SetRealmLevyTotal(1.0F);
    c.SetRealmLevyTotal(5.0F);
    c.SetLevyTotal(100.0F);
    ruler_.SetBaseAttributes(CAttributeTuple(24.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    ai_.ChooseEnemies();
    ASSERT_EQ(ai_.GetWeakestEnemy(), &rulerB_);
    ASSERT_EQ(ai_.GetWorstEnemy(), &rulerC);
    struct Case {
        const char* name;
        bool truceB;
        bool truceC;
        bool liege;
        bool atWar;
        std::vector<WarRequest> wars;
    };
    const Case cases[] = {
        {"free", false, false, false, false, {{kComputer, 3, false, false}}},
        {"a truce with the weakest", true, false, false, false, {{kComputer, 7, false, false}}},
        {"a truce with the worst", false, true, false, false, {{kComputer, 3, false, false}}},
        {"truces with both", true, true, false, false, {}},
        {"a liege", false, false, true, false, {}},
        {"at war", false, false, false, true, {}},
    };
    for (const Case& k : cases) {
        ai_.ClearTruceAndAllianceMarks();
        if (k.truceB) {
            ai_.SetTruceWith(3);
        }
        if (k.truceC) {
            ai_.SetTruceWith(7);
        }
        titles_.MakeVassal(ruler_, k.liege ? &rulerA_ : nullptr);
        ai_.SetAtWar(k.atWar);
        WarRequests().clear();
        SeedNextDraws(1000, {0, 0});
        ai_.DecideWar();
        EXPECT_EQ(WarRequests(), k.wars) << k.name;
    }
    titles_.MakeVassal(ruler_, nullptr);
    SetCountryAt(7, nullptr);
}

TEST_F(ComputerWarTest, WhenTheWeakestEnemyIsSparedTheRulersTraitsSetTheChanceOfWarOnTheWorst)
{
    ai_.SetLevyTotal(10.0F);
    b_.SetRealmLevyTotal(1.0F);
    ruler_.SetBaseAttributes(CAttributeTuple(24.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    // Against a ruler of his own faith he may go to war only on a claim.
    CClaim claim(titles_.Ensure(rulerB_).GetIndex(), ruler_.GetId());
    claim.AssignNewId();
    ruler_.GetClaims().AddTail(claim.GetId());
    struct Case {
        int trait; ///< -1 for none
        int chance;
        bool sameFaith = false;
    };
    // b's ruler is of another faith: cruel, reckless, coward, valorous, merciful, none,
    // zealous, crusader; then of ours: none, zealous.
    const Case cases[] = {{13, 50}, {19, 50}, {25, 2}, {24, 50}, {12, 4}, {-1, 25}, {16, 20}, {71, 20},
                          {-1, 25, true}, {16, 25, true}};
    for (const Case& c : cases) {
        for (int trait = 0; trait < 72; ++trait) {
            ruler_.SetTrait(trait, trait == c.trait);
        }
        rulerB_.SetReligion(c.sameFaith ? 0 : 2);
        ai_.ChooseEnemies();
        ASSERT_EQ(ai_.GetWorstEnemy(), &rulerB_);
        // The first draw, for the weakest enemy, never beats a chance.
        for (const int draw : {c.chance - 1, c.chance}) {
            WarRequests().clear();
            SeedNextDraws(1000, {999, draw});
            ai_.DecideWar();
            EXPECT_EQ(WarRequests().size(), draw < c.chance ? 1U : 0U)
                << "trait " << c.trait << (c.sameFaith ? ", of one faith" : "") << ", draw " << draw;
        }
    }
    ruler_.GetClaims().RemoveAll();
}

TEST_F(ComputerWarTest, WarWaitsUntilTheLeviesNotRaisedStandAtFourFifthsOfTheirStrength)
{
    ai_.SetLevyTotal(10.0F);
    b_.SetRealmLevyTotal(1.0F);
    ruler_.SetBaseAttributes(CAttributeTuple(24.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    ai_.ChooseEnemies();
    ASSERT_EQ(ai_.GetWeakestEnemy(), &rulerB_);
    // Two demesne provinces of 100 men each at full strength; province 6 has raised its
    // own levy, which then stands in the field and so counts for nothing here.
    ruler_.GetDemesne().AddTail(1);
    ruler_.GetDemesne().AddTail(6);
    CTQUnit& army = Army(ai_, 1, {10.0F});
    CDivision* levy = army.GetHead()->data;
    struct Case {
        float current1;
        float current6;
        bool raised6;
        bool secondDivision;
        bool declares;
    };
    const Case cases[] = {
        {80.0F, 80.0F, false, false, true},  {79.0F, 80.0F, false, false, false},
        {80.0F, 0.0F, true, false, true},    {79.0F, 100.0F, true, false, false},
        {10.0F, 10.0F, false, true, true},
    };
    for (const Case& c : cases) {
        GetProvince(1)->SetRegimentSizes(TroopsOf(6, 100.0F), TroopsOf(6, c.current1));
        GetProvince(6)->SetRegimentSizes(TroopsOf(6, 100.0F), TroopsOf(6, c.current6));
        GetProvince(6)->SetDivisionId(c.raised6 ? levy->GetId() : CTQID{});
        if (c.secondDivision) {
            AddDivision(army, TroopsOf(6, 10.0F));
        }
        WarRequests().clear();
        SeedNextDraws(1000, {0, 0});
        ai_.DecideWar();
        EXPECT_EQ(WarRequests().size(), c.declares ? 1U : 0U)
            << c.current1 << " " << c.current6 << " " << c.raised6 << " " << c.secondDivision;
    }
}

TEST_F(ComputerWarTest, TheRulersTraitsAndTheEnemysFaithSetTheOddsAtWhichHeGoesToWar)
{
    ai_.SetLevyTotal(100.0F);
    ruler_.SetBaseAttributes(CAttributeTuple(24.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    // Against a ruler of his own faith he may go to war only on a claim.
    CClaim claim(titles_.Ensure(rulerB_).GetIndex(), ruler_.GetId());
    claim.AssignNewId();
    struct Case {
        std::vector<int> traits;
        bool heathen; ///< b's ruler is of another religion
        float threshold;
        bool crusade = false;
    };
    // Wise beats reckless; against a heathen only, the zealot takes a quarter more and
    // the crusader half as much again, and a crusade four times as much.
    const Case cases[] = {
        {{}, true, 1.0F},          {{19}, false, 1.5F},         {{18, 19}, false, 0.8F},
        {{16}, true, 1.25F},       {{16}, false, 1.0F},         {{71}, true, 1.5F},
        {{16, 71}, true, 1.875F},  {{18, 16}, true, 1.0F},
        {{}, true, 4.0F, true},    {{16}, true, 5.0F, true},    {{}, false, 1.0F, true},
    };
    for (const Case& c : cases) {
        if (c.crusade) {
            CreateCrusade();
        } else {
            DeleteCrusade();
        }
        for (int trait = 0; trait < 72; ++trait) {
            ruler_.SetTrait(trait, false);
        }
        for (const int trait : c.traits) {
            ruler_.SetTrait(trait, true);
        }
        rulerB_.SetReligion(c.heathen ? 2 : 0);
        ruler_.GetClaims().RemoveAll();
        if (!c.heathen) {
            ruler_.GetClaims().AddTail(claim.GetId());
        }
        // b's realm a hundredth of the threshold below it, then at it; b is the worst
        // enemy too and is spared there for the same odds.
        for (const float levy : {100.0F * c.threshold - 1.0F, 100.0F * c.threshold}) {
            b_.SetRealmLevyTotal(levy);
            ai_.ChooseEnemies();
            ASSERT_EQ(ai_.GetWeakestEnemy(), &rulerB_);
            WarRequests().clear();
            SeedNextDraws(1000, {0, 0});
            ai_.DecideWar();
            EXPECT_EQ(WarRequests().size(), levy < 100.0F * c.threshold ? 1U : 0U)
                << "threshold " << c.threshold << ", b's levy " << levy;
        }
    }
    DeleteCrusade();
    ruler_.GetClaims().RemoveAll();
}

TEST_F(ComputerWarTest, AtPeaceTheTargetIsTheThreatenedProvincesButAVassalsWarKeepsEveryDivision)
{
    // Four demesne provinces of its own, all held by it unless a case says otherwise;
    // three divisions.
    for (const std::int32_t id : {1, 6, 7, 8}) {
        Owned(id, &ai_);
        ruler_.GetDemesne().AddTail(id);
    }
    Army(ai_, 1, {1000.0F, 1000.0F, 1000.0F});
    KillRecordingCountry c{7};
    SetCountryAt(7, &c);
    KillRecordingCountry vassal{5};
    CCharacter vassalRuler;
    SeatRuler(vassal, vassalRuler, CTQID{kCharacterKind, 5});
    struct Case {
        const char* name;
        float occupied7;
        bool heldByB8;
        int armiesOfB;  ///< standing in province 6
        bool bAtWar;    ///< b at war with the computer
        int armiesOfC;  ///< c, at peace with it, in province 6
        bool vassalAtWar;
        std::int32_t target;
    };
    const Case cases[] = {
        {"nothing threatened", 0.0F, false, 0, false, 0, false, 0},
        {"a siege begun", 0.1F, false, 0, false, 0, false, 1},
        {"a province held by another", 0.0F, true, 0, false, 0, false, 1},
        {"two armies of an enemy", 0.0F, false, 2, true, 0, false, 2},
        {"armies of countries at peace", 0.0F, false, 2, false, 1, false, 0},
        {"all of it", 0.1F, true, 2, true, 1, false, 4},
        // Four provinces for three divisions, little strength: the larger, no more.
        {"a vassal at war", 0.0F, false, 0, false, 0, true, 4},
    };
    for (const Case& c0 : cases) {
        GetProvince(7)->SetOccupied(c0.occupied7);
        GetProvince(8)->LinkController(c0.heldByB8 ? static_cast<CTQCountry*>(&b_) : &ai_);
        b_.SetAtWarWith(kComputer, c0.bAtWar);
        // The armies of the earlier cases leave province 6's list.
        GetProvince(6)->GetUnits().RemoveAll();
        for (int i = 0; i < c0.armiesOfB; ++i) {
            MakeUnit(&b_, 6);
        }
        for (int i = 0; i < c0.armiesOfC; ++i) {
            MakeUnit(&c, 6);
        }
        titles_.MakeVassal(vassalRuler, c0.vassalAtWar ? &ruler_ : nullptr);
        ai_.RebuildVassals();
        vassal.SetAtWar(c0.vassalAtWar);
        ai_.DefendVassals();
        bool outnumbered = true;
        EXPECT_EQ(ai_.GetDivisionTarget(outnumbered), c0.target) << c0.name;
        EXPECT_FALSE(outnumbered) << c0.name;
    }
    GetProvince(6)->GetUnits().RemoveAll();
    SetCountryAt(5, nullptr);
    SetCountryAt(7, nullptr);
}

TEST_F(ComputerWarTest, EnemiesFartherThanFiftyAreNoneAndASharedCapitalCountsAsOneApart)
{
    b_.SetCapitalId(3);
    Capital(b_, 3, {0, 5000});
    ai_.ChooseEnemies();
    EXPECT_EQ(ai_.GetWeakestEnemy(), nullptr);
    EXPECT_EQ(ai_.GetWorstEnemy(), nullptr);

    // b shares the computer's capital; another country, its capital 0.5 away and
    // otherwise alike, is nearer and so the worse enemy. The weakest score does not
    // turn on the distance: both score alike and the earlier stays.
    b_.SetCapitalId(1);
    KillRecordingCountry c{7};
    CCharacter rulerC;
    SeatRuler(c, rulerC, CTQID{kCharacterKind, 7});
    rulerC.SetReligion(2);
    Capital(c, 4, {50, 0});
    ai_.SetBordersOn(7, true);
    ruler_.SetTrait(18, true); // wise: no random part in the weakest score
    ai_.ChooseEnemies();
    EXPECT_EQ(ai_.GetWeakestEnemy(), &rulerB_);
    EXPECT_EQ(ai_.GetWorstEnemy(), &rulerC);
    c.SetCapitalId(0);
    ai_.ChooseEnemies();
    EXPECT_EQ(ai_.GetWorstEnemy(), &rulerB_) << "alone, the neighbour of one capital is the worst too";
    SetCountryAt(7, nullptr);
}

TEST_F(ComputerWarTest, ACatholicKingCrusadesFromTheRegionsTheCrusadeCallsAgainstCountriesOfTheTargetsRegion)
{
    // b lies 50 away and does not border the computer: only a crusade candidate is
    // weighed at all, and then it is the weakest enemy. The crusade's target is
    // province 10.
    ai_.SetTier(GetKingdomTier());
    ai_.SetBordersOn(3, false);
    b_.SetBordersOn(kComputer, false);
    Capital(b_, 3, {0, 5000});
    CreateCrusade();
    CTQIntEvent start;
    start.SetType(CTQEVT_START_CRUSADES);
    start.Set(CTQIntData::value, 10);
    GetCrusade()->HandleEvent(&start);
    struct Case {
        std::int32_t ours;   ///< the region of our capital
        std::int32_t target; ///< of the target province
        std::int32_t theirs; ///< of b's capital
        bool crusades;
    };
    // 7 italy, 8 middle_east, 4 eastern_europe, 15 scandinavia, 6 germany, 9
    // netherlands, 11 region_lake, 0 "-"; none above 16.
    const Case cases[] = {
        {7, 8, 8, true},    {7, 4, 4, false},  {15, 6, 6, true},  {9, 4, 4, true},
        {15, 8, 8, false},  {6, 8, 8, true},   {6, 4, 4, true},   {0, 8, 8, false},
        {11, 11, 11, false}, {6, 8, 7, false},  {0, 4, 4, false},  {4, 0, 0, false},
        {17, 8, 8, false},
    };
    for (const Case& c : cases) {
        // The finer areas say the opposite: all three in area 6 ("germany" were it a
        // region, which crusades everywhere) where no crusade is called, in area 40
        // (no region, which never crusades) where one is.
        const std::int32_t area = c.crusades ? 40 : 6;
        Place(1, c.ours, area);
        Place(10, c.target, area);
        Place(3, c.theirs, area);
        ai_.ChooseEnemies();
        EXPECT_EQ(ai_.GetWeakestEnemy(), c.crusades ? &rulerB_ : nullptr) << c.ours << " " << c.target << " " << c.theirs;
    }
    // Only a Catholic king takes the cross.
    Place(1, 6, 40);
    Place(10, 8, 40);
    Place(3, 8, 40);
    ai_.SetTier(GetDuchyTier());
    ai_.ChooseEnemies();
    EXPECT_EQ(ai_.GetWeakestEnemy(), nullptr) << "a duke";
    ai_.SetTier(GetKingdomTier());
    ruler_.SetReligion(1);
    ai_.ChooseEnemies();
    EXPECT_EQ(ai_.GetWeakestEnemy(), nullptr) << "an orthodox king";
    DeleteCrusade();
}

TEST_F(ComputerWarTest, AFarComputerCountryIsWeighedAsTheCrusadesCandidateWhereverItsCapitalMoves)
{
    // c, a computer country 5000 away beyond the border, is an enemy only as a
    // candidate of the crusade against province 10 in the middle east (8), called from
    // italy (7): while its capital lies in the target's region, the middle east or, the
    // target moved, the south (16). b is left out of the
    // table, so that c stands alone.
    SetCountryAt(3, nullptr);
    CTQAI c;
    c.SetId(CTQID{CTQCountry::kIdKind, 7});
    CCharacter rulerC;
    SeatRuler(c, rulerC, CTQID{kCharacterKind, 7});
    rulerC.SetReligion(kReligionMuslim);
    ai_.SetTier(GetKingdomTier());
    CreateCrusade();
    CTQIntEvent start;
    start.SetType(CTQEVT_START_CRUSADES);
    start.Set(CTQIntData::value, 10);
    GetCrusade()->HandleEvent(&start);
    Place(1, 7, 40);
    Place(10, 8, 40);
    Place(3, 8, 40);
    Place(4, 16, 40);
    GetProvince(3)->SetCentrePoint({0, 5000});
    GetProvince(4)->SetCentrePoint({0, 5000});
    struct Step {
        const char* what;
        std::int32_t capital; ///< c's: 3 in the target's region, 4 in another
        bool candidate;
    };
    const Step steps[] = {
        {"in the target's region", 3, true},
        {"moved out of it", 4, false},
        {"moved back", 3, true},
        {"the target's province moved to c's other capital's region", 4, true},
    };
    for (const Step& step : steps) {
        if (step.capital == 4 && step.candidate) {
            Place(10, 16, 40);
        }
        c.SetCapitalId(step.capital);
        ai_.ChooseEnemies();
        EXPECT_EQ(ai_.GetWeakestEnemy(), step.candidate ? &rulerC : nullptr) << step.what;
    }
    DeleteCrusade();
    SetCountryAt(7, nullptr);
    SetCountryAt(3, &b_);
}

TEST_F(ComputerWarTest, AVassalBeyondTheBorderIsAnEnemyOnlyWithItsCapitalInOurRegionOrAsANotoriousPlayer)
{
    // A Moslem vassal of ours, its capital 10 away and no border between us: as one of
    // our realm it is never the weakest enemy, but it may be the worst while its capital
    // lies in our region (5), or while it is a country no computer plays whose badboy
    // reaches our limit (25). Computer country c (7) and player country d (8) take the
    // table in turn; b is left out of it.
    SetCountryAt(3, nullptr);
    CTQAI c;
    c.SetId(CTQID{CTQCountry::kIdKind, 7});
    KillRecordingCountry d{8};
    CCharacter rulerC;
    CCharacter rulerD;
    SeatRuler(c, rulerC, CTQID{kCharacterKind, 7});
    SeatRuler(d, rulerD, CTQID{kCharacterKind, 8});
    for (CCharacter* vassal : {&rulerC, &rulerD}) {
        vassal->SetReligion(kReligionMuslim);
        titles_.MakeVassal(*vassal, &ruler_);
    }
    GetProvince(4)->SetCentrePoint({10, 0});
    c.SetCapitalId(4);
    d.SetCapitalId(4);
    struct Case {
        const char* what;
        bool computer;
        std::int32_t region; ///< of the vassal's capital
        float badboy;
        bool worst;
    };
    const Case cases[] = {
        {"a computer's capital in our region", true, 5, 0.0F, true},
        {"a computer's capital elsewhere", true, 6, 0.0F, false},
        {"a notorious computer elsewhere", true, 6, 50.0F, false},
        {"a notorious player elsewhere", false, 6, 25.0F, true},
        {"a player short of the limit elsewhere", false, 6, 24.9F, false},
        {"a player's capital in our region", false, 5, 0.0F, true},
    };
    for (const Case& k : cases) {
        SetCountryAt(7, k.computer ? &c : nullptr);
        SetCountryAt(8, k.computer ? nullptr : &d);
        CTQCountry& vassal = k.computer ? static_cast<CTQCountry&>(c) : d;
        vassal.SetBadboy(k.badboy);
        Place(4, k.region, 40);
        ai_.ChooseEnemies();
        const CCharacter* ruler = k.computer ? &rulerC : &rulerD;
        EXPECT_EQ(ai_.GetWorstEnemy(), k.worst ? ruler : nullptr) << k.what;
        EXPECT_EQ(ai_.GetWeakestEnemy(), nullptr) << k.what;
    }
    for (CCharacter* vassal : {&rulerC, &rulerD}) {
        titles_.MakeVassal(*vassal, nullptr);
    }
    SetCountryAt(7, nullptr);
    SetCountryAt(8, nullptr);
    SetCountryAt(3, &b_);
}

TEST_F(ComputerWarTest, ACapitalInOurRegionWeighsTenfoldAsEnemyAndOneInOurAreaFivefoldAsWeakest)
{
    // Two bordering Moslem neighbours half a step away: b (3) and c (7), both weighed
    // alike but for where their capitals lie and for their realms' levies. Our capital
    // lies in region 5 and area 40. A wise ruler draws nothing into the weakest score.
    KillRecordingCountry c{7};
    CCharacter rulerC;
    SeatRuler(c, rulerC, CTQID{kCharacterKind, 7});
    rulerC.SetReligion(2);
    Capital(c, 4, {50, 0});
    ai_.SetBordersOn(7, true);
    ruler_.SetTrait(18, true);
    struct Case {
        const char* name;
        std::int32_t bRegion, bArea, cRegion, cArea;
        float bLevy, cLevy; ///< of their realms
        CCharacter* worst;
        CCharacter* weakest;
    };
    // Ties keep b, the earlier. In the second case c, half as strong, weighs twice
    // what b weighs as the weakest before b's fivefold.
    const Case cases[] = {
        {"c of our region, b of our area", 6, 40, 5, 41, 1.0F, 1.0F, &rulerC, &rulerC},
        {"b of our area, c of neither", 6, 40, 6, 41, 2.0F, 1.0F, &rulerB_, &rulerB_},
        {"c of our region, b of neither", 6, 41, 5, 41, 1.0F, 1.0F, &rulerC, &rulerC},
    };
    for (const Case& k : cases) {
        Place(2, k.bRegion, k.bArea);
        Place(4, k.cRegion, k.cArea);
        b_.SetRealmLevyTotal(k.bLevy);
        c.SetRealmLevyTotal(k.cLevy);
        ai_.ChooseEnemies();
        EXPECT_EQ(ai_.GetWorstEnemy(), k.worst) << k.name;
        EXPECT_EQ(ai_.GetWeakestEnemy(), k.weakest) << k.name;
    }
    SetCountryAt(7, nullptr);
}

TEST_F(ComputerWarTest, TheWorstEnemyWeighsAHeathenTwentyTimesAFellowBelieverAndAClaimantFiveTimes)
{
    // b (3) and c (7) border us half a step away; our realm's levy is 1, so each one's
    // strength against us is its own levy. The score is that strength over the affinity
    // (0.2 of one faith, else 0.01) and the distance twice, five times for a claimant.
    KillRecordingCountry c{7};
    CCharacter rulerC;
    SeatRuler(c, rulerC, CTQID{kCharacterKind, 7});
    Capital(c, 4, {50, 0});
    ai_.SetBordersOn(7, true);
    CClaim claim(titles_.Ensure(ruler_).GetIndex(), rulerC.GetId());
    claim.AssignNewId();
    struct Case {
        const char* name;
        int bFaith, cFaith;
        float bLevy, cLevy;
        bool cClaims;
        CCharacter* worst;
    };
    const Case cases[] = {
        {"a believer of 50 against a heathen of 1", 0, 2, 50.0F, 1.0F, false, &rulerB_},
        {"a believer of 10 against a heathen of 1", 0, 2, 10.0F, 1.0F, false, &rulerC},
        {"two heathens, the second a claimant", 2, 2, 1.0F, 1.0F, true, &rulerC},
        {"two heathens, the first four times as strong, the second a claimant", 2, 2, 4.0F, 1.0F, true, &rulerC},
        {"two heathens, the first six times as strong, the second a claimant", 2, 2, 6.0F, 1.0F, true, &rulerB_},
    };
    for (const Case& k : cases) {
        rulerB_.SetReligion(k.bFaith);
        rulerC.SetReligion(k.cFaith);
        b_.SetLevyTotal(k.bLevy);
        c.SetLevyTotal(k.cLevy);
        rulerC.GetClaims().RemoveAll();
        if (k.cClaims) {
            rulerC.GetClaims().AddTail(claim.GetId());
        }
        ai_.ChooseEnemies();
        EXPECT_EQ(ai_.GetWorstEnemy(), k.worst) << k.name;
    }
    // Both far away: the choice of the day before goes too.
    Capital(b_, 2, {0, 5000});
    Capital(c, 4, {0, 5000});
    ai_.ChooseEnemies();
    EXPECT_EQ(ai_.GetWorstEnemy(), nullptr);
    EXPECT_EQ(ai_.GetWeakestEnemy(), nullptr);
    rulerC.GetClaims().RemoveAll();
    SetCountryAt(7, nullptr);
}

TEST_F(ComputerWarTest, TheWeakestEnemyWeighsFaithClaimsAndTrucesAgainstTheStrengthOfTheRealms)
{
    // b (3), of our faith, and c (7) border us half a step away; a wise ruler draws
    // nothing, so each weighs 1 / its realm's levy times its factors. c's factor against
    // b's: 2 for a heathen, 100 for a zealot's, 1000 for a crusader's, 1 for a
    // sceptic's; 5 for our claim on c; a thousandth under a truce with c.
    KillRecordingCountry c{7};
    CCharacter rulerC;
    SeatRuler(c, rulerC, CTQID{kCharacterKind, 7});
    Capital(c, 4, {50, 0});
    ai_.SetBordersOn(7, true);
    CClaim claim(titles_.Ensure(rulerC).GetIndex(), ruler_.GetId());
    claim.AssignNewId();
    rulerB_.SetReligion(0);
    struct Case {
        const char* name;
        int trait; ///< besides wise; -1 for none
        bool heathen, claimed, truce;
        float bLevy, cLevy;
        CCharacter* weakest;
    };
    const Case cases[] = {
        {"a heathen below twice the levy", -1, true, false, false, 1.0F, 1.8F, &rulerC},
        {"a heathen above twice", -1, true, false, false, 1.0F, 2.2F, &rulerB_},
        {"for a zealot below 100 times", 16, true, false, false, 1.0F, 90.0F, &rulerC},
        {"for a zealot above", 16, true, false, false, 1.0F, 110.0F, &rulerB_},
        {"for a crusader below 1000 times", 71, true, false, false, 1.0F, 900.0F, &rulerC},
        {"for a crusader above", 71, true, false, false, 1.0F, 1100.0F, &rulerB_},
        {"for a sceptic below the levy", 17, true, false, false, 2.0F, 1.8F, &rulerC},
        {"for a sceptic above", 17, true, false, false, 2.0F, 2.2F, &rulerB_},
        {"claimed, below five times", -1, false, true, false, 1.0F, 4.5F, &rulerC},
        {"claimed, above", -1, false, true, false, 1.0F, 5.5F, &rulerB_},
        {"under a truce, b of 900", -1, false, false, true, 900.0F, 1.0F, &rulerB_},
        {"under a truce, b of 1100", -1, false, false, true, 1100.0F, 1.0F, &rulerC},
    };
    for (const Case& k : cases) {
        for (int trait = 0; trait < 72; ++trait) {
            ruler_.SetTrait(trait, trait == 18 || trait == k.trait);
        }
        rulerC.SetReligion(k.heathen ? 2 : 0);
        ruler_.GetClaims().RemoveAll();
        if (k.claimed) {
            ruler_.GetClaims().AddTail(claim.GetId());
        }
        ai_.ClearTruceAndAllianceMarks();
        if (k.truce) {
            ai_.SetTruceWith(7);
        }
        b_.SetRealmLevyTotal(k.bLevy);
        c.SetRealmLevyTotal(k.cLevy);
        ai_.ChooseEnemies();
        EXPECT_EQ(ai_.GetWeakestEnemy(), k.weakest) << k.name;
    }
    ruler_.GetClaims().RemoveAll();
    SetCountryAt(7, nullptr);
}

TEST_F(ComputerWarTest, TheWeakestEnemyIsNeverOfTheSameRealmThoughTheWorstMayBe)
{
    titles_.MakeVassal(rulerB_, &ruler_);
    ai_.ChooseEnemies();
    EXPECT_EQ(ai_.GetWeakestEnemy(), nullptr);
    EXPECT_EQ(ai_.GetWorstEnemy(), &rulerB_) << "of another faith, so not skipped";
}

TEST_F(ComputerWarTest, UnderTheLawAgainstPrivateWarsTheLiegeFallsOnTheLessLoyalVassal)
{
    KillRecordingCountry v1{5};
    KillRecordingCountry v2{6};
    CCharacter ruler1;
    CCharacter ruler2;
    SeatRuler(v1, ruler1, CTQID{kCharacterKind, 5});
    SeatRuler(v2, ruler2, CTQID{kCharacterKind, 6});
    titles_.MakeVassal(ruler1, &ruler_);
    titles_.MakeVassal(ruler2, &ruler_);
    ai_.RebuildVassals();
    v1.SetAtWar(true);
    v2.SetAtWar(true);
    ruler1.SetLoyalty(0.6F);
    ruler2.SetLoyalty(0.9F);
    ListedWar(wars_, 1, &ruler2, &ruler1);
    CLawTuple laws;
    laws.SetLaw(7);
    ai_.SetLaws(laws);
    auto started = GetAIStats().warsStarted;
    ++started[CAIStats::kForVassals];
    ai_.DefendVassals();
    EXPECT_TRUE(ai_.IsVassalAtWar());
    EXPECT_EQ(WarRequests(), (std::vector<WarRequest>{{kComputer, 5, true, false}}));
    EXPECT_EQ(GetAIStats().warsStarted, started) << "counted as a war for a vassal alone";

    WarRequests().clear();
    ai_.SetTruceWith(5);
    ai_.DefendVassals();
    EXPECT_TRUE(WarRequests().empty()) << "a truce holds with the less loyal";

    // Without the law a vassal of no ill repute is never fallen on.
    ai_.ClearTruceAndAllianceMarks();
    ai_.SetLaws(CLawTuple());
    SeedNextDraw(100, 0);
    ai_.DefendVassals();
    EXPECT_TRUE(WarRequests().empty());
    SetCountryAt(5, nullptr);
    SetCountryAt(6, nullptr);
}

TEST_F(ComputerWarTest, AVassalAtWarWithAnOutsiderIsDefendedWhenTheOutsiderIsWeakerThanUsAndStrongerThanHim)
{
    // v (5) is our vassal at war; o (7), an outsider at peace with us, fights it. Our
    // levy is 10; o's realm counts against it (below 10: weaker than we are).
    KillRecordingCountry v{5};
    KillRecordingCountry o{7};
    CCharacter rulerV;
    CCharacter rulerO;
    SeatRuler(v, rulerV, CTQID{kCharacterKind, 5});
    SeatRuler(o, rulerO, CTQID{kCharacterKind, 7});
    titles_.MakeVassal(rulerV, &ruler_);
    ai_.RebuildVassals();
    v.SetAtWar(true);
    ai_.SetLevyTotal(10.0F);
    struct Case {
        const char* name;
        bool vassalAttacks;
        float vLevy, oLevy; ///< the levies of their own realms
        float oRealm;       ///< of o's whole realm
        bool truce;
        std::vector<WarRequest> wars;
        bool fightingO = false; ///< we are at war with o already
    };
    const std::vector<WarRequest> onO = {{kComputer, 7, true, false}};
    const Case cases[] = {
        // The vassal attacks: we stand by it against a defender stronger than it.
        {"attacking a stronger one", true, 10.0F, 11.0F, 9.0F, false, onO},
        {"attacking one as strong", true, 10.0F, 10.0F, 9.0F, false, {}},
        {"attacking a weaker one", true, 11.0F, 10.0F, 9.0F, false, {}},
        {"attacking one as strong as we are", true, 10.0F, 11.0F, 10.0F, false, {}},
        // The vassal defends: against an attacker stronger than it.
        {"attacked by a stronger one", false, 10.0F, 11.0F, 9.0F, false, onO},
        {"attacked by one as strong", false, 10.0F, 10.0F, 9.0F, false, {}},
        {"attacked by a weaker one", false, 11.0F, 10.0F, 9.0F, false, {}},
        {"attacked by one as strong as we are", false, 10.0F, 11.0F, 10.0F, false, {}},
        {"a truce with the stronger one", true, 10.0F, 11.0F, 9.0F, true, {}},
        {"at war with the stronger one already", true, 10.0F, 11.0F, 9.0F, false, {}, true},
    };
    for (const Case& c : cases) {
        DeleteWars(wars_);
        if (c.vassalAttacks) {
            ListedWar(wars_, 1, &rulerV, &rulerO);
        } else {
            ListedWar(wars_, 1, &rulerO, &rulerV);
        }
        v.SetLevyTotal(c.vLevy);
        o.SetLevyTotal(c.oLevy);
        o.SetRealmLevyTotal(c.oRealm);
        ai_.ClearTruceAndAllianceMarks();
        if (c.truce) {
            ai_.SetTruceWith(7);
        }
        ai_.SetAtWarWith(7, c.fightingO);
        WarRequests().clear();
        ai_.DefendVassals();
        EXPECT_EQ(WarRequests(), c.wars) << c.name;
        EXPECT_TRUE(ai_.IsVassalAtWar()) << c.name;
    }
    v.SetAtWar(false);
    ai_.DefendVassals();
    EXPECT_FALSE(ai_.IsVassalAtWar()) << "its war over";
    SetCountryAt(5, nullptr);
    SetCountryAt(7, nullptr);
}

TEST_F(ComputerWarTest, AtWarWithInfidelsWeFallOnTheNearestOfTheirVassalsWeDoNotFightYet)
{
    // We fight the Moslems b (3) and e (1400). b's vassals: w (6) 20 away and v (8) 30
    // away; e's: x (5) 20 away. Of w and x, as near, the vassal of the liege first in
    // slot order is taken, though x's own slot comes first.
    KillRecordingCountry e{1400};
    KillRecordingCountry w{6};
    KillRecordingCountry v{8};
    KillRecordingCountry x{5};
    CCharacter rulerE;
    CCharacter rulerW;
    CCharacter rulerV;
    CCharacter rulerX;
    SeatRuler(e, rulerE, CTQID{kCharacterKind, 1400});
    rulerE.SetReligion(rulerB_.GetReligion());
    const struct {
        KillRecordingCountry* country;
        CCharacter* ruler;
        CCharacter* liege;
        std::int32_t province;
        std::int32_t distance;
    } vassals[] = {{&w, &rulerW, &rulerB_, 6, 20}, {&v, &rulerV, &rulerB_, 8, 30}, {&x, &rulerX, &rulerE, 5, 20}};
    for (const auto& vassal : vassals) {
        SeatRuler(*vassal.country, *vassal.ruler, CTQID{kCharacterKind, vassal.country->GetId().number});
        titles_.MakeVassal(*vassal.ruler, vassal.liege);
        GetProvince(vassal.province)->SetCentrePoint({0, vassal.distance});
        vassal.country->SetCapitalId(vassal.province);
    }
    b_.RebuildVassals();
    e.RebuildVassals();
    Army(ai_, 1, {1000.0F});
    struct Case {
        const char* what;
        bool fightB;
        bool fightW;
        bool truceW;
        bool eOfOurFaith;
        std::int32_t wars; ///< of our ruler
        std::vector<WarRequest> expected;
        bool vassalOfB = false; ///< our ruler b's vassal
        bool army = true;       ///< we have an army
    };
    const auto on = [](std::int32_t target) { return std::vector<WarRequest>{{kComputer, target, false, false}}; };
    const Case cases[] = {
        {"the nearest, the first liege's", true, false, false, false, 0, on(6)},
        {"w fought already", true, true, false, false, 0, on(5)},
        {"w in truce with us", true, false, true, false, 2, on(5)},
        {"w in truce, e of our faith", true, false, true, true, 0, on(8)},
        {"b not fought", false, false, false, false, 0, on(5)},
        {"three wars of ours", true, false, false, false, 3, {}},
        {"no infidel fought", false, false, false, true, 0, {}},
        {"a vassal ourselves", true, false, false, false, 0, {}, true},
        {"no army of ours", true, false, false, false, 0, {}, false, false},
    };
    CTQUnit* army = ai_.GetUnits().GetHead()->data;
    for (const Case& c : cases) {
        ai_.SetAtWarWith(3, c.fightB);
        ai_.SetAtWarWith(6, c.fightW);
        ai_.SetAtWarWith(1400, true);
        w.ClearTruceAndAllianceMarks();
        if (c.truceW) {
            w.SetTruceWith(kComputer);
        }
        rulerE.SetReligion(c.eOfOurFaith ? ruler_.GetReligion() : rulerB_.GetReligion());
        DeleteWars(wars_);
        for (std::int32_t n = 1; n <= c.wars; ++n) {
            ListedWar(wars_, n, &ruler_, &rulerB_);
        }
        titles_.MakeVassal(ruler_, c.vassalOfB ? &rulerB_ : nullptr);
        ai_.GetUnits().RemoveAll();
        if (c.army) {
            ai_.GetUnits().AddTail(army);
        }
        WarRequests().clear();
        ai_.AttackInfidelVassals();
        EXPECT_EQ(WarRequests(), c.expected) << c.what;
    }
    ai_.GetUnits().RemoveAll();
    ai_.GetUnits().AddTail(army);
    for (const auto& vassal : vassals) {
        titles_.MakeVassal(*vassal.ruler, nullptr);
        SetCountryAt(vassal.country->GetId().number, nullptr);
    }
    SetCountryAt(1400, nullptr);
}

TEST_F(ComputerWarTest, AVassalOfVeryLowLoyaltyRisesAgainstHisLiegeByTheChanceOfHisIntrigue)
{
    // Our ruler, of intrigue 10, is a vassal of a's ruler (country 2).
    ruler_.SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 10.0F, 0.0F, 0.0F, 0.0F));
    struct Case {
        const char* name;
        bool vassal;
        float loyalty;
        bool atWar;
        int draw;
        bool rises;
    };
    const Case cases[] = {
        {"a draw below his intrigue", true, 0.09F, false, 9, true},
        {"a draw at his intrigue", true, 0.09F, false, 10, false},
        {"loyalty 0.1", true, 0.1F, false, 0, false},
        {"at war", true, 0.0F, true, 0, false},
        {"no liege", false, 0.0F, false, 0, false},
    };
    for (const Case& c : cases) {
        titles_.MakeVassal(ruler_, c.vassal ? &rulerA_ : nullptr);
        ruler_.SetLoyalty(c.loyalty);
        ai_.SetAtWar(c.atWar);
        WarRequests().clear();
        SeedNextDraw(100, c.draw);
        auto started = GetAIStats().warsStarted;
        started[CAIStats::kRebellion] += c.rises ? 1 : 0;
        ai_.DecideRebellion();
        const std::vector<WarRequest> expected =
            c.rises ? std::vector<WarRequest>{{kComputer, 2, false, false}} : std::vector<WarRequest>{};
        EXPECT_EQ(WarRequests(), expected) << c.name;
        EXPECT_EQ(GetAIStats().warsStarted, started) << c.name << ": counted as a rebellion alone";
    }
    titles_.MakeVassal(ruler_, nullptr);
}

TEST_F(ComputerWarTest, AStaleWarIsOfferedADrawOnlyAfterThreeYears)
{
    // At war with b, nobody fights: the war is stale from its start.
    CWar* war = ListedWar(wars_, 1, &ruler_, &rulerB_);
    ai_.SetAtWar(true);
    ai_.SetAtWarWith(3, true);
    rulerB_.SetReligion(0);
    for (const int age : {1080, 1081}) {
        CDate start = GetCurrentDate();
        start.AddDays(-age);
        war->SetStartDate(start);
        ai_.DecidePeace();
        bool offered = false;
        for (const auto& event : TakeQueued()) {
            offered = offered || event->GetType() == CTQEVT_REQUEST_SUE_FOR_PEACE;
        }
        EXPECT_EQ(offered, age == 1081) << age;
    }
}

TEST_F(ComputerWarTest, AWarIsSettledByItsScoreAgainstTheTotalVictoryElseByTheWeakClaimingAMinorVictoryOrAdmittingLoss)
{
    // At war with b (of one faith, so either may sue), neither claiming anything of the
    // other, our ruler with 10000 gold: a total victory is worth b's gold, 500 a point
    // (10000: 20 points, more than any score here), and a minor one 0. One battle scores
    // 1 for its winner. The balanced terms ask the score +10 (minor victory) or -10
    // (admitting loss) in gold: the winner's 11 points are 5500 gold paid by b, the
    // loser's -11 5500 paid to b; a total victory asks all b's gold.
    ai_.SetAtWar(true);
    ai_.SetAtWarWith(3, true);
    b_.SetAtWarWith(kComputer, true);
    rulerB_.SetReligion(0);
    ruler_.AddScore(CSimpleScore(10000.0F, 0.0F, 0.0F));
    static float strengths[2] = {};
    SetAvailableStrengthQuery([](std::int32_t slot) {
        return slot == kComputer ? strengths[0] : slot == 3 ? strengths[1] : 0.0F;
    });
    enum Battle { kNone, kWon, kLost, kEven };
    struct Case {
        const char* name;
        Battle battle;
        float ours;
        float theirs;
        std::optional<float> gold; ///< of the terms sent; none when nothing is sent
        float theirGold = 10000.0F;
        int age = 100; ///< days since the war began
        bool heathen = false; ///< b's ruler a Moslem: our ruler, of no piety, may not sue him
    };
    const Case cases[] = {
        {"won, below 500, the enemy weaker: a minor victory", kWon, 499.0F, 100.0F, 5500.0F},
        {"won at exactly 500: nothing", kWon, 500.0F, 100.0F, std::nullopt},
        {"won, the enemy as strong: nothing", kWon, 499.0F, 499.0F, std::nullopt},
        // The minor victory's case holds, so the loss is not weighed however weak we are.
        {"won, below 200 against more than 7500: nothing", kWon, 150.0F, 8000.0F, std::nullopt},
        {"lost, below 200 against more than 7500: admitting loss", kLost, 199.0F, 7501.0F, -5500.0F},
        {"lost at exactly 200: nothing", kLost, 200.0F, 8000.0F, std::nullopt},
        {"lost against exactly 7500: nothing", kLost, 150.0F, 7500.0F, std::nullopt},
        {"lost at 500 against more than 7500: nothing", kLost, 500.0F, 8000.0F, std::nullopt},
        // Score 0, not above the minor victory's 0, but no war under way is settled.
        {"no battle, below 200 against more than 7500: nothing", kNone, 150.0F, 8000.0F, std::nullopt},
        // A battle won and one lost: a score of 0, no more than the minor victory's 0.
        {"even, below 200 against more than 7500: admitting loss", kEven, 150.0F, 8000.0F, -5000.0F},
        {"won, 30 days old: nothing", kWon, 499.0F, 100.0F, std::nullopt, 10000.0F, 30},
        {"won, 31 days old: a minor victory", kWon, 499.0F, 100.0F, 5500.0F, 10000.0F, 31},
        // At 500 no minor victory is asked: only the total victory's case can send.
        {"won, a total victory worth 0.5: claimed", kWon, 500.0F, 100.0F, 250.0F, 250.0F},
        {"won, a total victory worth the score: nothing", kWon, 500.0F, 100.0F, std::nullopt, 500.0F},
        {"won, a total victory worth 0.1: nothing", kWon, 500.0F, 100.0F, std::nullopt, 50.0F},
        {"won against a heathen, a total victory worth 0.5: nothing", kWon, 500.0F, 100.0F, std::nullopt, 250.0F,
         100, true},
        {"won against a heathen, below 500, the enemy weaker: nothing", kWon, 499.0F, 100.0F, std::nullopt,
         10000.0F, 100, true},
        {"lost against a heathen, below 200 against more than 7500: nothing", kLost, 199.0F, 7501.0F,
         std::nullopt, 10000.0F, 100, true},
    };
    for (const Case& c : cases) {
        DeleteWars(wars_);
        CWar* war = ListedWar(wars_, 1, &ruler_, &rulerB_);
        CDate start = GetCurrentDate();
        start.AddDays(-c.age);
        war->SetStartDate(start);
        rulerB_.AddScore(CSimpleScore(c.theirGold - rulerB_.GetScore().GetGold(), 0.0F, 0.0F));
        for (const bool won : {true, false}) {
            if (c.battle == kEven || c.battle == (won ? kWon : kLost)) {
                CBattleResult battle;
                battle.end = GetCurrentDate();
                battle.attackerWon = won ? 1 : 0;
                AddBattle(*war, battle);
            }
        }
        strengths[0] = c.ours;
        strengths[1] = c.theirs;
        rulerB_.SetReligion(c.heathen ? 2 : 0);
        TakeQueued();
        ai_.DecidePeace();
        std::vector<CPeaceOffer> offers;
        for (const auto& event : TakeQueued()) {
            if (event->GetType() == CTQEVT_REQUEST_SUE_FOR_PEACE) {
                offers.push_back(CPeaceOffer::CPeaceOfferFromEvent(*event));
            }
        }
        EXPECT_EQ(offers.size(), c.gold ? 1U : 0U) << c.name;
        if (c.gold && offers.size() == 1U) {
            EXPECT_FLOAT_EQ(offers[0].GetMoney().GetGold(), *c.gold) << c.name;
        }
    }
    SetAvailableStrengthQuery(nullptr);
}

} // namespace
