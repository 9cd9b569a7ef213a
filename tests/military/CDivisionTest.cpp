/** @file CDivisionTest.cpp Tests of the division: its leader, troops, losses, morale, companies and the values its advances give it. */
#include "military/CDivision.h"

#include "MilitaryWorld.h"
#include "data/Keywords.h"
#include "events/DivisionEvents.h"
#include "events/EventTypes.h"
#include "events/ClockEvents.h"
#include "events/GenericEvents.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnit.h"
#include "realm/CAttributeTuple.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

// Follows a division from creation to destruction: the record it is made from, losses and morale,
// companies, the combat values its advances give, its leader and its link to the home province.
// Most cases stand on the MilitaryWorld fixture, which supplies countries, provinces and the event
// queue, and on two helpers that build a division from a create event and hand it a losses event.
// Order matters in two places: losses are first gathered as pending and leave the troops only when
// the event is handled, and advance values depend on both the division's advances and the advance
// table loaded at that moment.
TEST(CDivision, TheDivisionsBelowOneTroopAreCounted)
{
    // The count is shared by all divisions of the process, so the checks compare with its value at
    // the start and not with zero.
    const std::uint32_t before = CDivision::CountBelowOneTroop();
    auto first = std::make_unique<CDivision>();
    auto second = std::make_unique<CDivision>(CTQID{});
    EXPECT_EQ(CDivision::CountBelowOneTroop(), before + 2) << "new divisions have no troops";

    // The total counts each type's troops truncated: 0.6 of three types is no troop.
    const struct {
        float troops; ///< of each of the first three types
        std::uint32_t below; ///< of the two divisions, the first set to these troops
    } steps[] = {
        {100.0F, 1}, {0.34F, 2}, {1.0F, 1}, {0.99F, 2}, {0.0F, 2}, {-3.0F, 2}, {NAN, 2}, {5.0F, 1}, {0.6F, 2},
    };
    // Each step works on the same division, and several in a row leave it below one troop, such as
    // 0.99, 0, -3 and NAN. The count must move only when the division crosses the limit, or it
    // would drift upwards here.
    for (const auto& step : steps) {
        first->SetTroops(CMilitaryComposition::CMilitaryCompositionOf(step.troops, step.troops, step.troops, 0, 0, 0, 0));
        EXPECT_EQ(CDivision::CountBelowOneTroop(), before + step.below) << step.troops;
        EXPECT_EQ(first->IsBelowOneTroop(), step.below == 2) << step.troops;
    }

    second->SetTroops(CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 0, 0, 0, 10.0F));
    second.reset();
    // The first division, still at 0.6 of three types, is the one that remains counted. Destroying
    // the second must not lower the count, because its 10 militia had already taken it out.
    EXPECT_EQ(CDivision::CountBelowOneTroop(), before + 1) << "a full division goes uncounted";
    first.reset();
    EXPECT_EQ(CDivision::CountBelowOneTroop(), before);
}

class DivisionTest : public MilitaryWorld {
protected:
    /// A division created from a record: the troops, led by the character, raised in
    /// the home province.
    std::unique_ptr<CDivision> Created(const CMilitaryComposition& troops, const CCharacter* leader,
                                       std::int32_t home = 0)
    {
        using D = CTQDivisionEventData;
        CTQDivisionEvent record;
        record.SetType(CTQEVT_CREATE_DIVISION);
        record.Set(D::division, CTQID{4712, 50});
        // These general fields have a fixed meaning in a create event: value is the home province,
        // second the leader's id and value1 the culture.
        record.Set(D::value, static_cast<std::uint32_t>(home));
        record.Set(D::second, leader != nullptr ? leader->GetId() : kNullId);
        record.Set(D::value1, 12);
        record.Set(D::troops, troops.GetValues());
        // Advance 3 and the last word whole: only its bits of advances 128..149 count.
        record.Set(D::advances, {1U << 3, 0, 0, 0, 0xFFFFFFFFU});
        // flag1 is the siege train, flag2 the winter equipment and flag3 the mercenary mark;
        // value2 comes back as the levy word. Only flag2 is 0, so mixing it up with either of the
        // others would show.
        record.Set(D::flag1, 1);
        record.Set(D::flag2, 0);
        record.Set(D::flag3, 1);
        record.Set(D::value2, 7);
        auto division = std::make_unique<CDivision>(CTQID{4712, 50});
        division->SetCountry(&a_);
        division->InitFromRecord(record);
        return division;
    }

