/** @file CAIMilitaryMinister.cpp The military minister's review and choice ticks, its candidates and the choice that starts them. */
#include "ai/CAIMilitaryMinister.h"

#include "ai/AITopics.h"
#include "ai/CAIKing.h"
#include "ai/RandomTickDelay.h"
#include "world/CProvince.h"
#include "world/WorldNotices.h"

#include <utility>

namespace {

/// What a running plan or a candidate weighs: its root's priority.
float Prio(const CAIPlan& plan)
{
    return plan.GetRootPriority();
}

} // namespace

CAIMilitaryMinister::~CAIMilitaryMinister() = default;

CAIKing* CAIMilitaryMinister::King()
{
    // Ministers are made by their king alone.
    return static_cast<CAIKing*>(GetKing());
}

// The index is 0 or 1; at() throws for any other. A null prototype is accepted and leaves the
// place empty, so EvaluateTarget refuses that index from then on.
void CAIMilitaryMinister::SetPrototype(std::size_t index, std::unique_ptr<CAIMilitaryPlan> prototype)
{
    prototypes_.at(index) = std::move(prototype);
    if (prototypes_.at(index) != nullptr) {
        prototypes_.at(index)->Attach(this);
    }
}

void CAIMilitaryMinister::DeletePrototypes()
{
    for (std::unique_ptr<CAIMilitaryPlan>& prototype : prototypes_) {
        prototype.reset();
    }
}

void CAIMilitaryMinister::SetArea(CTQLandArea* area)
{
    area_ = area;
    capacity_ = 2;
    CAIAgent::Start();
    ScheduleTick(RandomTickDelay(10, 30), 1);
    for (const std::int32_t topic : {kQuietTopic15, kQuietTopic16, kOwnerChangeTopic}) {
        Subscribe(topic, false);
    }
}

void CAIMilitaryMinister::Stop()
{
    // The same topics as SetArea subscribes to: a topic added there needs its counterpart here.
    for (const std::int32_t topic : {kQuietTopic15, kQuietTopic16, kOwnerChangeTopic}) {
        Unsubscribe(topic);
    }
    CAIAgent::Stop();
}

void CAIMilitaryMinister::Think(std::int32_t value)
{
    if (value != 0) {
        // The armies offered since the last review may be offered again.
        DetachAllUnits();
        // The 1 comes back as the value and leads into this branch again, so each review books the
        // next one.
        ScheduleTick(RandomTickDelay(12, 16), 1);
        return;
    }
    // Cleared before choosing, so that the next plan kept as a candidate can book a new choice
    // tick.
    choicePending_ = 0;
    if (candidateCount_ > 0) {
        ChooseCandidates();
    }
}

bool CAIMilitaryMinister::EvaluateTarget(std::int32_t index, CProvince* province)
{
    // A stopped minister has given up its prototypes.
    const auto at = static_cast<std::size_t>(index);
    // A province already aimed at is turned down before Init, so no second plan for it is valued.
    if (FindPlanFor(*province) != nullptr || prototypes_.at(at) == nullptr) {
        return false;
    }
    prototypes_.at(at)->Init(province);
    // Init marks a target it refuses with a negative priority, as the land attack does with -1.0
    // for a sea province. The prototype stays in its place and the next Init overwrites it.
    if (prototypes_.at(at)->GetPriority() < 0.0F) {
        return false;
    }
    std::unique_ptr<CAIMilitaryPlan> valued = std::move(prototypes_.at(at));
    // The reference outlives the move below, since only ownership changes hands. A plan just
    // inserted never lands in the third place, so it is not the one InsertCandidate deletes.
    CAIMilitaryPlan& kept = *valued;
    if (!InsertCandidate(valued)) {
        // A refused plan was not moved from, so it can go back as the prototype.
        prototypes_.at(at) = std::move(valued);
        return false;
    }
    SetPrototype(at, std::unique_ptr<CAIMilitaryPlan>(kept.Clone(King())));
    return true;
}

