/** @file CAIKingTest.cpp Tests of the king: its think schedule, allied areas, fronts raised, joined and dissolved, the balance with the garrison, changes of control, armies sent home and the end of its tree. */
#include "ai/CAIKing.h"

#include "KingWorld.h"
#include "ai/AINotices.h"
#include "ai/CAIArchitect.h"
#include "ai/CAIGeneral.h"
#include "ai/CAlliedArea.h"
#include "data/DebugLog.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "world/AreaOperations.h"
#include "world/WorldNotices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KingTest = KingWorld;
using Ids = std::vector<std::vector<std::int32_t>>;

TEST_F(KingTest, TheKingThinksEveryOneToThreeWeeksAtPeaceAndEveryTwoToFiveDaysAtWar)
{
    // An inactive king only asks for its next think: the draw is its first.
    const struct {
        bool war;
        int draw;
        int days;
    } cases[] = {{false, 0, 7}, {false, 13, 20}, {true, 0, 2}, {true, 1, 2}, {true, 5, 3}, {true, 13, 5}};
    for (const auto& c : cases) {
        a_.SetAtWar(c.war);
        SeedNextDraw(14, c.draw);
        king_->Think(0);
        const std::vector<CTQEvent*> ticks = Waiting(CTQEVT_AI_TICK);
        ASSERT_EQ(ticks.size(), 1U);
        EXPECT_EQ(ticks[0]->GetDate(), DaysAfter(today_, c.days)) << "war " << c.war << " draw " << c.draw;
        EXPECT_EQ(ticks[0]->GetReceiver(), king_->GetId());
        ClearQueued();
    }
}

TEST_F(KingTest, WithTheDebugFlagAThinkNamesTheKingInTheDebugLog)
{
    GetSystemReceivers().debugFlag = [] { return true; };
    king_->Think(0);
    CloseSaveDebug();
    EXPECT_EQ(folder_.Read("savedebug.txt"), " - ai_king\n");
    GetSystemReceivers().debugFlag = nullptr;
    king_->Think(0);
    CloseSaveDebug();
    EXPECT_EQ(folder_.Read("savedebug.txt"), " - ai_king\n") << "nothing more without the flag";
    ClearQueued();
}

/// The first province of each area of each allied area of the king, in their order.
std::vector<std::vector<std::int32_t>> AlliedBlocks(const CAIKing& king)
{
    std::vector<std::vector<std::int32_t>> blocks;
    for (const CAlliedArea* allied : king.GetAlliedAreas()) {
        blocks.emplace_back();
        for (const CTQLandArea* area : *allied) {
            blocks.back().push_back(area->GetProvinces().GetHead()->data->GetProvinceId());
        }
    }
    return blocks;
}

TEST_F(KingTest, AreasJoinTheFirstAlliedAreaTheyTouchAndAVassalsAreasCountToo)
{
    // A (11) and B (13) are a's, C (12) its vassal's, between them: A, B, C in that order.
    MakeVassal();
    Chain({11, 12, 13});
    Hold(&a_, {11, 13});
    Hold(&c_, {12});
    BuildAreas();
    king_->RebuildAlliedAreas();
    EXPECT_EQ(AlliedBlocks(*king_), (Ids{{11, 12}, {13}}));

    // An area about to be freed leaves every allied area at once.
    CTQLandArea* vassalArea = GetProvince(12)->GetArea()->AsLandArea();
    king_->ForgetArea(vassalArea);
    EXPECT_FALSE(king_->GetAlliedAreas().GetHead()->data->Contains(vassalArea));
}

TEST_F(KingTest, AnAreaTouchingTwoAlliedAreasJoinsTheFirstOfThemWhicheverBorderWasLaidFirst)
{
    // Twice a's two areas with its vassal's between them: C (12) borders A (11) first,
    // C' (17) borders B' (18) first. Each joins the first allied area it touches in the
    // allied areas' order, its own neighbours' order aside.
    MakeVassal();
    Chain({11, 12, 13});
    Chain({18, 17, 16});
    Hold(&a_, {11, 13, 16, 18});
    Hold(&c_, {12, 17});
    BuildAreas();
    king_->RebuildAlliedAreas();
    EXPECT_EQ(AlliedBlocks(*king_), (Ids{{11, 12}, {13}, {16, 17}, {18}}));
}

