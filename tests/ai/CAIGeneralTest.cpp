/** @file CAIGeneralTest.cpp Tests of the generals: the candidates they keep, the choice that starts them, the provinces they value, their review ticks, the armies they pass on, and their end. */
#include "ai/CAIGeneral.h"

#include "KingWorld.h"
#include "ai/CAIInvasionPlan.h"
#include "countries/CountrySubscribers.h"
#include "events/GenericEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// A plan that notes each army offered to it under its name, and takes it when told to.
class OfferedPlan : public TestPlan {
public:
    OfferedPlan(CAIKing* king, std::int32_t kind, std::vector<std::string>& log, std::string name, bool takes)
        : TestPlan(king, kind, 1.0F), takes(takes), log_(log), name_(std::move(name))
    {
    }
    bool TakeUnit(CTQUnit* unit) override
    {
        log_.push_back(name_);
        return takes && TestPlan::TakeUnit(unit);
    }

    bool takes;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

/// Country a holds 11 and 12, b holds 13 beyond them, at war; a's capital is 11. The
/// general of a's area (11, 12) is made as the king makes it.
class GeneralTest : public KingWorld {
protected:
    void SetUp() override
    {
        KingWorld::SetUp();
        Chain({11, 12, 13});
        Hold(&a_, {11, 12});
        Hold(&b_, {13});
        War(a_, b_);
        a_.SetCapitalId(11);
        BuildAreas();
        area_ = GetProvince(11)->GetArea()->AsLandArea();
        king_->AddGeneral(area_);
        general_ = king_->FindGeneralForArea(area_);
        ClearQueued();
    }
    void TearDown() override
    {
        // The plans let go are deleted by their kill events.
        GetScheduler()->ExecuteDue();
        KingWorld::TearDown();
    }

    /// A plan of the kind and priority made for the general, not yet a candidate.
    std::unique_ptr<CAIMilitaryPlan> Candidate(float priority, std::int32_t kind = 2)
    {
        auto plan = std::make_unique<TestPlan>(king_.get(), kind, priority);
        plan->Attach(general_);
        return plan;
    }

    /// The general's end and a new one for the area, for the next case of a table.
    void NewGeneral()
    {
        king_->RemoveLandArea(area_);
        GetScheduler()->ExecuteDue();
        king_->AddGeneral(area_);
        general_ = king_->FindGeneralForArea(area_);
        ClearQueued();
    }

    /// A started plan of the general against the province.
    CAIMilitaryPlan& Running(float priority, std::int32_t target, std::int32_t kind = 2)
    {
        return Run(new TestPlan(king_.get(), kind, priority), target, priority);
    }
    CAIMilitaryPlan& Run(CAIMilitaryPlan* plan, std::int32_t target, float priority)
    {
        plan->Attach(general_);
        plan->Init(GetProvince(target));
        plan->SetPriority(priority);
        general_->AddPeon(plan);
        plan->Start();
        return *plan;
    }

    /// The kinds of the general's candidates, best first.
    std::vector<std::int32_t> CandidateKinds() const
    {
        std::vector<std::int32_t> kinds;
        for (std::size_t place = 0; place < static_cast<std::size_t>(general_->GetCandidateCount()); ++place) {
            kinds.push_back(general_->GetCandidate(place)->GetPlanType());
        }
        return kinds;
    }

    /// The province, controlled by b while it still lies in a's area, where an invasion
    /// may land.
    void Landing(std::int32_t id)
    {
        GetProvince(id)->LinkController(&b_);
        GetProvince(id)->SetCoastal(true);
        GetProvince(id)->SetBeachCount(1);
    }
    static void ControlChanged(std::int32_t id)
    {
        NotifyCountryPairSubscribers(kControlChangeTopic, kControlChangeHook, 0, nullptr, *GetProvince(id));
    }