CAIMilitaryPlan* CAIMilitaryMinister::FindPlanFor(const CProvince& province)
{
    for (CAIAgent* peon : GetPeons()) {
        CAIPlan* plan = peon->GetPlan();
        CAIMilitaryPlan* military = plan != nullptr && plan->CanReleaseUnits() ? plan->GetMilitaryPlan() : nullptr;
        // Defend plans are passed over, so a province being defended can still be valued as a
        // target.
        if (military != nullptr && military->GetPlanType() != kPlanDefend
            && military->GetTargetProvince() == &province) {
            return military;
        }
    }
    for (std::size_t place = 0; place < 2; ++place) {
        CAIMilitaryPlan* candidate = candidates_.at(place).get();
        if (candidate != nullptr && candidate->CanReleaseUnits()
            && candidate->GetTargetProvinceId() == province.GetProvinceId()) {
            return candidate;
        }
    }
    return nullptr;
}

// The plan is moved from only when the result is true. Candidates stay sorted from the front
// without gaps, which lets the last one held stand for the worst.
bool CAIMilitaryMinister::InsertCandidate(std::unique_ptr<CAIMilitaryPlan>& plan)
{
    const auto n = static_cast<std::size_t>(candidateCount_);
    if (n > 0 && Prio(*plan) > Prio(*candidates_.at(n - 1))) {
        std::size_t place = n;
        while (place > 0 && Prio(*plan) > Prio(*candidates_.at(place - 1))) {
            // With 50 and 30 held, a plan of 40 pushes 30 into the third place and takes the
            // second; 30 is then deleted and the count stays 2. A second plan of 30 would be
            // refused, as only a strictly higher priority moves ahead.
            candidates_.at(place) = std::move(candidates_.at(place - 1));
            --place;
        }
        candidates_.at(place) = std::move(plan);
    } else if (n <= 1) {
        candidates_.at(n) = std::move(plan);
    } else {
        return false;
    }
    if (candidates_.at(2) != nullptr) {
        candidates_.at(2).reset();
    } else {
        candidateCount_ = static_cast<std::int32_t>(n) + 1;
    }
    // One choice tick serves all candidates kept before it comes; the 0 makes Think choose instead
    // of review.
    if (choicePending_ == 0) {
        choicePending_ = 1;
        ScheduleTick(1, 0);
    }
    return true;
}

CAIMilitaryPlan* CAIMilitaryMinister::WeakestPlan()
{
    CAIPlan* weakest = nullptr;
    for (CAIAgent* peon : GetPeons()) {
        CAIPlan* plan = peon->GetPlan();
        // Defend plans are never given up for a candidate, though they do count against the
        // capacity in ChooseCandidates.
        if (plan != nullptr && plan->GetPlanType() != kPlanDefend && (weakest == nullptr || Prio(*plan) < Prio(*weakest))) {
            weakest = plan;
        }
    }
    return weakest != nullptr ? weakest->GetMilitaryPlan() : nullptr;
}

void CAIMilitaryMinister::ChooseCandidates()
{
    // Found before any candidate becomes a peon, so a plan started below cannot be picked as the
    // weakest.
    CAIMilitaryPlan* weakest = WeakestPlan();
    for (std::size_t place = 0; place < static_cast<std::size_t>(candidateCount_); ++place) {
        CAIMilitaryPlan* candidate = candidates_.at(place).get();
        if (candidate->GetPlanType() == kPlanInvasion && King()->GetRunningInvasions() > 3) {
            continue;
        }
        // Counted anew for each candidate, since every start adds a peon. With a capacity of 2 and
        // one plan running, the first candidate fills the room and the second must beat the
        // weakest.
        const bool room = static_cast<std::int32_t>(GetPeons().GetCount()) < capacity_;
        if (room || (weakest != nullptr && Prio(*candidate) > Prio(*weakest))) {
            // A started candidate is a peon: the agent's tree owns it from here.
            AddPeon(candidates_.at(place).release());
            candidate->Start();
        }
        // Without room at most one candidate is started, because only one running plan is
        // cancelled for it afterwards.
        if (!room) {
            break;
        }
    }
    for (std::unique_ptr<CAIMilitaryPlan>& candidate : candidates_) {
        candidate.reset();
    }
    candidateCount_ = 0;
    // The better candidate has taken the weakest plan's place.
    if (static_cast<std::int32_t>(GetPeons().GetCount()) > capacity_ && weakest != nullptr) {
        weakest->Cancel();
    }
}
