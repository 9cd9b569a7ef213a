/** @file CTQAIPreyTest.cpp Tests of a computer country's quieter harm to its enemies: titles grabbed with prestige, excommunications and plots. */
#include "ai/CAIStats.h"
#include "ai/CTQAI.h"

#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "core/CSimpleScore.h"
#include "countries/CPapacy.h"
#include "countries/CRelation.h"
#include "data/CScriptReader.h"
#include "events/CharacterEvents.h"
#include "realm/CModifier.h"

#include "CTQAITitlesWorld.h"
#include "support/PapalCountry.h"
#include "support/QueuedEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

/// On the titles' small map, a's ruler, excommunicated, holds counties 7 (worth 40)
/// and 8 (worth 30), which cost a computer's catholic ruler 20 and 15 prestige to grab.
class PreyTest : public TitlesWorld {
protected:
    void SetUp() override
    {
        TitlesWorld::SetUp();
        rulerA_.SetTrait(CCharacter::kTraitExcommunicated, true);
        Worth(7, "3");
        Worth(8, "0");
        Hold(&rulerA_, 7);
        Hold(&rulerA_, 8);
    }
    void TearDown() override
    {
        DeletePapacy();
        DeleteConfig();
        TitlesWorld::TearDown();
    }

    /// The province's monthly gold, all of it from its modifier (its economy is 0).
    void Worth(std::int32_t id, const std::string& gold)
    {
        folder_.Write("db/modifier.txt", "periodic_score = { gold = " + gold + " } } ");
        CScriptReader reader;
        reader.Open("db\\modifier.txt", "r");
        CModifier modifier;
        modifier.Read(reader);
        reader.Close();
        GetProvince(id)->SetModifier(modifier);
        GetProvince(id)->SetEconomy(0.0F);
    }
    /// The indexes of the titles whose grab the queue holds, in order; the queue emptied.
    static std::vector<std::int32_t> Grabbed()
    {
        std::vector<std::int32_t> indexes;
        for (const auto& [ruler, title] : Commands(CTQEVT_GRABTITLE)) {
            EXPECT_EQ(ruler, 4);
            indexes.push_back(title);
        }
        return indexes;
    }
    /// The targets of the plots the queue holds; the queue emptied.
    static std::vector<CTQID> Plots()
    {
        std::vector<CTQID> targets;
        for (CTQEvent* event : QueuedOfType(CTQEVT_ASSASSINATE)) {
            targets.push_back(CTQAssassinateEvent(*event).Get(CTQAssassinateEventData::target));
        }
        GetScheduler()->Clear();
        return targets;
    }
    /// The plotter's country carries out his exposed, failed plot against the target.
    static void ExposedPlot(CTQCountry& country, const CCharacter& plotter, const CCharacter& target)
    {
        CTQAssassinateEvent event;
        event.SetType(CTQEVT_ASSASSINATE);
        event.SetReceiver(country.GetId());
        event.Set(CTQAssassinateEventData::actor, plotter.GetId());
        event.Set(CTQAssassinateEventData::target, target.GetId());
        event.Set(CTQAssassinateEventData::flag1, 0);
        event.Set(CTQAssassinateEventData::flag2, 1);
        country.HandleEvent(&event);
        GetScheduler()->Clear();
    }
};

TEST_F(PreyTest, TitlesAreGrabbedInListOrderWhileTheBudgetPaysAndNeverOneClaimed)
{
    ASSERT_FLOAT_EQ(-ai_.GetGrabTitleScore(*LookupTitle(7)).GetPrestige(), 20.0F);
    ASSERT_FLOAT_EQ(-ai_.GetGrabTitleScore(*LookupTitle(8)).GetPrestige(), 15.0F);
    struct Case {
        float budget;
        bool claimOn7;
        std::vector<std::int32_t> grabbed;
        float left;
    };
    const Case cases[] = {
        {30.0F, false, {7}, 10.0F}, // the 15 is skipped: only 10 remain
        {35.0F, false, {7, 8}, 0.0F},
        {19.0F, false, {8}, 4.0F},  // a dear title skipped, a cheaper one after it taken
        {15.0F, false, {8}, 0.0F},  // the poorest county at exactly the budget
        {30.0F, true, {8}, 15.0F},  // claimed titles are pressed, not grabbed
        {0.0F, false, {}, 0.0F},
        {-0.5F, false, {}, -1.0F},
    };
    for (const Case& c : cases) {
        if (c.claimOn7) {
            ClaimOn(ruler_, 7);
        }
        EXPECT_FLOAT_EQ(ai_.GrabTitlesFrom(a_, c.budget), c.left) << c.budget << " " << c.claimOn7;
        EXPECT_EQ(Grabbed(), c.grabbed) << c.budget << " " << c.claimOn7;
    }
    EXPECT_EQ(GetAIStats().titlesGrabbed, 6U);
    // The rebels are no real country: nothing of theirs is grabbed.
    rebels_.SetRuler(&rulerA_);
    EXPECT_FLOAT_EQ(ai_.GrabTitlesFrom(rebels_, 30.0F), 30.0F);
    EXPECT_TRUE(Grabbed().empty());
    rebels_.SetRuler(nullptr);
}