    /// The losses event that every machine applies.
    static int ApplyLosses(CDivision& division, const CMilitaryComposition& losses, float morale)
    {
        // The event goes straight to the division without passing the queue, so the losses apply
        // at once. value3 is in morale points, not a share of full morale: the division turns
        // points into a share by its morale capacity.
        CTQDivisionLossesEvent event;
        event.SetType(CTQEVT_DIVISION_LOSSES);
        event.Set(CTQDivisionLossesEventData::losses, losses.GetValues());
        event.Set(CTQDivisionLossesEventData::value3, morale);
        return division.HandleEvent(&event);
    }
};

TEST_F(DivisionTest, CreationTakesTheRecordFillsTheMoraleAndGivesTheLeaderCommand)
{
    CCharacter general;
    general.SetId(CTQID{kCharacterKind, 40});
    general.SetCountry(&a_);
    general.SetBaseAttributes(CAttributeTuple(5.0F, 0, 0, 0, 0, 0)); // doubled: martial factor 1.0
    // Militia: morale 2 each, counted whole; archers: morale 2; heavy cavalry: none.
    const std::unique_ptr<CDivision> division =
        Created(CMilitaryComposition::CMilitaryCompositionOf(30, 0, 0, 10.5F, 0, 0, 100.9F), &general, 6);
    // Fractions are dropped before multiplying: 10 archers x 2 + 100 militia x 2 = 220, and the 30
    // heavy cavalry add nothing. With 10.5 and 100.9 it would be 222.8.
    EXPECT_FLOAT_EQ(division->GetMoraleCapacity(), 220.0F);
    EXPECT_FLOAT_EQ(division->GetMorale(), 1.0F);
    EXPECT_EQ(general.GetCommandedUnit(), division.get());
    EXPECT_EQ(division->GetLeaderId(), general.GetId());
    EXPECT_EQ(division->GetTotalTroops(), 140);
    EXPECT_EQ(division->GetHome(), 6);
    EXPECT_EQ(division->GetCulture(), 12);
    EXPECT_TRUE(division->IsSiegeTrain());
    EXPECT_FALSE(division->HasWinterEquipment());
    EXPECT_TRUE(division->IsMercenary());
    EXPECT_EQ(division->GetLevyWord(), 7U);
    CAdvanceTuple advances;
    advances.AddAdvance(3);
    // Each word holds 32 advances, so the fifth starts at 128. Of its 32 set bits only the 22 for
    // advances 128 to 149 may survive.
    for (int advance = 128; advance < 150; ++advance) {
        advances.AddAdvance(advance);
    }
    EXPECT_EQ(division->GetAdvances(), advances);

    // The debug text names the leader, each type it holds as "%.0f" prints it (10.5 to
    // the even 10, 100.9 to 101), and the siege train.
    general.SetName("Odo");
    EXPECT_EQ(division->DebugDump(), "Odo\nKnights: 30\nBowmen: 10\nLevy: 101\nSiege train\n");
    // Weighted by upkeep: heavy cavalry 4; militia's 0.5 counts whole, as 0.
    EXPECT_FLOAT_EQ(division->GetWeightedSize(), 0.01F * 30 * 4);
}