    CTQLandArea* area_ = nullptr;
    CAIGeneral* general_ = nullptr;
};

TEST_F(GeneralTest, ItHoldsTwoCandidatesBestFirstAndEqualOnesBehind)
{
    // Plans are told apart by their kinds: held ones 101, 102, the new one 103.
    const struct {
        std::vector<float> held;
        float priority;
        bool kept;
        std::vector<std::int32_t> kinds;
        bool deleted;  ///< a held plan was pushed out and deleted
    } cases[] = {
        {{}, 2.0F, true, {103}, false},
        {{5.0F}, 5.0F, true, {101, 103}, false},
        {{5.0F}, 6.0F, true, {103, 101}, false},
        {{5.0F, 3.0F}, 4.0F, true, {101, 103}, true},
        {{5.0F, 3.0F}, 9.0F, true, {103, 101}, true},
        {{5.0F, 3.0F}, 3.0F, false, {101, 102}, false},
    };
    for (const auto& c : cases) {
        std::vector<CTQID> held;
        for (std::size_t i = 0; i < c.held.size(); ++i) {
            auto plan = Candidate(c.held[i], 101 + static_cast<std::int32_t>(i));
            held.push_back(plan->GetId());
            ASSERT_TRUE(general_->InsertCandidate(plan));
        }
        auto plan = Candidate(c.priority, 103);
        EXPECT_EQ(general_->InsertCandidate(plan), c.kept) << c.priority;
        EXPECT_EQ(plan == nullptr, c.kept) << "a kept plan is the general's";
        EXPECT_EQ(CandidateKinds(), c.kinds) << c.priority;
        EXPECT_EQ(held.size() == 2 && FindIdentity(held[1]) == nullptr, c.deleted) << c.priority;
        // One choice tick, for tomorrow, however many were kept.
        const std::vector<CTQEvent*> ticks = Waiting(CTQEVT_AI_TICK);
        ASSERT_EQ(ticks.size(), 1U);
        EXPECT_EQ(ticks[0]->GetDate(), DaysAfter(today_, 1));
        EXPECT_EQ(CTQIntEvent(*ticks[0]).Get(CTQIntData::value), 0);
        NewGeneral();
    }
}

TEST_F(GeneralTest, TheChoiceStartsWhatItHasRoomForAndABetterOneInPlaceOfTheWeakest)
{
    // Running plans aim at 13; the weakest is chosen before any candidate starts.
    const struct {
        std::vector<float> running;
        std::vector<float> candidates;
        std::int32_t candidateKind;
        std::int32_t invasions;  ///< of the country, running elsewhere
        std::vector<float> after;  ///< the priorities of the running plans, in order
        std::vector<bool> cancelled;  ///< of the plans that ran before
        std::vector<bool> started;  ///< of the candidates; the others are deleted
    } cases[] = {
        {{2.0F, 6.0F}, {4.0F}, 2, 0, {6.0F, 4.0F}, {true, false}, {true}},
        {{2.0F, 6.0F}, {2.0F}, 2, 0, {2.0F, 6.0F}, {false, false}, {false}},
        {{6.0F}, {5.0F, 4.0F}, 2, 0, {6.0F, 5.0F}, {false}, {true, false}},
        {{}, {5.0F, 4.0F}, 2, 0, {5.0F, 4.0F}, {}, {true, true}},
        {{2.0F, 6.0F}, {5.0F, 4.0F}, 2, 0, {6.0F, 5.0F}, {true, false}, {true, false}},
        {{}, {7.0F}, kPlanInvasion, 4, {}, {}, {false}},
        {{}, {7.0F}, kPlanInvasion, 3, {7.0F}, {}, {true}},
    };
    for (const auto& c : cases) {
        std::vector<CAIMilitaryPlan*> before;
        for (const float priority : c.running) {
            before.push_back(&Running(priority, 13));
        }
        std::vector<CTQID> waiting;
        for (const float priority : c.candidates) {
            auto plan = Candidate(priority, c.candidateKind);
            waiting.push_back(plan->GetId());
            general_->InsertCandidate(plan);
        }
        king_->AddRunningInvasions(c.invasions);
        general_->Think(0);
        std::vector<float> after;
        for (CAIAgent* peon : general_->GetPeons()) {
            after.push_back(peon->GetPlan()->GetPriority());
            EXPECT_TRUE(peon->IsActive());
        }
        EXPECT_EQ(after, c.after);
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(before[i]->IsCanceled(), c.cancelled[i]) << "plan of priority " << c.running[i];
        }
        EXPECT_EQ(general_->GetCandidateCount(), 0);
        GetScheduler()->ExecuteDue();
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            EXPECT_EQ(FindIdentity(waiting[i]) != nullptr, c.started[i]) << "candidate of priority " << c.candidates[i];
        }
        king_->AddRunningInvasions(-c.invasions);
        NewGeneral();
    }
}