TEST_F(PreyTest, EnemiesAtWarComeFirstAndAChosenEnemyIsVisitedAgainWithWhatIsLeft)
{
    // b is the only candidate enemy: weakest and worst at once; it also holds the titles.
    for (const std::int32_t index : {7, 8}) {
        rulerA_.RemoveTitle(*LookupTitle(index));
        LookupTitle(index)->GetHoldings().Insert(new CTitleHolding(&rulerB_));
        rulerB_.AddTitle(*LookupTitle(index));
    }
    rulerB_.SetTrait(CCharacter::kTraitExcommunicated, true);
    ai_.ChooseEnemies();
    ASSERT_EQ(ai_.GetWeakestEnemy(), &rulerB_);
    ASSERT_EQ(ai_.GetWorstEnemy(), &rulerB_);
    ai_.SetAtWarWith(3, true);
    ruler_.AddScore(CSimpleScore(0.0F, 50.0F, 0.0F));
    // At war: 20 and 15, 15 left; as the weakest enemy: the 15 again; as the worst: nothing.
    ai_.PreyOnEnemies();
    EXPECT_EQ(Grabbed(), (std::vector<std::int32_t>{7, 8, 8}));
}

TEST_F(PreyTest, AMoslemNeighbourOrAMoslemRulerGrabsNothing)
{
    ai_.SetAtWarWith(2, true);
    // Enough for an orthodox, to whom an excommunicated holder's titles are no cheaper.
    ruler_.AddScore(CSimpleScore(0.0F, 1000.0F, 0.0F));
    struct Case {
        const char* what;
        std::int32_t ourFaith;
        std::int32_t bFaith;
        bool bBorders;
        std::int32_t bRegion; ///< of b's capital; the computer's lies in region 5
        std::int32_t aFaith;
        bool grabs;
    };
    const Case cases[] = {
        {"a catholic beside catholics", kReligionCatholic, kReligionCatholic, true, 5, kReligionCatholic, true},
        {"an orthodox from an orthodox", kReligionOrthodox, kReligionCatholic, true, 5, kReligionOrthodox, true},
        {"a Moslem borders", kReligionCatholic, kReligionMuslim, true, 6, kReligionCatholic, false},
        {"a Moslem capital in the region", kReligionCatholic, kReligionMuslim, false, 5, kReligionCatholic, false},
        {"a Moslem far away", kReligionCatholic, kReligionMuslim, false, 6, kReligionCatholic, true},
        {"a pagan ruler", kReligionPagan, kReligionCatholic, true, 5, kReligionCatholic, false},
        {"a Moslem enemy", kReligionCatholic, kReligionCatholic, true, 5, kReligionMuslim, false},
    };
    for (const Case& c : cases) {
        ruler_.SetReligion(c.ourFaith);
        rulerB_.SetReligion(c.bFaith);
        ai_.SetBordersOn(3, c.bBorders);
        // The finer area of b's capital is ours exactly when its region is not.
        Place(2, c.bRegion, c.bRegion == kRegion ? kArea + 1 : kArea);
        rulerA_.SetReligion(c.aFaith);
        ai_.PreyOnEnemies();
        EXPECT_EQ(Grabbed().empty(), !c.grabs) << c.what;
    }
}

