/** @file CAISiteRequest.cpp The building-site requests: the giver's province nearest the one asked for. */
#include "ai/CAIRequest.h"

#include "ai/CAIKing.h"
#include "ai/CAIMilitaryPlan.h"
#include "world/AreaOperations.h"
#include "world/CProvince.h"
#include "world/CTQOwnerArea.h"

#include <cstdint>

namespace {

/// The square of the map distance between the provinces' centres.
std::int64_t SquaredDistance(const CProvince& a, const CProvince& b)
{
    const std::int64_t dx = a.GetCentrePoint().x - b.GetCentrePoint().x;
    const std::int64_t dy = a.GetCentrePoint().y - b.GetCentrePoint().y;
    return dx * dx + dy * dy;
}

/// Whether the area lists the other among its neighbouring areas.
bool Neighbours(CTQOwnerArea& area, const CTQOwnerArea* other)
{
    return static_cast<bool>(FindNeighbourAreaNode(area.GetNeighbours(), other));
}

/// A port never goes where hostile armies stand; far from the target's area it is
/// hardly wanted.
bool ScorePort(const CProvince& site, const CProvince& target, std::int32_t country, std::int64_t& score)
{
    if (site.HasHostileUnits(country)) {
        return false;
    }
    score = SquaredDistance(site, target);
    if (target.GetArea() != nullptr && site.GetArea() != target.GetArea()) {
        score += 1000000;
    }
    return true;
}

/// A barrack among hostile armies only costs more; a neighbouring area is nearly as
/// good as the target's own.
bool ScoreBarrack(const CProvince& site, const CProvince& target, std::int32_t country, std::int64_t& score)
{
    score = SquaredDistance(site, target);
    if (site.HasHostileUnits(country)) {
        score += 250000;
    }
    if (site.GetArea() != target.GetArea()) {
        const bool near = target.GetArea() == nullptr
                          || (site.GetArea() != nullptr && Neighbours(*site.GetArea(), target.GetArea()));
        score += near ? 40000 : 4000000;
    }
    return true;
}

using Scorer = bool (*)(const CProvince& site, const CProvince& target, std::int32_t country, std::int64_t& score);

/// The giver's site with the lowest score, the earlier on ties; null for none.
CProvince* ChooseSite(CList<CProvince*>* sites, const CProvince& target, std::int32_t country, Scorer scorer)
{
    if (sites == nullptr) {
        return nullptr;
    }
    CProvince* best = nullptr;
    std::int64_t bestScore = 0;
    for (CProvince* site : *sites) {
        std::int64_t score = 0;
        if (scorer(*site, target, country, score) && (best == nullptr || score < bestScore)) {
            best = site;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

void CAIBarrackRequest::Grant(CAIAgent* giver)
{
    if (GetProvince() == nullptr) {
        return;
    }
    CProvince* site = ChooseSite(giver->GetBarrackSites(), *GetProvince(), giver->GetCountryId(), &ScoreBarrack);
    if (site == nullptr) {
        return;
    }
    Reset();
    CAIAgent::TransferBarrackSite(giver, GetRequester(), site);
    if (giver->IsActive() && giver->IsPlan() && giver->GetPlan()->GetMilitaryPlan() != nullptr) {
        CAIMilitaryPlan* plan = giver->GetPlan()->GetMilitaryPlan();
        plan->GetKing()->RequestBarrack(plan, plan->GetTargetProvince());
    }
}

void CAIPortRequest::Grant(CAIAgent* giver)
{
    if (GetProvince() == nullptr) {
        return;
    }
    CProvince* site = ChooseSite(giver->GetPortSites(), *GetProvince(), giver->GetCountryId(), &ScorePort);
    if (site == nullptr) {
        return;
    }
    Reset();
    CAIAgent::TransferPortSite(giver, GetRequester(), site);
    if (giver->IsActive() && giver->IsPlan() && giver->GetPlan()->GetMilitaryPlan() != nullptr) {
        CAIMilitaryPlan* plan = giver->GetPlan()->GetMilitaryPlan();
        plan->GetKing()->RequestPort(plan, plan->GetTargetProvince());
    }
}