TEST_F(DivisionTest, LossesTravelOnceFromTheHostAndLeaveWholeTroopsAndMoraleNeverBelowZero)
{
    CDivision division(CTQID{4712, 60});
    division.SetTroops(CMilitaryComposition::CMilitaryCompositionOf(100, 0, 0, 50.7F, 0, 0, 20));
    division.AddLosses(HEAVY_CAV, 30);
    division.AddLosses(HEAVY_CAV, 20);
    // The return value is the sum still pending, not the amount just added: 10, then 10 + 15 = 25.
    EXPECT_FLOAT_EQ(division.AddMoraleLoss(10.0F), 10.0F);
    EXPECT_FLOAT_EQ(division.AddMoraleLoss(15.0F), 25.0F);

    BecomeClient();
    division.PostLosses();
    EXPECT_TRUE(TakeQueued().empty());
    EXPECT_FLOAT_EQ(division.GetPendingLosses().GetValues()[HEAVY_CAV], 50.0F) << "a client keeps them";
    // Without the query this machine counts as the host again, and the losses kept through the
    // refused call above can now be posted.
    SetSessionConnectedQuery(nullptr);

    division.PostLosses();
    auto queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1U);
    CTQEvent& losses = *queued[0];
    EXPECT_EQ(losses.GetType(), 282U);
    EXPECT_EQ(losses.GetReceiver(), (CTQID{4712, 60}));
    EXPECT_TRUE(losses.GetSendToNet());
    EXPECT_FLOAT_EQ(CTQDivisionLossesEvent(losses).Get(CTQDivisionLossesEventData::losses)[HEAVY_CAV], 50.0F);
    EXPECT_FLOAT_EQ(CTQDivisionLossesEvent(losses).Get(CTQDivisionLossesEventData::value3), 25.0F);
    // Posting empties both pending sums, so the same losses cannot be sent twice. The troops are
    // still untouched here; they change only when the event is handled below.
    EXPECT_EQ(division.GetPendingLosses().GetTotal(), 0);
    EXPECT_FLOAT_EQ(division.GetPendingMoraleLoss(), 0.0F);

    // Applied: 100 - 50 = 50 knights; more archers lost than there are leaves none;
    // 20 - 0.5 militia rounds down to 19; 25 of 100 morale points cost a quarter.
    EXPECT_EQ(division.HandleEvent(&losses), 3);
    EXPECT_EQ(ApplyLosses(division, CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 80, 0, 0, 0.5F), 0.0F), 3);
    EXPECT_EQ(division.GetTroops().GetValues(),
              (std::array<float, kTroopTypeCount>{50, 0, 0, 0, 0, 0, 19}));
    EXPECT_FLOAT_EQ(division.GetMorale(), 0.75F);
    // On a capacity of 100 points this loss is 0.9, more than the 0.75 left; without the lower
    // limit morale would end at -0.15.
    ApplyLosses(division, CMilitaryComposition(), 90.0F);
    EXPECT_FLOAT_EQ(division.GetMorale(), 0.0F) << "never below zero";

    // A division without morale points loses all its morale on any losses.
    const std::unique_ptr<CDivision> empty = Created(CMilitaryComposition(), nullptr);
    EXPECT_LT(empty->GetMoraleCapacity(), 0.001F);
    // A share of the capacity would be 0 divided by 0 here. The result must be a plain zero, even
    // though creation had filled the morale to 1.
    ApplyLosses(*empty, CMilitaryComposition(), 0.0F);
    EXPECT_FLOAT_EQ(empty->GetMorale(), 0.0F);
}