TEST_F(PreyTest, AMoslemCapitalIsNearWhereItStandsNowWhetherMovedOrNewInTheTable)
{
    // a is fought and would be grabbed from; b, a Moslem not on the border, stops the
    // grab exactly while its capital lies in our region (5) and it holds its slot.
    ai_.SetAtWarWith(2, true);
    ruler_.AddScore(CSimpleScore(0.0F, 1000.0F, 0.0F));
    rulerB_.SetReligion(kReligionMuslim);
    ai_.SetBordersOn(3, false);
    Place(9, 6, kArea);
    struct Step {
        const char* what;
        std::int32_t capital; ///< b's capital: 2 in our region, 9 in region 6
        bool inTable;
        bool grabs;
    };
    const Step steps[] = {
        {"b's capital in the region", 2, true, false},
        {"moved away", 9, true, true},
        {"moved back", 2, true, false},
        {"b gone from its slot", 2, false, true},
        {"b back in its slot", 2, true, false},
        {"moved away while out of the table, then back in it", 9, false, true},
        {"in the table far away", 9, true, true},
    };
    for (const Step& step : steps) {
        b_.SetCapitalId(step.capital);
        SetCountryAt(3, step.inTable ? &b_ : nullptr);
        ai_.PreyOnEnemies();
        EXPECT_EQ(Grabbed().empty(), !step.grabs) << step.what;
    }
}

TEST_F(PreyTest, ThePopeExcommunicatesCatholicEnemiesOnceAndNeverAnOrthodox)
{
    CreatePapacy();
    CCharacter pope;
    pope.SetId(CTQID{kCharacterKind, 40});
    pope.AddScore(CSimpleScore(0.0F, 500.0F, 0.0F));
    const PapalCountry papal(&pope);
    ai_.ChooseEnemies();
    ASSERT_EQ(ai_.GetWeakestEnemy(), &rulerB_);
    ASSERT_EQ(ai_.GetWorstEnemy(), &rulerB_);
    struct Case {
        std::int32_t faith;
        bool excommunicated;
        std::size_t posted;
    };
    // Chosen both ways, the catholic is excommunicated once: the pope pays for him once.
    const Case cases[] = {{kReligionCatholic, false, 1}, {kReligionOrthodox, false, 0}, {kReligionCatholic, true, 0}};
    for (const Case& c : cases) {
        rulerB_.SetReligion(c.faith);
        rulerB_.SetTrait(CCharacter::kTraitExcommunicated, c.excommunicated);
        ai_.ExcommunicateEnemies();
        EXPECT_EQ(QueuedOfType(CTQEVT_ADD_TRAIT).size(), c.posted) << c.faith << " " << c.excommunicated;
        EXPECT_EQ(QueuedOfType(CTQEVT_PRESTIGE).size(), c.posted) << c.faith << " " << c.excommunicated;
        GetScheduler()->Clear();
    }
}

TEST_F(PreyTest, APlotTriesTheRulerHisYoungPartnerHisChildrenThenHisOfficialsEachByOneChanceInFive)
{
    ruler_.AddScore(CSimpleScore(10000.0F, 0.0F, 0.0F));
    CCharacter partner;
    CCharacter elder;
    CCharacter younger;
    CCharacter spymaster;
    CCharacter marshal;
    CCharacter chaplain;
    std::int32_t number = 50;
    for (CCharacter* character : {&partner, &elder, &younger, &spymaster, &marshal, &chaplain}) {
        character->SetId(CTQID{kCharacterKind, ++number});
        character->SetCountry(&a_);
    }
    elder.SetBirthDate(CDate(0, 0, 1060));
    younger.SetBirthDate(CDate(0, 0, 1090));
    rulerA_.AddChild(&elder);
    rulerA_.AddChild(&younger);
    CRelation marriage(CRelation::kMarriage, rulerA_.GetId(), partner.GetId());
    rulerA_.AddRelation(&marriage);
    a_.SetCouncillor(CCharacter::kSpymaster, &spymaster);
    a_.SetCouncillor(CCharacter::kMarshal, &marshal);
    a_.SetCouncillor(CCharacter::kChaplain, &chaplain);
    // The dead are no targets and take no draw.
    struct Case {
        const char* what;
        int partnerBorn; ///< the year of the partner's birth; today is in 1100
        std::vector<CCharacter*> dead;
        std::initializer_list<int> draws;
        const CCharacter* target; ///< null: no plot
    };
    const Case cases[] = {
        {"the ruler at 19", 1071, {}, {19}, &rulerA_},
        {"his partner at 29", 1071, {}, {20, 19}, &partner},
        {"a partner of 30 is skipped", 1070, {}, {20, 19}, &elder},
        {"the elder child", 1071, {}, {20, 20, 19}, &elder},
        {"the younger child", 1071, {&rulerA_, &partner}, {20, 19}, &younger},
        {"the spymaster", 1071, {&rulerA_, &partner, &elder, &younger}, {0}, &spymaster},
        {"the marshal", 1071, {&rulerA_, &partner, &elder, &younger}, {99, 5}, &marshal},
        {"the chaplain never", 1071, {&rulerA_, &partner, &elder, &younger}, {99, 99}, nullptr},
    };
    for (const Case& c : cases) {
        partner.SetBirthDate(CDate(0, 0, c.partnerBorn));
        ExposedPlot(a_, rulerA_, ruler_);
        ASSERT_EQ(ai_.GetLastPlotter(), 2) << c.what;
        for (CCharacter* character : c.dead) {
            character->SetDeathDate(CDate(0, 0, 1099));
        }
        SeedNextDraws(100, c.draws);
        ai_.AssassinateIn(a_);
        for (CCharacter* character : c.dead) {
            character->SetDeathDate(CDate());
        }
        const std::vector<CTQID> plots = Plots();
        if (c.target == nullptr) {
            EXPECT_TRUE(plots.empty()) << c.what;
            EXPECT_EQ(ai_.GetLastPlotter(), 2) << c.what << ": tried again six days later";
            continue;
        }
        EXPECT_EQ(plots, std::vector<CTQID>{c.target->GetId()}) << c.what;
        EXPECT_EQ(ai_.GetLastPlotter(), 0) << c.what << ": a posted plot ends the revenge";
    }
    rulerA_.RemoveRelation(&marriage);
}

