/** @file CAIKingHandOut.cpp The king's hand-out of the armies standing in an area to a front or plan that needs them at once. */
#include "ai/CAIKing.h"

#include "ai/CAIGarrisonMinister.h"
#include "ai/CFront.h"
#include "countries/CTQCountry.h"
#include "countries/CTQPreferences.h"
#include "data/DebugLog.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/CTQSafeLandPath.h"
#include "world/ProvinceDistance.h"
#include "world/ProvinceTable.h"

#include <string>

namespace {

/// The plan commanding the unit, of the kind; null for any other agent.
CAIPlan* PlanOfKind(const CTQUnit& unit, std::int32_t kind)
{
    // The tests run from left to right, and GetPlan is called only for an agent that is a plan, so
    // a unit without an agent or under the garrison falls through to null.
    CAIAgent* agent = unit.GetAIAgent();
    return agent != nullptr && agent->IsPlan() && agent->GetPlan()->GetPlanType() == kind ? agent->GetPlan() : nullptr;
}

CFront* FrontOf(CAIAgent* agent)
{
    // The downcast relies on IsFront being true only for agents whose plan is a CFront.
    return agent != nullptr && agent->IsFront() ? static_cast<CFront*>(agent->GetPlan()) : nullptr;
}

/// A safe path from the province to the target on which every province is well held.
bool HasSafeHeldPath(const CTQUnit& unit, CProvince& from, CProvince& target)
{
    // The path ends in the target, and the target of an urgent request is most often poor
    // land: no search, which would cross the whole realm, could find a well-held path then.
    if (target.GetLevelFactor() < 0.33F) {
        return false;
    }
    CTQSafeLandPath path;
    if (!path.FindPath(&unit, from, target)) {
        return false;
    }
    for (const CProvince* step : path) {
        if (step->GetLevelFactor() < 0.33F) {
            return false;
        }
    }
    return true;
}

} // namespace