TEST_F(DivisionTest, OnlyAReadyDivisionFightsButARoutedOneStillCounts)
{
    CDivision division;
    division.SetTroops(CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 100, 0, 0, 50));
    division.SetMorale(0.5F);
    // Attack: archers 2, militia 1.
    EXPECT_FLOAT_EQ(division.GetStrength(), 0.5F * (100 * 2 + 50 * 1));
    EXPECT_EQ(division.GetComposition().GetTotal(), 150);

    division.SetRouted();
    // GetComposition gives only troops that can fight now, so it is empty for a routed division,
    // while GetTotalTroops still counts its 150 men. A caller has to choose by which of the two it
    // means.
    EXPECT_EQ(division.GetComposition().GetTotal(), 0);
    EXPECT_FLOAT_EQ(division.GetStrength(), 0.0F);
    EXPECT_EQ(division.GetTotalTroops(), 150);
    std::vector<CCompany> companies;
    division.MakeCompanies(companies);
    EXPECT_TRUE(companies.empty());
    division.SetReady();
    EXPECT_EQ(division.GetComposition().GetTotal(), 150);

    EXPECT_TRUE(division.IsAbleToFight());
    // The division is ready and has all its troops, so morale this close to zero is enough by
    // itself to keep it from fighting.
    division.SetMorale(0.001F);
    EXPECT_FALSE(division.IsAbleToFight());
}

TEST_F(DivisionTest, CompaniesAreCutByTheCombatDataSize)
{
    // Sizes: heavy cavalry 100, light cavalry 0, archer cavalry -5, militia 7.9 (7).
    CDivision division;
    // Each type is cut into full companies and a remainder: 250 by 100 gives 100, 100 and 50,
    // while 15.5 militia count as 15 and give 7, 7 and 1. Types whose size is zero or below get no
    // company, since cutting by such a size would never use up the troops.
    division.SetTroops(CMilitaryComposition::CMilitaryCompositionOf(250, 30, 40, 0, 0, 0, 15.5F));
    std::vector<CCompany> companies;
    division.MakeCompanies(companies);
    const struct {
        std::int32_t type;
        std::int32_t count;
    } expected[] = {{HEAVY_CAV, 100}, {HEAVY_CAV, 100}, {HEAVY_CAV, 50}, {MILITIA, 7}, {MILITIA, 7}, {MILITIA, 1}};
    ASSERT_EQ(companies.size(), std::size(expected));
    for (std::size_t i = 0; i < companies.size(); ++i) {
        EXPECT_EQ(companies[i].type, expected[i].type) << i;
        EXPECT_EQ(companies[i].count, expected[i].count) << i;
        EXPECT_EQ(companies[i].GetDivision(), &division);
        EXPECT_TRUE(companies[i].IsActive());
    }
    // A company passes its losses on to its division's pending sums, under its own troop type:
    // company 0 is heavy cavalry, company 4 militia. From there they take the same way as losses
    // added to the division directly.
    companies[0].AddLosses(12);
    companies[4].AddMoraleLoss(2.5F);
    EXPECT_FLOAT_EQ(division.GetPendingLosses().GetValues()[HEAVY_CAV], 12.0F);
    EXPECT_FLOAT_EQ(division.GetPendingMoraleLoss(), 2.5F);
}

TEST_F(DivisionTest, MoraleRecoversMonthlyOutsideCombatUpToFull)
{
    CTQUnit& army = MakeUnit(&a_);
    CDivision& division = AddDivision(army, TroopsOf(MILITIA, 100));
    CTQLandCombat battle(*GetProvince(1), CTQID{4712, 90});
    // Standing gives 0.25 a month and marching 0.2; a path with a province in it is what makes the
    // army march. From 0.9 a marching month would reach 1.1 and is cut to 1.
    const struct {
        const char* what;
        float from;
        float to;
        void (*prepare)(CTQUnit&, CTQCombat&);
    } cases[] = {
        {"standing", 0.5F, 0.75F, [](CTQUnit&, CTQCombat&) {}},
        {"marching", 0.5F, 0.7F, [](CTQUnit& unit, CTQCombat&) { unit.GetPath().AddTail(2); }},
        {"marching, capped", 0.9F, 1.0F, [](CTQUnit& unit, CTQCombat&) { unit.GetPath().AddTail(2); }},
        {"fighting", 0.5F, 0.5F, [](CTQUnit& unit, CTQCombat& combat) { unit.EnterCombat(combat.GetId(), true); }},
    };
    for (const auto& c : cases) {
        // All cases share one army, so the battle and the path left by the case before must go
        // first, or a standing army would still count as marching.
        army.LeaveCombat(battle.GetId());
        army.GetPath().RemoveAll();
        c.prepare(army, battle);
        division.SetMorale(c.from);
        division.RecoverMorale();
        EXPECT_FLOAT_EQ(division.GetMorale(), c.to) << c.what;
    }
    CDivision alone;
    alone.SetMorale(0.5F);
    alone.RecoverMorale();
    EXPECT_FLOAT_EQ(alone.GetMorale(), 0.5F) << "outside an army";
}

