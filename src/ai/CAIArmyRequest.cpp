/** @file CAIArmyRequest.cpp The division grant: the king's nearest armies that the requester may take, in order of distance. */
#include "ai/CAIRequest.h"

#include "ai/CAIKing.h"
#include "ai/CAIPlan.h"
#include "ai/ExchangeSort.h"
#include "countries/CTQCountry.h"
#include "military/CTQUnit.h"
#include "world/AreaOperations.h"
#include "world/CProvince.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

/// The most units one grant weighs.
constexpr std::size_t kGrantCandidates = 100;

// Answers a plan's request for divisions out of the armies of the king's country. Eligible armies
// are first gathered with a score, where lower is better, then sorted and offered to the plan one
// by one. The plan may refuse an army, and the request shrinks only by the divisions of those it
// takes.
struct Candidate {
    std::int64_t score = 0;
    CTQUnit* unit = nullptr;
};

/// The unit's score for the target, or false when the requester may not have it.
bool ScoreUnit(CTQUnit& unit, CAIKing& king, const CAIPlan& requester, const CProvince& target, float threshold,
               std::int64_t& score)
{
    CAIAgent* agent = unit.GetAIAgent();
    if (agent == &requester || unit.GetOwnerCountry() != king.GetCountry() || unit.GetProvince() == nullptr
        || !unit.IsAlive()) {
        return false;
    }
    CAIPlan* plan = agent != nullptr && agent->IsPlan() ? agent->GetPlan() : nullptr;
    // An army under another plan can be taken only if that plan is not a transport, lets its units
    // go and has a root priority no higher than the threshold.
    if (plan != nullptr
        && (plan->GetPlanType() == kPlanTransport || !plan->CanReleaseUnits() || plan->GetRootPriority() > threshold)) {
        return false;
    }
    if (requester.HasUnit(&unit)) {
        return false;
    }
    const CProvince& at = *unit.GetProvince();
    const std::int64_t dx = at.GetCentrePoint().x - target.GetCentrePoint().x;
    const std::int64_t dy = at.GetCentrePoint().y - target.GetCentrePoint().y;
    // Squared distance, which keeps the order without a root: offsets of 300 and 400 score 250000.
    score = dx * dx + dy * dy;
    CTQOwnerArea* area = at.GetArea();
    const CTQOwnerArea* targetArea = target.GetArea();
    if (area != nullptr && targetArea != nullptr && area->AsLandArea() != nullptr
        && const_cast<CTQOwnerArea*>(targetArea)->AsLandArea() != nullptr && area != targetArea) {
        // A neighbouring land area costs as much as a distance of 500, one further off as much as
        // 1000, so armies in the target's own area tend to come first.
        score += FindNeighbourAreaNode(area->GetNeighbours(), targetArea) ? 250000 : 1000000;
    }
    if (plan != nullptr) {
        score += 10000;
    }
    return true;
}

} // namespace

void CAIArmyRequest::GrantUnits(CAIKing* king)
{
    CAIPlan* requester = GetRequester();
    if (!requester->IsActive()) {
        Detach();
        return;
    }
    if (king->GetCountry() == nullptr || target_ == nullptr) {
        return;
    }
    // The margin of one keeps plans of nearly equal priority from taking each other's armies: a
    // request at 5 reaches only plans at 4 or below.
    const float threshold = CAIKing::GetRequestPriority(*this) - 1.0F;
    std::array<Candidate, kGrantCandidates> candidates{};
    std::size_t count = 0;
    for (CTQUnit* unit : king->GetCountry()->GetUnits()) {
        // Once full, the rest of the country's list goes unweighed, even armies nearer to the
        // target.
        if (count == kGrantCandidates) {
            break;
        }
        // An army without an agent goes to the king and is passed over in this grant.
        if (unit->GetAIAgent() == nullptr) {
            CAIAgent::SetUnitAgent(*unit, king);
            continue;
        }
        std::int64_t score = 0;
        if (ScoreUnit(*unit, *king, *requester, *target_, threshold, score)) {
            candidates.at(count++) = Candidate{score, unit};
        }
    }
    ExchangeSort(candidates, count, [](const Candidate& candidate) { return candidate.score; });
    for (std::size_t i = 0; i < count; ++i) {
        // Taking an army or the reset below can change the request, so its state is checked again
        // before each offer.
        if (IsFulfilled() || GetRequester() == nullptr) {
            return;
        }
        if (!requester->IsActive()) {
            Detach();
            return;
        }
        CTQUnit* unit = candidates.at(i).unit;
        if (requester->TakeUnit(unit)) {
            // Armies go whole, so a grant may overshoot: a request for 5 met by armies of 3 and 4
            // falls to 2, then to -2, and is reset.
            SetValue(GetValue() - static_cast<float>(unit->GetDivisionCount()));
            if (GetValue() < 0.5F) {
                Reset();
            }
        }
    }
}
