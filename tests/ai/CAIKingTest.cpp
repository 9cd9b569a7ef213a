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

TEST_F(KingTest, AreasJoinTheFirstAlliedAreaTheyTouchAndAVassalsAreasCountToo)
{
    // A (11) and B (13) are a's, C (12) its vassal's, between them: A, B, C in that order.
    MakeVassal();
    Chain({11, 12, 13});
    Hold(&a_, {11, 13});
    Hold(&c_, {12});
    BuildAreas();
    king_->RebuildAlliedAreas();
    std::vector<std::vector<std::int32_t>> blocks;
    for (const CAlliedArea* allied : king_->GetAlliedAreas()) {
        blocks.emplace_back();
        for (CTQLandArea* area : *allied) {
            blocks.back().push_back(area->GetProvinces().GetHead()->data->GetProvinceId());
        }
    }
    EXPECT_EQ(blocks, (Ids{{11, 12}, {13}}));

    // An area about to be freed leaves every allied area at once.
    CTQLandArea* vassalArea = GetProvince(12)->GetArea()->AsLandArea();
    king_->ForgetArea(vassalArea);
    EXPECT_FALSE(king_->GetAlliedAreas().GetHead()->data->Contains(vassalArea));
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