TEST_F(DivisionTest, TheCountrysMonthGivesTheDefaultLeaderToDivisionsWhoseLeaderIsGone)
{
    CTQUnit& army = MakeUnit(&a_);
    CDivision& led = AddDivision(army, TroopsOf(MILITIA, 100));
    CDivision& orphaned = AddDivision(army, TroopsOf(MILITIA, 100));
    led.SetCommander(&rulerA_);
    {
        // The character ends with this block while the division keeps his id, which then leads to
        // nobody.
        CCharacter gone;
        gone.SetId(CTQID{kCharacterKind, 77});
        orphaned.SetCommander(&gone);
    }
    // The stale id must still be there before the month, or the later check would not show that
    // the month replaced it.
    ASSERT_EQ(orphaned.GetLeaderId(), (CTQID{kCharacterKind, 77}));
    // The month reaches divisions through the country's list of units, so the army has to be in it
    // while the event is handled.
    a_.GetUnits().AddTail(&army);
    CTQTimerEvent month;
    month.SetType(CTQEVT_TIMER_MONTH);
    a_.HandleEvent(&month);
    a_.GetUnits().RemoveAll();
    EXPECT_EQ(led.GetLeaderId(), rulerA_.GetId());
    EXPECT_EQ(orphaned.GetLeaderId(), (CTQID{10, -2})) << "the default character";
}