TEST_F(GeneralTest, AProvinceOfItsAreaIsValuedOnceWhileItsPlanWaitsAndAfreshAfter)
{
    Landing(12);
    CAIMilitaryPlan* prototype = general_->GetPrototype(1);
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(general_->GetPrototype(0), nullptr) << "a general keeps an invasion prototype only";
    ControlChanged(12);
    ASSERT_EQ(general_->GetCandidateCount(), 1);
    EXPECT_EQ(general_->GetCandidate(0), prototype) << "the valued prototype itself waits";
    EXPECT_EQ(general_->GetCandidate(0)->GetTargetProvinceId(), 12);
    CAIMilitaryPlan* fresh = general_->GetPrototype(1);
    ASSERT_NE(fresh, prototype);
    EXPECT_EQ(fresh->GetPlanType(), kPlanInvasion);
    EXPECT_EQ(fresh->GetTargetProvince(), nullptr);
    EXPECT_EQ(fresh->GetBoss(), general_);

    // While it waits, neither a change of control nor rebels value it again.
    ControlChanged(12);
    NotifyCountryPairSubscribers(kRebelsRaisedTopic, kRebelsRaisedHook, 0, nullptr, *GetProvince(12));
    EXPECT_EQ(general_->GetCandidateCount(), 1);
    EXPECT_EQ(general_->GetPrototype(1), fresh);
    // A province of another area is no business of this general's.
    Landing(13);
    ControlChanged(13);
    EXPECT_EQ(general_->GetCandidateCount(), 1);

    // Deleted at the choice (four invasions run), the next change values it afresh.
    king_->AddRunningInvasions(4);
    general_->Think(0);
    EXPECT_EQ(general_->GetCandidateCount(), 0);
    EXPECT_TRUE(general_->GetPeons().IsEmpty());
    ControlChanged(12);
    EXPECT_EQ(general_->GetCandidateCount(), 1);
    king_->AddRunningInvasions(-4);
}

TEST_F(GeneralTest, AProvinceItCannotInvadeLeavesThePrototypeToBeValuedAgain)
{
    // 11 is a's own: no invasion lands there.
    GetProvince(11)->SetCoastal(true);
    GetProvince(11)->SetBeachCount(1);
    CAIMilitaryPlan* prototype = general_->GetPrototype(1);
    EXPECT_FALSE(general_->EvaluateTarget(1, GetProvince(11)));
    EXPECT_EQ(general_->GetCandidateCount(), 0);
    EXPECT_EQ(general_->GetPrototype(1), prototype);
    EXPECT_EQ(prototype->GetPriority(), -1.0F);
    EXPECT_TRUE(Waiting(CTQEVT_AI_TICK).empty()) << "nothing to choose";
    Landing(11);
    EXPECT_TRUE(general_->EvaluateTarget(1, GetProvince(11)));
    EXPECT_EQ(general_->GetCandidateCount(), 1);
    EXPECT_EQ(general_->GetCandidate(0), prototype);

    // Behind two better candidates a valued invasion is not kept: it stays the prototype.
    for (int i = 0; i < 2; ++i) {
        auto better = Candidate(1000.0F);
        general_->InsertCandidate(better);
    }
    Landing(12);
    prototype = general_->GetPrototype(1);
    EXPECT_FALSE(general_->EvaluateTarget(1, GetProvince(12)));
    EXPECT_EQ(general_->GetPrototype(1), prototype);
    EXPECT_EQ(prototype->GetTargetProvinceId(), 12);
    EXPECT_GT(prototype->GetPriority(), 0.0F);
    EXPECT_EQ(CandidateKinds(), (std::vector<std::int32_t>{2, 2}));
}