TEST_F(KingTest, EachRebuildGroupsTheAreasAsTheyStandNowAfterAForgottenAreaANewVassalOrANewBorder)
{
    // A (11) and B (13) are a's, C (12) the country c's, between them; nothing is built
    // again between the rebuilds: the same areas, with their neighbours changed or not.
    Chain({11, 12, 13});
    Hold(&a_, {11, 13});
    Hold(&c_, {12});
    BuildAreas();
    CTQLandArea* areaA = GetProvince(11)->GetArea()->AsLandArea();
    CTQLandArea* areaB = GetProvince(13)->GetArea()->AsLandArea();
    king_->RebuildAlliedAreas();
    EXPECT_EQ(AlliedBlocks(*king_), (Ids{{11}, {13}})) << "c is no vassal";
    king_->RebuildAlliedAreas();
    EXPECT_EQ(AlliedBlocks(*king_), (Ids{{11}, {13}})) << "nothing changed";

    MakeVassal();
    king_->RebuildAlliedAreas();
    EXPECT_EQ(AlliedBlocks(*king_), (Ids{{11, 12}, {13}})) << "c became a's vassal";

    king_->ForgetArea(GetProvince(12)->GetArea()->AsLandArea());
    king_->RebuildAlliedAreas();
    EXPECT_EQ(AlliedBlocks(*king_), (Ids{{11, 12}, {13}})) << "C is forgotten but still there";

    AdjustNeighbourArea(*areaB, *areaA, 1);
    AdjustNeighbourArea(*areaA, *areaB, 1);
    king_->RebuildAlliedAreas();
    EXPECT_EQ(AlliedBlocks(*king_), (Ids{{11, 13, 12}})) << "B now borders A";
    AdjustNeighbourArea(*areaB, *areaA, -1);
    AdjustNeighbourArea(*areaA, *areaB, -1);
    king_->RebuildAlliedAreas();
    EXPECT_EQ(AlliedBlocks(*king_), (Ids{{11, 12}, {13}})) << "the border is gone again";
}

TEST_F(KingTest, AnAreaThatTouchesNoneStandsAloneWhateverTheAreasBeforeItTouched)
{
    // A (11) and B (13) are a's, C (12) and D (15) its vassal's; D touches nothing, so
    // what A, B and C touch must not count for it.
    MakeVassal();
    Chain({11, 12, 13});
    Hold(&a_, {11, 13});
    Hold(&c_, {12, 15});
    BuildAreas();
    king_->RebuildAlliedAreas();
    EXPECT_EQ(AlliedBlocks(*king_), (Ids{{11, 12}, {13}, {15}}));
}

TEST_F(KingTest, AnAreaTakenApartLeavesTheGeneralsOfEveryComputerKingWhenEverItEnteredTheTable)
{
    // a holds A (11) and B (13), parted by 12. The kings of the computer countries x (5)
    // and z (7) each keep a general for both; z enters the table only after A has gone,
    // and x leaves it before B goes, so that B stays with x's king alone.
    Chain({11, 12, 13});
    Hold(&a_, {11, 13});
    BuildAreas();
    CTQLandArea* areaA = GetProvince(11)->GetArea()->AsLandArea();
    CTQLandArea* areaB = GetProvince(13)->GetArea()->AsLandArea();
    ASSERT_NE(areaA, areaB);
    ComputerRealm x{5};
    ComputerRealm z{7};
    CAIKing xKing(&x);
    CAIKing zKing(&z);
    for (auto [country, king] : {std::pair{&x, &xKing}, std::pair{&z, &zKing}}) {
        king->AssignNewId();
        country->king = king;
        king->AddGeneral(areaA);
        king->AddGeneral(areaB);
    }
    const auto serves = [](const CAIKing& king, const CTQLandArea* area) {
        return king.FindGeneralForArea(area) != nullptr;
    };

    SetCountryAt(5, &x);
    NotifyAreaDissolved(*areaA);
    EXPECT_FALSE(serves(xKing, areaA));
    EXPECT_TRUE(serves(zKing, areaA)) << "z is no country of the table yet";

    SetCountryAt(7, &z);
    NotifyAreaDissolved(*areaA);
    EXPECT_FALSE(serves(zKing, areaA)) << "z's king hears once z is in the table";
    EXPECT_TRUE(serves(xKing, areaB) && serves(zKing, areaB)) << "B still stands";

    SetCountryAt(5, nullptr);
    NotifyAreaDissolved(*areaB);
    EXPECT_FALSE(serves(zKing, areaB));
    EXPECT_TRUE(serves(xKing, areaB)) << "x has left the table";

    SetCountryAt(7, nullptr);
    for (CAIKing* king : {&xKing, &zKing}) {
        king->RemoveLandArea(areaB);
    }
    GetScheduler()->ExecuteDue();
}