TEST_F(DivisionTest, TheBestAdvanceGivesWeaponsArmourShockMoraleAndSiege)
{
    folder_.Write("db/advances.txt",
                  "category = { id = 0 group = { id = 0\n"
                  "shortbow = { weapon = { attack = { archers = 3 } archers = { heavy_cav = 2.5 } }\n"
                  "  armor = { defence = { heavy_cav = 6 } }\n"
                  "  combat_multiplier = { shock = { archers = 2 } morale = { archers = 3 } } }\n"
                  "longbow = { weapon = { attack = { archers = 3 heavy_inf = 2 heavy_cav = 7 } }\n"
                  "  armor = { defence = { archers = 4 } } siege = 0.4 }\n"
                  "composite_longbow = { weapon = { attack = { archers = 4.5 } }\n"
                  "  armor = { defence = { archers = 4 heavy_cav = 0.5 } }\n"
                  "  combat_multiplier = { shock = { archers = 1.5 } } siege = 2 }\n"
                  "} }\n");
    LoadAdvances();
    const int shortbow = GetAdvanceIndex(kw_shortbow);
    const int longbow = GetAdvanceIndex(kw_longbow);
    const int composite = GetAdvanceIndex(kw_composite_longbow);

    CCharacter leader;
    leader.SetId(CTQID{kCharacterKind, 41});
    leader.SetBaseAttributes(CAttributeTuple(5.0F, 0, 0, 0, 0, 0));
    // The factor is 0.5 x 2^(martial / 10): martial 0 gives 0.5, 5 gives about 0.71, 10 gives 1
    // and 20 gives 2. Shock uses the leader's plain martial and morale the doubled one.
    const float martial = 0.5F * std::pow(2.0F, 0.5F); // martial 5 undoubled
    // Base values: attack archers 2, defence archers 1 and heavy cavalry 5, morale
    // archers 2, shock archers 3; doubled martial 10 gives the morale factor 1.0.
    const struct {
        const char* held;
        std::vector<int> advances;
        float attack;
        float cavalryAttack;
        const char* weapon;
        // The modifier belongs to the one weapon chosen for the type. The short bow's 2.5 counts
        // as 2 while it is the best, but is gone once the horn bow's attack of 4 beats it,
        // although the short bow is still held.
        float modifier; ///< archers against heavy cavalry
        float defence;
        float cavalryDefence;
        // Armour is chosen per defended type and apart from the weapon. With equal values the
        // earlier advance stays, so with all three bows held the archers shoot the horn bow but
        // wear the long bow's armour of 4.
        const char* armour;
        float morale;
        // Multipliers of all held advances are multiplied together, and only the product is cut to
        // a whole number: 2 x 1.5 = 3 gives martial x 3 x 3, whereas 1.5 alone counts as 1 and
        // leaves martial x 3.
        float shock;
        // The best siege value counts, with 0.5 as the least: the long bow's 0.4 changes nothing,
        // the horn bow's 2 replaces it.
        float siege;
    } cases[] = {
        {"none", {}, 2, 6, "Self bow", 1, 1, 5, "Cap", 2, martial * 3, 0.5F},
        {"two equal bows: the first", {shortbow, longbow}, 3, 7, "Short bow", 2, 4, 6, "Long bow", 6, martial * 6, 0.5F},
        {"the second bow alone", {longbow}, 3, 7, "Long bow", 1, 4, 5, "Long bow", 2, martial * 3, 0.5F},
        // 4.5 counts 4; shock 2 x 1.5.
        {"all three", {shortbow, longbow, composite}, 4, 7, "Horn bow", 1, 4, 6, "Long bow", 6, martial * 9, 2.0F},
        // An armour of 0.5 counts 0 and leaves the base; a shock factor of 1.5 counts 1.
        {"the horn bow alone", {composite}, 4, 6, "Horn bow", 1, 4, 5, "Horn bow", 2, martial * 3, 2.0F},
    };
    for (const auto& c : cases) {
        CAdvanceTuple advances;
        for (const int advance : c.advances) {
            advances.AddAdvance(advance);
        }
        CDivision division;
        division.SetCommander(&leader);
        division.SetAdvances(advances);
        EXPECT_FLOAT_EQ(division.GetAttack(ARCHERS), c.attack) << c.held;
        EXPECT_FLOAT_EQ(division.GetAttack(HEAVY_CAV), c.cavalryAttack) << c.held;
        EXPECT_STREQ(division.GetWeaponName(ARCHERS), c.weapon) << c.held;
        EXPECT_FLOAT_EQ(division.GetWeaponModifier(ARCHERS, HEAVY_CAV), c.modifier) << c.held;
        EXPECT_FLOAT_EQ(division.GetDefence(ARCHERS), c.defence) << c.held;
        EXPECT_FLOAT_EQ(division.GetDefence(HEAVY_CAV), c.cavalryDefence) << c.held;
        EXPECT_STREQ(division.GetArmourName(ARCHERS), c.armour) << c.held;
        EXPECT_FLOAT_EQ(division.GetMoraleValue(ARCHERS), c.morale) << c.held;
        EXPECT_FLOAT_EQ(division.GetShockValue(ARCHERS), c.shock) << c.held;
        EXPECT_FLOAT_EQ(division.GetSiegeFactor(), c.siege) << c.held;

        // An army's strength is morale x troops x the attack its best bow gives.
        CTQUnit& army = MakeUnit(&a_);
        // This division has no commander: strength depends on morale, troops and attack alone.
        // With the horn bow it is 0.5 x 10 x 4 = 20.
        CDivision& armed = AddDivision(army, TroopsOf(ARCHERS, 10));
        armed.SetAdvances(advances);
        armed.SetMorale(0.5F);
        EXPECT_FLOAT_EQ(army.GetStrength(), 0.5F * 10 * c.attack) << c.held;
    }
}