TEST_F(GeneralTest, ReviewsComeTenToThirtyDaysAfterTheSetUpThenEveryTwelveToSixteen)
{
    // Without settings the aggressiveness is 1: the first review in 9 + a draw below 27
    // days, the others in 11 + a draw below 15.
    CAIGeneral general(&a_, king_.get());
    general.Attach(king_.get());
    SeedNextDraw(27, 4);
    general.Setup(area_);
    std::vector<CTQEvent*> ticks = Waiting(CTQEVT_AI_TICK);
    ASSERT_EQ(ticks.size(), 1U);
    EXPECT_EQ(ticks[0]->GetDate(), DaysAfter(today_, 13));
    EXPECT_EQ(CTQIntEvent(*ticks[0]).Get(CTQIntData::value), 1);
    EXPECT_TRUE(general.IsActive());
    ClearQueued();

    // A review forgets the armies it was offered and watched.
    CTQUnit& army = Listed(&a_, 11);
    EXPECT_FALSE(general.TakeUnit(&army)) << "no plan runs to take it";
    EXPECT_TRUE(general.HasUnit(&army));
    EXPECT_EQ(army.GetAgents().GetHead()->data, &general);
    SeedNextDraw(15, 14);
    general.Think(1);
    ticks = Waiting(CTQEVT_AI_TICK);
    ASSERT_EQ(ticks.size(), 1U);
    EXPECT_EQ(ticks[0]->GetDate(), DaysAfter(today_, 25));
    EXPECT_EQ(CTQIntEvent(*ticks[0]).Get(CTQIntData::value), 1);
    EXPECT_FALSE(general.HasUnit(&army));
    EXPECT_TRUE(army.GetAgents().IsEmpty());
    ClearQueued();
}

TEST_F(GeneralTest, AnArmyIsOfferedToItsRunningPlansNearestTargetFirstInExchangeOrder)
{
    // The army stands in 11; the targets of A and B lie one step away on either side,
    // C's in 11 itself. A defence plan and a plan that watches the army already are
    // passed over. The exchange order puts B before A although A came first.
    std::vector<std::string> log;
    CTQUnit& army = Listed(&a_, 11);
    const auto offered = [&](const std::string& name, std::int32_t target, bool takes,
                             std::int32_t kind = 2) -> OfferedPlan& {
        auto* plan = new OfferedPlan(king_.get(), kind, log, name, takes);
        Run(plan, target, 1.0F);
        return *plan;
    };
    offered("A", 10, false);
    offered("D", 11, false, kPlanDefend);
    OfferedPlan& b = offered("B", 12, true);
    offered("E", 11, false).AttachUnit(&army);
    offered("C", 11, false);
    EXPECT_TRUE(general_->TakeUnit(&army));
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(army.GetAIAgent(), &b);
    EXPECT_FALSE(general_->HasUnit(&army));

    // When none takes it, each is asked (E, not watching this one, among them) and the
    // general watches it.
    log.clear();
    b.takes = false;
    CTQUnit& other = Listed(&a_, 11);
    EXPECT_FALSE(general_->TakeUnit(&other));
    EXPECT_EQ(log, (std::vector<std::string>{"E", "C", "A", "B"}));
    EXPECT_TRUE(general_->HasUnit(&other));
    EXPECT_EQ(other.GetAIAgent(), nullptr);
}

TEST_F(GeneralTest, AGeneralTheKingCancelsGoesWithItsPrototypeCandidatesAndPlans)
{
    Landing(12);
    ControlChanged(12);
    const CAIMilitaryPlan& plan = Running(5.0F, 13);
    const std::vector<CTQID> ids = {general_->GetId(), general_->GetCandidate(0)->GetId(),
                                    general_->GetPrototype(1)->GetId(), plan.GetId()};
    CAIGeneral* general = general_;
    king_->RemoveLandArea(area_);
    EXPECT_EQ(king_->FindGeneralForArea(area_), nullptr);
    EXPECT_TRUE(king_->GetGenerals().IsEmpty());
    EXPECT_FALSE(king_->GetPeons().Contains(general));
    // Stopped, it has let its prototype and plans go; the candidate waits for its end.
    EXPECT_EQ(general->GetPrototype(1), nullptr);
    EXPECT_TRUE(plan.IsCanceled());
    EXPECT_TRUE(general->GetPeons().IsEmpty());
    EXPECT_EQ(general->GetCandidateCount(), 1);
    GetScheduler()->ExecuteDue();
    for (const CTQID& id : ids) {
        EXPECT_EQ(FindIdentity(id), nullptr) << "agent #" << id.number << " is deleted";
    }
}

} // namespace