TEST_F(PreyTest, RevengeComesFirstAndOnlyHardSettingsPlotAgainstNotoriousPlayers)
{
    ruler_.AddScore(CSimpleScore(10000.0F, 0.0F, 0.0F));
    CreateConfig();
    GetConfig()->GetBlock().SetDifficulty(3);
    // b, a person's country next door, carries twice the badboy limit; one plot of its
    // own is not yet enough.
    SetCountryController(3, kRemotePlayerController);
    ExposedPlot(b_, rulerB_, rulerA_);
    b_.SetBadboy(50.0F);
    SeedNextDraws(100, {0});
    ai_.DecideAssassinations();
    EXPECT_TRUE(Plots().empty()) << "one plot";
    ExposedPlot(b_, rulerB_, rulerA_);
    struct Case {
        const char* what;
        std::int32_t difficulty;
        float badboy;
        bool borders;
        std::int32_t region; ///< of b's capital; the computer's lies in region 5
        bool allied;
        bool revengeOnA;
        bool plotsOnB;
    };
    const Case cases[] = {
        {"difficulty 3", 3, 50.0F, true, 5, false, false, true},
        {"difficulty 2", 2, 50.0F, true, 5, false, false, false},
        {"badboy short of 50", 3, 49.9F, true, 5, false, false, false},
        {"a capital in the region", 3, 50.0F, false, 5, false, false, true},
        {"far away", 3, 50.0F, false, 6, false, false, false},
        {"an ally", 3, 50.0F, true, 5, true, false, false},
        {"revenge at difficulty 2", 2, 50.0F, true, 5, false, true, false},
        {"revenge first", 3, 50.0F, true, 5, false, true, false},
    };
    for (const Case& c : cases) {
        GetConfig()->GetBlock().SetDifficulty(c.difficulty);
        b_.SetBadboy(c.badboy);
        ai_.SetBordersOn(3, c.borders);
        // The finer area of b's capital is ours exactly when its region is not.
        Place(2, c.region, c.region == kRegion ? kArea + 1 : kArea);
        ai_.ClearTruceAndAllianceMarks();
        if (c.allied) {
            ai_.SetAlliedWith(3);
        }
        if (c.revengeOnA) {
            ExposedPlot(a_, rulerA_, ruler_);
        }
        SeedNextDraws(100, {0});
        ai_.DecideAssassinations();
        const std::vector<CTQID> plots = Plots();
        std::vector<CTQID> expected;
        if (c.revengeOnA || c.plotsOnB) {
            expected.push_back(c.revengeOnA ? rulerA_.GetId() : rulerB_.GetId());
        }
        EXPECT_EQ(plots, expected) << c.what;
    }
    // A country of the computer is never plotted against unprovoked.
    SetCountryController(3, kComputerController);
    SeedNextDraws(100, {0});
    ai_.DecideAssassinations();
    EXPECT_TRUE(Plots().empty());
}

} // namespace