TEST_F(DivisionTest, AttackAndDefenceFollowTheAdvancesAndTheAdvanceTableWhenEitherChanges)
{
    // Writes the advance file anew and loads it, so the table changes while the division and its
    // advances stay as they are.
    const auto load = [this](const char* attack, const char* defence) {
        folder_.Write("db/advances.txt", std::string("category = { id = 0 group = { id = 0\n"
                                                     "shortbow = { weapon = { attack = { archers = ") +
                                             attack + " } } armor = { defence = { archers = " + defence + " } } }\n} }\n");
        LoadAdvances();
    };
    load("3", "4");
    const int shortbow = GetAdvanceIndex(kw_shortbow);
    CAdvanceTuple held;
    held.AddAdvance(shortbow);

    // One division asked again after each change; base archers: attack 2, defence 1.
    CDivision division;
    // Each step builds on the one before. Anything the division remembers of its values must be
    // renewed when its own advances change and also when the table does, without a call to the
    // division: after the second load it must answer 5 and 6, not 3 and 4.
    const struct {
        const char* step;
        std::function<void()> change;
        float attack;
        float defence;
        const char* weapon;
    } steps[] = {
        {"without advances", [] {}, 2, 1, "Self bow"},
        {"the bow given", [&] { division.SetAdvances(held); }, 3, 4, "Short bow"},
        {"the advance file read again with other values", [&] { load("5", "6"); }, 5, 6, "Short bow"},
        {"the bow taken away", [&] { division.SetAdvances(CAdvanceTuple()); }, 2, 1, "Self bow"},
        {"the bow given again", [&] { division.SetAdvances(held); }, 5, 6, "Short bow"},
        {"the advance table emptied", [] { UnloadAdvances(); }, 2, 1, "Self bow"},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_FLOAT_EQ(division.GetAttack(ARCHERS), step.attack) << step.step;
        EXPECT_FLOAT_EQ(division.GetDefence(ARCHERS), step.defence) << step.step;
        EXPECT_STREQ(division.GetWeaponName(ARCHERS), step.weapon) << step.step;
        std::array<float, kTroopTypeCount> attack{};
        std::array<float, kTroopTypeCount> defence{};
        // The joint call must agree with the single ones after every change, as both answer the
        // same question.
        division.GetAttackAndDefence(attack, defence);
        EXPECT_FLOAT_EQ(attack[ARCHERS], step.attack) << "both at once: " << step.step;
        EXPECT_FLOAT_EQ(defence[ARCHERS], step.defence) << "both at once: " << step.step;
    }
}