/// a holds 11-12-13 beside b's 14 (next to 13), at war with b.
class KingFrontTest : public KingWorld {
protected:
    void SetUp() override
    {
        KingWorld::SetUp();
        Chain({11, 12, 13, 14});
        Hold(&a_, {11, 12, 13});
        Hold(&b_, {14});
        War(a_, b_);
    }
    void Build()
    {
        BuildAreas();
        king_->Start();
    }
};

TEST_F(KingFrontTest, AProvinceFacingAnEnemyGetsAFrontWithTheKingsArmiesInAndBesideIt)
{
    CTQUnit& inside = Listed(&a_, 13);
    CTQUnit& beside = Listed(&a_, 12);
    CTQUnit& behind = Listed(&a_, 11);
    Build();
    ASSERT_EQ(Fronts(), (Ids{{13}}));
    CFront* front = king_->GetFronts().GetHead()->data;
    EXPECT_EQ(GetProvince(13)->GetFront(), front);
    EXPECT_EQ(inside.GetAIAgent(), front);
    EXPECT_EQ(beside.GetAIAgent(), front);
    EXPECT_EQ(behind.GetAIAgent(), king_.get()) << "two provinces away it stays with the king";
    EXPECT_EQ(front->GetPriority(), 1000.0F);
    EXPECT_TRUE(front->IsActive());
}

TEST_F(KingFrontTest, OnlyAnActiveKingsThinkRaisesTheFrontsOfANewWar)
{
    a_.SetAtWarWith(b_.GetId().number, false);
    b_.SetAtWarWith(a_.GetId().number, false);
    Build();
    ASSERT_TRUE(Fronts().empty());
    War(a_, b_);
    // A request still waiting gets its tick again.
    TestPlan& plan = Plan(5.0F);
    king_->RequestDivisions(&plan, 1.0F, GetProvince(13));
    king_->ProcessRequests(kDivisionRequest);
    ClearQueued();
    king_->Think(0);
    EXPECT_EQ(Fronts(), (Ids{{13}}));
    EXPECT_EQ(Waiting(CTQEVT_TICK_RESOURCE).size(), 1U);
    // At peace again the province leaves its front, and the emptied front goes.
    CFront* front = king_->GetFronts().GetHead()->data;
    a_.SetAtWarWith(b_.GetId().number, false);
    king_->UpdateFronts();
    EXPECT_TRUE(Fronts().empty());
    EXPECT_TRUE(front->IsCanceled());
    EXPECT_EQ(GetProvince(13)->GetFront(), nullptr);
    War(a_, b_);
    king_->Think(0);
    king_->Stop();
    GetScheduler()->ExecuteDue();
    king_->Think(0);
    EXPECT_TRUE(Fronts().empty()) << "a stopped king only asks for its next think";
    ClearQueued();
}

TEST_F(KingFrontTest, ALoneFrontDrawsEveryArmyTheGarrisonCanFindForIt)
{
    Build();
    king_->GetArmies().RemoveAll();
    CAIGarrisonMinister& garrison = *king_->GetGarrisonMinister();
    CTQUnit& first = Listed(&a_, 11);
    CTQUnit& second = Listed(&a_, 11);
    garrison.TakeUnit(&first);
    garrison.TakeUnit(&second);
    king_->BalanceFronts();
    CFront* front = king_->GetFronts().GetHead()->data;
    EXPECT_EQ(first.GetAIAgent(), front);
    EXPECT_EQ(second.GetAIAgent(), front);
    EXPECT_EQ(PathOf(first), (std::vector<int>{12, 13}));
    EXPECT_TRUE(garrison.GetArmies().IsEmpty());
}

/// Fronts of a, at war with the computer countries x (5), y (6) and z (7), each front's
/// armies in its province, assessed before the balance. An army of d divisions of 100
/// militia weighs d times one of one.
class KingBalanceTest : public KingWorld {
protected:
    void SetUp() override
    {
        KingWorld::SetUp();
        for (ComputerRealm* enemy : {&x_, &y_, &z_}) {
            SetCountryAt(enemy->GetId().number, enemy);
            War(a_, *enemy);
        }
    }
    void TearDown() override
    {
        KingWorld::TearDown();
        for (ComputerRealm* enemy : {&x_, &y_, &z_}) {
            SetCountryAt(enemy->GetId().number, nullptr);
        }
    }
    /// An army of the country in the province of that many divisions.
    CTQUnit& ArmyOf(CTQCountry& owner, std::uint32_t province, std::int32_t divisions)
    {
        CTQUnit& unit = MakeUnit(&owner, province);
        for (std::int32_t i = 0; i < divisions; ++i) {
            AddDivision(unit, TroopsOf(MILITIA, 100.0F));
        }
        return unit;
    }
    /// The king starts, raising its fronts, and every front weighs its strengths.
    std::vector<CFront*> StartAndAssess()
    {
        BuildAreas();
        king_->Start();
        std::vector<CFront*> fronts;
        for (CFront* front : king_->GetFronts()) {
            front->Assess();
            fronts.push_back(front);
        }
        return fronts;
    }
    /// Idle armies of a given to the garrison minister in the province, one division each.
    std::vector<CTQUnit*> Garrison(std::uint32_t province, int count)
    {
        std::vector<CTQUnit*> armies;
        for (int i = 0; i < count; ++i) {
            CTQUnit& army = Listed(&a_, province);
            king_->GetGarrisonMinister()->TakeUnit(&army);
            armies.push_back(&army);
        }
        return armies;
    }