// Hands over whole units, one per round: each round scans the country's units for the lowest
// score, gives that unit to the requester and starts again, until the number is reached or no unit
// qualifies. Returns the divisions actually given, which may be fewer than asked but never more.
// The requester must not be null once a unit is found, since it adopts and moves it.
std::int32_t CAIKing::HandOutUnits(std::int32_t divisions, CAIPlan* requester, std::int32_t targetProvinceId)
{
    CTQCountry* country = GetCountry();
    CFront* requestingFront = FrontOf(requester);
    if (requestingFront != nullptr) {
        TraceLog("%s: Front %s urgently requests %d more divisions.", country->GetName(),
                 requestingFront->GetProvinceNames().c_str(), divisions);
    }
    CProvince* target = FindProvince(targetProvinceId);
    CTQOwnerArea* area = target != nullptr ? target->GetArea() : nullptr;
    if (area == nullptr || area->AsLandArea() == nullptr) {
        return 0;
    }
    // Units without a province are ruled out first, so the later uses of GetProvince on a unit
    // that passed this test need no check of their own.
    const auto inArea = [&](const CTQUnit& unit) {
        return unit.GetProvince() != nullptr && unit.GetProvince()->GetArea() == area;
    };
    std::int32_t total = 0;
    std::int32_t garrison = 0;
    for (const CTQUnit* unit : country->GetUnits()) {
        if (inArea(*unit)) {
            const auto count = static_cast<std::int32_t>(unit->GetDivisionCount());
            total += count;
            garrison += garrisonMinister_ != nullptr && unit->GetAIAgent() == garrisonMinister_ ? count : 0;
        }
    }
    // Besides ending pointless calls, this keeps the total above zero for the division below.
    if (total == 0 || divisions <= 0) {
        return 0;
    }
    const bool capitalArea = area->AsLandArea() == country->GetCapitalArea();
    // Garrison share of the area's divisions, for example 3 of 12 gives 0.25. It is measured once,
    // before anything is given, and is not updated as units leave.
    const float share = static_cast<float>(garrison) / static_cast<float>(total);
    std::int32_t given = 0;
    while (given < divisions) {
        CTQUnit* chosen = nullptr;
        float best = 0.0F;
        for (CTQUnit* unit : country->GetUnits()) {
            const auto count = static_cast<std::int32_t>(unit->GetDivisionCount());
            CAIAgent* agent = unit->GetAIAgent();
            // The requester test also keeps a unit handed over in an earlier round from being
            // picked again. The last test forbids overshooting: with 10 asked and 7 given, a unit
            // of 4 is passed over while one of 3 still fits.
            if (unit->GetCombat() != nullptr || unit->IsRetreating() || !inArea(*unit) || agent == requester
                || given + count > divisions) {
                continue;
            }
            // Lower is better. Units tied to a transport or invasion plan stay eligible but count
            // as 10 or 15 farther away, so one in a transport at distance 4 scores 14 and loses to
            // a free one at 12.
            float score = GetProvinceDistance(*target, *unit->GetProvince());
            score += PlanOfKind(*unit, kPlanTransport) != nullptr ? 10.0F : 0.0F;
            score += PlanOfKind(*unit, kPlanInvasion) != nullptr ? 15.0F : 0.0F;
            // While the garrison share is at or below the limit, garrison units go only to a front
            // with fewer than its count plus 3 divisions: a front with count 5 qualifies at 7
            // divisions, not at 8. Above the limit this test does not apply.
            if (agent != nullptr && agent->IsGarrison() && share <= country->GetPreferences().handOutLimit) {
                const bool needy = requestingFront != nullptr
                                   && requestingFront->GetArmies().CountDivisions() < requestingFront->GetCount() + 3;
                if (!needy) {
                    continue;
                }
            }
            if (CFront* donor = FrontOf(agent); donor != nullptr && requestingFront != nullptr) {
                const auto donorDivisions = static_cast<std::int32_t>(donor->GetArmies().CountDivisions());
                const auto ownDivisions = static_cast<std::int32_t>(requestingFront->GetArmies().CountDivisions());
                // A giving front must keep at least its own count: with count 6 and 8 divisions it
                // can spare a unit of 2, not one of 3.
                if (donorDivisions - count < static_cast<std::int32_t>(donor->GetCount())) {
                    continue;
                }
                // A requesting front that already has its count must also be at least as hard
                // pressed as the donor would be after the loss. With 12 hostile to 6 own the ratio
                // is 2; a donor facing 15 with 8 divisions, giving 3, would stand at 3, so the
                // unit stays.
                if (ownDivisions >= static_cast<std::int32_t>(requestingFront->GetCount())) {
                    const float own = static_cast<float>(requestingFront->GetHostileDivisions())
                                      / (ownDivisions != 0 ? static_cast<float>(ownDivisions) : 0.00001F);
                    const float other = static_cast<float>(donor->GetHostileDivisions())
                                        / static_cast<float>(donorDivisions - count);
                    if (own < other) {
                        continue;
                    }
                }
            }
            // Comes before the path search so that the costly test runs only for units that would
            // win. On equal scores the earlier unit stays chosen.
            if (chosen != nullptr && !(score < best)) {
                continue;
            }
            // Units in poorly held provinces may leave only if the area is the capital's or a
            // safe, well-held path exists; the path search is tried last.
            if (capitalArea || unit->GetProvince()->GetLevelFactor() >= 0.33F
                || HasSafeHeldPath(*unit, *unit->GetProvince(), *target)) {
                chosen = unit;
                best = score;
            }
        }
        if (chosen == nullptr) {
            return given;
        }
        CAIAgent* donor = chosen->GetAIAgent();
        std::string donorText = "an other agent";
        if (CFront* front = FrontOf(donor)) {
            donorText = "Front " + front->GetProvinceNames();
        } else if (donor != nullptr && donor->IsGarrison()) {
            donorText = "Garrison";
        }
        TraceLog("%s: Unit %s (%d divs) in %s belonging to %s given to requesting agent.", country->GetName(),
                 chosen->GetName(), static_cast<int>(chosen->GetDivisionCount()), chosen->GetProvince()->GetName(),
                 donorText.c_str());
        given += static_cast<std::int32_t>(chosen->GetDivisionCount());
        // Must come before AdoptUnit, because the plan to cancel is found through the unit's
        // present agent.
        if (CAIPlan* plan = PlanOfKind(*chosen, kPlanTransport)) {
            plan->Cancel();
        } else if (CAIPlan* invasion = PlanOfKind(*chosen, kPlanInvasion)) {
            invasion->Cancel();
        }
        requester->AdoptUnit(chosen);
        requester->MoveUnitTo(chosen, target, 0);
    }
    return given;
}