TEST_F(DivisionTest, TheLeaderIsResolvedAlikeEverywhereAndOnlyAskedForWithoutChange)
{
    CCharacter anonymous;
    anonymous.SetId(kDefaultCharacterId);
    anonymous.SetBaseAttributes(CAttributeTuple(10.0F, 0, 0, 0, 0, 0)); // doubled 20: factor 2.0
    CTQCountry nobody(kNoneSlot);
    SetCountryAt(kNoneSlot, &nobody);

    // A leader at no court joins the division's country when every machine asks.
    CCharacter drifter;
    drifter.SetId(CTQID{kCharacterKind, 42});
    drifter.SetCountry(&nobody);
    CDivision division;
    division.SetCountry(&a_);
    division.SetCommander(&drifter);
    // GetOwner only looks the leader up. GetLeader also mends what it finds, moving him to the
    // division's country or replacing a stale id, so it belongs only where every machine makes the
    // same call.
    EXPECT_EQ(division.GetOwner(), &drifter);
    EXPECT_EQ(drifter.GetCountry(), &nobody) << "asking changes nothing";
    EXPECT_EQ(division.GetLeader(), &drifter);
    EXPECT_EQ(drifter.GetCountry(), &a_);

    // A leader who is gone leaves the default character, whose attributes stand in.
    division.SetCommander(nullptr);
    EXPECT_EQ(division.GetLeaderId(), kDefaultCharacterId);
    division.SetCommander(&drifter);
    // With a new id the character is still alive, but the 42 kept by the division no longer finds
    // him.
    drifter.SetId(CTQID{kCharacterKind, 43});
    EXPECT_EQ(division.GetOwner(), nullptr);
    EXPECT_EQ(division.GetLeaderId(), (CTQID{kCharacterKind, 42})) << "asking changes nothing";
    // Taking the default character out of the register leaves nobody to stand in, so militia
    // morale is 0.5 x 2 = 1. Once he is back, his doubled martial of 20 makes it 2 x 2 = 4.
    anonymous.Unregister();
    EXPECT_FLOAT_EQ(division.GetMoraleValue(MILITIA), 0.5F * 2) << "no default character: martial 0";
    anonymous.SetId(kDefaultCharacterId);
    EXPECT_FLOAT_EQ(division.GetMoraleValue(MILITIA), 2.0F * 2);
    // The call that meets a stale id returns null and only then stores the default id; the default
    // character comes with the next call. A caller must therefore be ready for null even when a
    // default character exists.
    EXPECT_EQ(division.GetLeader(), nullptr);
    EXPECT_EQ(division.GetLeaderId(), kDefaultCharacterId);
    EXPECT_EQ(division.GetLeader(), &anonymous);
    // The country is local to this test, so its slot must be emptied before it goes, or the slot
    // would keep a dangling pointer.
    SetCountryAt(kNoneSlot, nullptr);
}

TEST_F(DivisionTest, MercenariesLeaveTheirHomeAndAGoneDivisionGivesUpItsLeaderAndHome)
{
    CCharacter general;
    general.SetId(CTQID{kCharacterKind, 44});
    general.SetCountry(&a_);
    std::unique_ptr<CDivision> levy = Created(TroopsOf(MILITIA, 100), &general, 6);
    // The province keeps only the division's id, and the destructor has to clear it along with the
    // leader's command, or both would refer to a division that is gone.
    GetProvince(6)->SetDivisionId(levy->GetId());
    EXPECT_EQ(GetProvince(6)->GetDivision(), levy.get());
    levy.reset();
    EXPECT_EQ(GetProvince(6)->GetDivisionId(), kNullId);
    EXPECT_EQ(general.GetCommandedUnit(), nullptr);

    // A division he left for another goes without taking his new command away.
    std::unique_ptr<CDivision> first = Created(TroopsOf(MILITIA, 100), &general, 6);
    std::unique_ptr<CDivision> second = Created(TroopsOf(MILITIA, 100), &general, 7);
    ASSERT_EQ(general.GetCommandedUnit(), second.get());
    // Creating the second division moved the general's command to it. The first one's destructor
    // may clear the command only if it still points to itself.
    first.reset();
    EXPECT_EQ(general.GetCommandedUnit(), second.get());
    second.reset();
    EXPECT_EQ(general.GetCommandedUnit(), nullptr);

    std::unique_ptr<CDivision> hired = Created(TroopsOf(MILITIA, 100), nullptr, 6);
    GetProvince(6)->SetDivisionId(hired->GetId());
    CTQGenericEvent mercenary;
    mercenary.SetType(CTQEVT_SET_MERC);
    EXPECT_EQ(hired->HandleEvent(&mercenary), 0);
    EXPECT_TRUE(hired->IsMercenary());
    // Here the division lives on as a mercenary and only its province lets go of it, unlike the
    // levy above, whose link ended with its destruction.
    EXPECT_EQ(GetProvince(6)->GetDivisionId(), kNullId);
    EXPECT_STREQ(GetInfantryShortName(), "Inf");
}

} // namespace