    ComputerRealm x_{5};
    ComputerRealm y_{6};
    ComputerRealm z_{7};
};

TEST_F(KingBalanceTest, OfTwoFrontsAStrongOneReleasesArmiesAndAWeakOneDrawsThemByWhatEachWants)
{
    // a's 11-12-13 between 14 and y's 15: one front at 11 facing 14 (x's, or b's, a
    // human's), one at 13 facing 15. Hostile armies of 2 divisions stand in 14 and 15, so
    // each ratio is the front's divisions / 2. Frontweight 4 wants 4, a front facing a
    // human 5 and the others then 2: the first gives armies back from 1.25 x want (5, or
    // 6.25 facing a human) until it holds one, the second draws the garrison's two below
    // 0.75 x want (3, or 1.5 beside a human's), and what the first gave back with them.
    struct Case {
        const char* name;
        bool human;
        std::vector<std::int32_t> first; ///< front 1's armies, by divisions
        std::vector<std::int32_t> second;
        std::uint32_t firstLeft;         ///< front 1's armies after
        bool secondDraws;
    };
    const Case cases[] = {
        {"5.5 gives back", false, {4, 4, 3}, {4, 3}, 1, false},
        {"4.5 keeps", false, {5, 4}, {4, 3}, 2, false},
        {"facing a human 5.5 keeps", true, {4, 4, 3}, {5}, 3, false},
        {"facing a human 6.5 gives back", true, {5, 4, 4}, {5}, 1, false},
        {"2.5 draws", false, {5, 4}, {5}, 2, true},
        {"3 does not draw", false, {5, 4}, {3, 3}, 2, false},
        {"beside a human's 2.5 does not draw", true, {5, 4}, {5}, 2, false},
        {"beside a human's 1 draws", true, {5, 4}, {2}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Chain({14, 11, 12, 13, 15});
        Hold(&a_, {11, 12, 13});
        CTQCountry& facing = c.human ? static_cast<CTQCountry&>(b_) : x_;
        Hold(&facing, {14});
        War(a_, facing);
        Hold(&y_, {15});
        ArmyOf(facing, 14, 2);
        ArmyOf(y_, 15, 2);
        for (const std::int32_t divisions : c.first) {
            Listed(&a_, 11, divisions);
        }
        for (const std::int32_t divisions : c.second) {
            Listed(&a_, 13, divisions);
        }
        const std::vector<CFront*> fronts = StartAndAssess();
        ASSERT_EQ(Fronts(), (Ids{{11}, {13}}));
        ASSERT_EQ(fronts[0]->GetArmies().GetCount(), c.first.size());
        ASSERT_EQ(fronts[1]->GetArmies().GetCount(), c.second.size());
        ASSERT_EQ(fronts[0]->FacesHuman(), c.human);
        ASSERT_FALSE(fronts[1]->FacesHuman());
        Garrison(12, 2);
        king_->BalanceFronts();
        EXPECT_EQ(fronts[0]->GetArmies().GetCount(), c.firstLeft);
        const auto spare = static_cast<std::uint32_t>(2U + c.first.size() - c.firstLeft);
        const auto second = static_cast<std::uint32_t>(c.second.size());
        EXPECT_EQ(fronts[1]->GetArmies().GetCount(), c.secondDraws ? second + spare : second);
        EXPECT_EQ(king_->GetGarrisonMinister()->GetArmies().GetCount(), c.secondDraws ? 0U : spare);
        ClearQueued();
    }
}

TEST_F(KingBalanceTest, BesideAFrontFacingAHumanEveryOtherFrontWantsTwo)
{
    // a's 11-12-13-16-17 with a front at 11 facing b's 14 (a human's), one at 13 facing
    // z's 18 and one at 17 facing y's 15; 2 hostile divisions beside each. The first holds
    // 8 divisions (4: neither below 0.75 x 5 nor from 1.25 x 5), the others 3 and 2 (1.5
    // and 1): wanting 2 only the third is below 1.5 and draws.
    Chain({14, 11, 12, 13, 16, 17, 15});
    Link(13, 18);
    Hold(&a_, {11, 12, 13, 16, 17});
    Hold(&b_, {14});
    War(a_, b_);
    Hold(&z_, {18});
    Hold(&y_, {15});
    ArmyOf(b_, 14, 2);
    ArmyOf(z_, 18, 2);
    ArmyOf(y_, 15, 2);
    Listed(&a_, 11, 4);
    Listed(&a_, 11, 4);
    Listed(&a_, 13, 3);
    Listed(&a_, 17, 2);
    const std::vector<CFront*> fronts = StartAndAssess();
    ASSERT_EQ(Fronts(), (Ids{{11}, {13}, {17}}));
    CTQUnit& spare = *Garrison(12, 1)[0];
    king_->BalanceFronts();
    EXPECT_EQ(spare.GetAIAgent(), fronts[2]);
    EXPECT_EQ(fronts[0]->GetArmies().GetCount(), 2U);
    EXPECT_EQ(fronts[1]->GetArmies().GetCount(), 1U);
    ClearQueued();
}

TEST_F(KingBalanceTest, AReinforcementMarchesToTheFirstWellHeldProvinceOfItsFrontElseToTheLast)
{
    // A lone front 12-13-16 facing x's 14, beside all three; the garrison's army waits in
    // 11. Level counter 0 is the level factor 0.25, poor; 1 is 0.40.
    struct Case {
        std::int32_t at12, at13, at16;
        bool capitalArea; ///< a's capital, province 16, lies in the front's land area
        std::int32_t goal;
    };
    const Case cases[] = {
        {0, 1, 1, false, 13}, {1, 0, 0, false, 12}, {0, 0, 0, false, 16},
        {0, 0, 1, false, 16}, {0, 0, 0, true, 12},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Chain({11, 12, 13, 16});
        for (const std::int32_t id : {12, 13, 16}) {
            Link(14, id);
        }
        Hold(&a_, {11, 12, 13, 16});
        Hold(&x_, {14});
        if (c.capitalArea) {
            a_.SetCapitalId(16);
        }
        GetProvince(12)->SetLevelCounter(c.at12);
        GetProvince(13)->SetLevelCounter(c.at13);
        GetProvince(16)->SetLevelCounter(c.at16);
        StartAndAssess();
        ASSERT_EQ(Fronts(), (Ids{{12, 13, 16}}));
        CTQUnit& army = *Garrison(11, 1)[0];
        king_->BalanceFronts();
        const std::vector<int> path = PathOf(army);
        ASSERT_FALSE(path.empty()) << c.goal;
        EXPECT_EQ(path.back(), c.goal) << c.at12 << c.at13 << c.at16 << " " << c.capitalArea;
        ClearQueued();
    }
}

TEST_F(KingBalanceTest, TheKingsIdleArmiesOutsideEveryFrontsAlliedAreaGoToTheGarrison)
{
    // a's 11-12 faces x's 14 beside 11; a's 16, an island, is an allied area of its own
    // without a front. The king's armies: idle in 16, marching in 16, idle in 12.
    Chain({14, 11, 12});
    Hold(&a_, {11, 12, 16});
    Hold(&x_, {14});
    StartAndAssess();
    ASSERT_EQ(Fronts(), (Ids{{11}}));
    ClearQueued();
    CTQUnit& away = Listed(&a_, 16);
    CTQUnit& marching = Listed(&a_, 16);
    CTQUnit& covered = Listed(&a_, 12);
    for (CTQUnit* army : {&away, &marching, &covered}) {
        king_->TakeUnit(army);
    }
    marching.GetPath().AddTail(11);
    king_->BalanceFronts();
    // Through the garrison the lone front at 11 draws the uncovered army; the covered
    // and the marching one stay the king's.
    EXPECT_EQ(away.GetAIAgent(), king_->GetFronts().GetHead()->data);
    EXPECT_EQ(marching.GetAIAgent(), king_.get());
    EXPECT_EQ(covered.GetAIAgent(), king_.get());
    marching.GetPath().RemoveAll();
    ClearQueued();
}

TEST_F(KingFrontTest, AFrontThatThoughtMoreThanFiftyTimesMakesWayForAFreshOne)
{
    Build();
    CFront* old = king_->GetFronts().GetHead()->data;
    for (int think = 0; think < 51; ++think) {
        old->Think(0);
    }
    king_->UpdateFronts();
    ASSERT_EQ(Fronts(), (Ids{{13}}));
    EXPECT_NE(king_->GetFronts().GetHead()->data, old);
    EXPECT_TRUE(old->IsCanceled());
    EXPECT_TRUE(old->IsEmpty());
    EXPECT_EQ(GetProvince(13)->GetFront(), king_->GetFronts().GetHead()->data);
    GetScheduler()->ExecuteDue(); // the kill deletes the old front
}

TEST_F(KingFrontTest, AProvinceTakenByAHumanLeavesItsFrontAndTheFrontMovesBack)
{
    Build();
    GetProvince(13)->SetController(&b_);
    king_->OnProvinceControlChanged(&a_, GetProvince(13));
    EXPECT_EQ(Fronts(), (Ids{{12}}));
    EXPECT_EQ(GetProvince(13)->GetFront(), nullptr);
    GetScheduler()->ExecuteDue();
}

TEST_F(KingFrontTest, AProvinceTakenByAComputerIsCleanedUpByTheWinnersKing)
{
    ComputerRealm d{5};
    SetCountryAt(5, &d);
    War(a_, d);
    Build();
    CAIKing winner(&d);
    winner.AssignNewId();
    d.king = &winner;
    CTQUnit& bound = Listed(&a_, 11);
    king_->GetGarrisonMinister()->TakeUnit(&bound);
    Order(bound, 13);
    CFront* front = king_->GetFronts().GetHead()->data;
    GetProvince(13)->SetController(&d);

    // The loser's king only stops the armies bound for the province.
    king_->OnProvinceControlChanged(&a_, GetProvince(13));
    EXPECT_FALSE(bound.IsMoving());
    EXPECT_EQ(Fronts(), (Ids{{13}}));

    // The winner's king takes the emptied front off the loser's list and cancels it.
    winner.OnProvinceControlChanged(&a_, GetProvince(13));
    EXPECT_FALSE(king_->GetFronts().Contains(front));
    EXPECT_TRUE(front->IsCanceled());
    EXPECT_NE(GetProvince(13)->GetFront(), front);
    GetScheduler()->ExecuteDue();
    ClearQueued();
    d.king = nullptr;
    SetCountryAt(5, nullptr);
}

TEST_F(KingFrontTest, TheAreaHandOutGivesAGarrisonAtItsLimitOnlyToANeedyFrontAndCancelsATransport)
{
    a_.SetCapitalId(11);
    Build();
    CFront* front = king_->GetFronts().GetHead()->data;
    // 1 of the area's 10 divisions is the garrison's: exactly its hand-out limit of 0.1.
    CTQUnit& big = Listed(&a_, 11, 9);
    king_->TakeUnit(&big);
    CTQUnit& guard = Listed(&a_, 12);
    king_->GetGarrisonMinister()->TakeUnit(&guard);
    TestPlan& plan = Plan(5.0F);
    EXPECT_EQ(king_->HandOutUnits(1, &plan, 13), 0) << "a plan gets no garrison at its limit";
    EXPECT_EQ(king_->HandOutUnits(1, front, 13), 1) << "a front short of its provinces + 3 does";
    EXPECT_EQ(guard.GetAIAgent(), front);
    EXPECT_EQ(PathOf(guard), (std::vector<int>{13}));

    TestPlan& transport = Plan(1.0F, kPlanTransport);
    CTQUnit& shipped = Listed(&a_, 12);
    transport.TakeUnit(&shipped);
    EXPECT_EQ(king_->HandOutUnits(2, &plan, 13), 2) << "the front's army and the shipped one; 9 divisions would overshoot";
    EXPECT_EQ(shipped.GetAIAgent(), &plan);
    EXPECT_TRUE(transport.IsCanceled());
    EXPECT_EQ(king_->HandOutUnits(0, &plan, 13), 0);
    ClearQueued();
}

TEST_F(KingFrontTest, OutsideTheCapitalsAreaAnArmyInPoorLandIsHandedOutOnlyAlongAWellHeldSafePath)
{
    // No capital: the king's army in 11 goes to the front at 13 by 12. Level counter 0 is
    // the level factor 0.25, poor; 1 is 0.40.
    Build();
    TestPlan& plan = Plan(5.0F);
    const struct {
        std::int32_t at11, at12, at13;
        bool enemyIn12;
        std::int32_t given;
        const char* why;
    } cases[] = {
        {1, 0, 0, false, 1, "its own province is well held: no path is asked"},
        {0, 1, 1, false, 1, "the path 12, 13 is well held"},
        {0, 0, 1, false, 0, "the path passes through poor 12"},
        {0, 1, 0, false, 0, "the path ends in the poor target"},
        {0, 1, 1, true, 0, "an enemy army in 12 leaves no safe path"},
    };
    for (const auto& c : cases) {
        GetProvince(11)->SetLevelCounter(c.at11);
        GetProvince(12)->SetLevelCounter(c.at12);
        GetProvince(13)->SetLevelCounter(c.at13);
        if (c.enemyIn12) {
            MakeUnit(&b_, 12);
        }
        CTQUnit& army = Listed(&a_, 11);
        king_->TakeUnit(&army);
        EXPECT_EQ(king_->HandOutUnits(1, &plan, 13), c.given) << c.why;
        EXPECT_EQ(army.GetAIAgent() == &plan, c.given == 1) << c.why;
        a_.GetUnits().Remove(&army);
    }
    ClearQueued();
}

TEST_F(KingTest, OnlyTheKingsOwnArmiesHeldByItOrItsGarrisonJoinAVassalsFront)
{
    // a's vassal c holds 15 beside b's 16, next to a's 11.
    MakeVassal();
    Chain({11, 15, 16});
    Hold(&a_, {11});
    Hold(&c_, {15});
    Hold(&b_, {16});
    War(a_, b_);
    BuildAreas();
    CTQUnit& own = Listed(&a_, 15);
    CTQUnit& vassals = Listed(&c_, 15);
    king_->TakeUnit(&vassals);
    king_->Start();
    ASSERT_EQ(Fronts(), (Ids{{15}}));
    EXPECT_EQ(own.GetAIAgent(), king_->GetFronts().GetHead()->data);
    EXPECT_NE(vassals.GetAIAgent(), king_->GetFronts().GetHead()->data);
}

TEST_F(KingTest, NeitherTheRealmNorAPeacefulNeighbourNorWaterMakesAFront)
{
    // 11 of a touches its vassal c (at war, 12), b at peace (13) and an ocean of d at war (14).
    MakeVassal();
    KillRecordingCountry d{5};
    SetCountryAt(5, &d);
    for (const std::int32_t neighbour : {12, 13, 14}) {
        Link(11, neighbour);
    }
    GetProvince(14)->SetTerrain(kTerrainOcean);
    Hold(&a_, {11});
    Hold(&c_, {12});
    Hold(&b_, {13});
    GetProvince(14)->LinkController(&d);
    War(a_, c_);
    War(a_, d);
    BuildAreas();
    king_->RebuildAlliedAreas();
    king_->UpdateFronts();
    EXPECT_TRUE(Fronts().empty());
    War(a_, b_);
    king_->UpdateFronts();
    EXPECT_EQ(Fronts(), (Ids{{11}}));
    ClearQueued();
    king_.reset();
    SetCountryAt(5, nullptr);
}

/// The divisions of the western front and the fronts after the two meet.
struct JoinCase {
    std::int32_t westDivisions;
    Ids fronts;
};

class KingJoinTest : public KingWorld, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(KingJoinTest, TwoFrontsThatMeetAreJoinedIntoTheOneWithMoreDivisionsTheFirstMetOnATie)
{
    // a's 12-13-14; b's 17 faces 12 and 18 faces 14; c's 16, beside 13, becomes an enemy.
    Chain({12, 13, 14});
    Link(12, 17);
    Link(14, 18);
    Link(13, 16);
    Hold(&a_, {12, 13, 14});
    Hold(&b_, {17, 18});
    Hold(&c_, {16});
    War(a_, b_);
    BuildAreas();
    Listed(&a_, 12, GetParam().westDivisions);
    Listed(&a_, 14, 1);
    king_->Start();
    ASSERT_EQ(king_->GetFronts().GetCount(), 2U);
    War(a_, c_);
    king_->UpdateFronts();
    EXPECT_EQ(Fronts(), GetParam().fronts);
    for (const std::int32_t id : {12, 13, 14}) {
        EXPECT_EQ(GetProvince(id)->GetFront(), king_->GetFronts().GetHead()->data) << id;
    }
    GetScheduler()->ExecuteDue(); // the kill deletes the front joined into the other
}

INSTANTIATE_TEST_SUITE_P(Divisions, KingJoinTest,
                         ::testing::Values(JoinCase{2, {{12, 13, 14}}}, JoinCase{1, {{14, 12, 13}}}));

TEST_F(KingTest, AnArmyAbroadAtPeaceMarchesToTheCapitalOrIsDisbandedEndingThePass)
{
    Chain({11, 12});
    a_.SetCapitalId(11);
    CTQUnit& home = Listed(&a_, 12);
    home.SetExiled(true);
    CTQUnit& stay = Listed(&a_, 11);
    ClearSent();
    king_->SendArmiesHome();
    EXPECT_EQ(PathOf(home), (std::vector<int>{11}));
    EXPECT_FALSE(stay.IsMoving());

    // Cut off: the first stranded army is disbanded and the next one waits.
    CTQUnit& stranded = Listed(&a_, 15);
    stranded.SetExiled(true);
    CTQUnit& next = Listed(&a_, 16);
    next.SetExiled(true);
    ClearQueued();
    king_->SendArmiesHome();
    std::vector<std::uint32_t> posted;
    for (CTQEvent* event : Waiting(CTQEVT_REQUEST_DISBAND_UNIT)) {
        posted.push_back(event->GetType());
    }
    EXPECT_EQ(posted.size(), 1U);
    EXPECT_FALSE(next.IsMoving());

    // At war nobody is sent home.
    a_.SetAtWar(true);
    ClearQueued();
    king_->SendArmiesHome();
    EXPECT_TRUE(Waiting(CTQEVT_REQUEST_DISBAND_UNIT).empty());
    ClearQueued();
}

TEST_F(KingTest, TheKingsStopEndsItsMinistersGeneralsAndFrontsAndNothingNamesThemAfter)
{
    Chain({11, 12});
    Hold(&a_, {11});
    Hold(&b_, {12});
    War(a_, b_);
    BuildAreas();
    CTQUnit& army = Listed(&a_, 11);
    king_->Start();
    ASSERT_EQ(Fronts(), (Ids{{11}}));
    ASSERT_EQ(king_->GetGenerals().GetCount(), 1U);
    const std::vector<CTQID> ids = {king_->GetArchitect()->GetId(), king_->GetGarrisonMinister()->GetId(),
                                    king_->GetGenerals().GetHead()->data->GetId(),
                                    king_->GetFronts().GetHead()->data->GetId()};
    king_->AddGeneral(GetProvince(11)->GetArea()->AsLandArea());
    EXPECT_EQ(king_->GetGenerals().GetCount(), 1U) << "an area keeps its one general";

    king_->Stop();
    EXPECT_TRUE(king_->GetPeons().IsEmpty());
    EXPECT_TRUE(king_->GetFronts().IsEmpty());
    EXPECT_EQ(king_->GetArchitect(), nullptr);
    EXPECT_EQ(king_->GetGarrisonMinister(), nullptr);
    GetScheduler()->ExecuteDue();
    for (const CTQID& id : ids) {
        EXPECT_EQ(FindIdentity(id), nullptr) << "agent #" << id.number << " is deleted";
    }
    EXPECT_EQ(GetProvince(11)->GetFront(), nullptr);
    EXPECT_EQ(army.GetAIAgent(), nullptr);
}

TEST_F(KingTest, AFrontLetGoByTheKingIsKilledAndOnesStillListedGoWithTheKing)
{
    Chain({11, 12});
    Hold(&a_, {11});
    Hold(&b_, {12});
    War(a_, b_);
    BuildAreas();
    king_->Start();
    CFront* front = king_->GetFronts().GetHead()->data;
    const CTQID id = front->GetId();
    front->Cancel();
    GetScheduler()->ExecuteDue();
    EXPECT_EQ(FindIdentity(id), nullptr);
    EXPECT_EQ(GetProvince(11)->GetFront(), nullptr);

    king_->UpdateFronts();
    ASSERT_EQ(Fronts(), (Ids{{11}}));
    king_.reset();
    EXPECT_EQ(GetProvince(11)->GetFront(), nullptr) << "the king deletes the fronts it still lists";
    EXPECT_EQ(GetProvince(11)->GetAIKing(), nullptr);
}

TEST_F(KingTest, TheKingKeepsTheProvincesItsCountryOwnsAndNoneNamesItOnceItIsGone)
{
    king_->Start();
    Owned(11, &a_);
    king_->OnProvinceOwnerChanged(nullptr, GetProvince(11));
    EXPECT_TRUE(king_->GetProvinces().Contains(GetProvince(11)));
    EXPECT_TRUE(king_->OwnsProvince(GetProvince(11)));
    owners_.back().SetOwner(&b_);
    NotifyProvinceSubscribers(kOwnerChangeTopic, &a_, *GetProvince(11));
    EXPECT_FALSE(king_->GetProvinces().Contains(GetProvince(11)));
    EXPECT_EQ(GetProvince(11)->GetAIKing(), king_.get()) << "a province it lost still names it";
    ClearQueued();
    king_.reset();
    EXPECT_EQ(GetProvince(11)->GetAIKing(), nullptr);
}

} // namespace
