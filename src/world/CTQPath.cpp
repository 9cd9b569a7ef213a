/** @file CTQPath.cpp The path search, its base rules and the travel times. */
#include "world/CTQPath.h"

#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/CTQPathHeap.h"
#include "world/ProvinceDistance.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <cmath>

namespace {

/// A province whose f is above this has been reached by the current search.
constexpr float kReached = 0.0001F;

CProvince& Neighbour(const AdjacencyRecord& entry)
{
    return *GetProvince(static_cast<std::int32_t>(entry.neighbour));
}

const AdjacencyRecord* FindNeighbourEntry(const CProvince& from, const CProvince& to)
{
    for (const AdjacencyRecord& entry : from.GetMovementNeighbours()) {
        if (entry.neighbour == static_cast<std::uint32_t>(to.GetProvinceId())) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

bool CTQPath::FindPath(const CTQUnit* unit, CProvince& start, CProvince& goal)
{
    // Emptied before the check, so a refused or failed search leaves an empty list and not the
    // previous route.
    RemoveAll();
    if (!Precheck(unit, start, goal)) {
        return false;
    }
    CTQPathHeap& heap = GetPathHeap();
    // The null predecessor marks the end of the chain that AddPathFrom walks, so the start must
    // have it before anything is reached from it.
    start.SetPredecessor(nullptr);
    OnStart(start);
    start.SetPathCosts(0.0F, Heuristic(unit, start, goal));
    heap.PushProvince(start);

    while (!heap.IsEmpty()) {
        CProvince& current = heap.PopProvince();
        // The goal is tested as it leaves the heap, not when it is first reached, so a cheaper way
        // into it found in the meantime can still replace its predecessor.
        if (IsGoal(unit, goal, current)) {
            // The path has to be read before ClearSearch, which wipes the predecessors it is read
            // from.
            AddPathFrom(current);
            ClearSearch(start);
            return true;
        }
        for (const AdjacencyRecord& entry : current.GetMovementNeighbours()) {
            CProvince& neighbour = Neighbour(entry);
            // The start is reached from the outset and never gets a predecessor, even when
            // its estimate is 0 and its f does not show it reached: a predecessor there
            // would close a loop in the chain the path is read from.
            if (&neighbour == &start || !CanEnter(unit, goal, current, neighbour, entry)) {
                continue;
            }
            const float cost = current.GetPathCost() + StepCost(unit, current, neighbour, entry);
            // An f of 0 means not reached yet, so any cost is accepted; after that only a strictly
            // lower cost replaces the route, and equal ones keep the first.
            if (neighbour.GetPathEstimate() <= kReached || cost < neighbour.GetPathCost()) {
                neighbour.SetPredecessor(&current);
                // OnStart runs between the predecessor and the costs: an override may read the
                // predecessor and set a flag that Heuristic then reads.
                OnStart(neighbour);
                neighbour.SetPathCosts(cost, cost + Heuristic(unit, neighbour, goal));
                // A province that had already left the heap goes in again, so that its neighbours
                // are tried with the lower cost.
                if (!neighbour.IsInHeap()) {
                    heap.PushProvince(neighbour);
                }
            }
        }
    }
    ClearSearch(start);
    return false;
}

std::int32_t CTQPath::GetTravelTime(const CTQUnit* unit, CProvince& from, CProvince& to)
{
    if (const AdjacencyRecord* entry = FindNeighbourEntry(from, to)) {
        return GetStepTime(unit, from, to, *entry);
    }
    if (!FindPath(unit, from, to)) {
        // The base Precheck refuses equal provinces, so asking for the time from a province to
        // itself also ends here with 1, unless it is its own neighbour.
        return 1;
    }
    // Consecutive provinces of a path are neighbours: each term is one step, and no
    // search starts while the list is walked.
    std::int32_t days = 0;
    // The list leaves out the start, so the first step is measured from here.
    CProvince* previous = &from;
    for (CProvince* province : *this) {
        days += GetTravelTime(unit, *previous, *province);
        previous = province;
    }
    return days;
}

std::int32_t CTQPath::GetStepTime(const CTQUnit*, const CProvince& from, const CProvince& to,
                                  const AdjacencyRecord& entry) const
{
    const float cost = BaseStepCost(from, to, entry);
    // The fraction is dropped: with a terrain cost of 1, a river and a shore give 10 * 1.25 * 1.5
    // = 18.75, which counts as 18 days.
    return cost < 1.0F ? 1 : static_cast<std::int32_t>(cost);
}

std::int32_t CTQPath::GetLeastTravelTime(const CTQUnit* unit, CProvince& start, CProvince& goal,
                                         const CList<int>& route)
{
    // For neighbours GetTravelTime gives the step itself, without a search, so the bound for
    // longer paths does not apply.
    if (FindNeighbourEntry(start, goal) != nullptr || !Precheck(unit, start, goal)) {
        return 0;
    }
    // The search reaches whatever this route reaches: the same rules, asked outside a
    // search, where no province has a predecessor yet.
    const CProvince* current = &start;
    // The first id must be a neighbour of the start, and ids after the goal are not looked at.
    for (const int id : route) {
        CProvince* next = FindProvince(id);
        if (next == nullptr) {
            return 0;
        }
        const AdjacencyRecord* entry = FindNeighbourEntry(*current, *next);
        if (entry == nullptr || !CanEnter(unit, goal, *current, *next, *entry)) {
            return 0;
        }
        if (next == &goal) {
            // The step into the goal at its cheapest: no river, no shore between.
            return GetStepTime(unit, goal, goal, AdjacencyRecord{}) + 1;
        }
        current = next;
    }
    // The route was empty or ended short of the goal.
    return 0;
}

// ---------------------------------------------------------------- base rules

bool CTQPath::Precheck(const CTQUnit*, const CProvince& start, const CProvince& goal)
{
    return start.GetProvinceId() != goal.GetProvinceId() && start.GetProvinceId() != 0 && goal.GetProvinceId() != 0;
}

bool CTQPath::CanEnter(const CTQUnit*, const CProvince&, const CProvince& current, const CProvince& neighbour,
                       const AdjacencyRecord&)
{
    // This bars only the direct step back; longer ways round to a reached province are left to the
    // cost comparison in FindPath.
    return current.GetPredecessor() != &neighbour && neighbour.GetProvinceId() != 0;
}

bool CTQPath::IsGoal(const CTQUnit*, const CProvince& goal, const CProvince& current)
{
    return current.GetProvinceId() == goal.GetProvinceId();
}

float CTQPath::StepCost(const CTQUnit*, const CProvince& current, const CProvince& neighbour,
                        const AdjacencyRecord& entry)
{
    return BaseStepCost(current, neighbour, entry);
}

float CTQPath::Heuristic(const CTQUnit*, const CProvince& province, const CProvince& goal)
{
    return BaseEstimate(province, goal);
}

void CTQPath::OnStart(CProvince&) {}

float CTQPath::BaseStepCost(const CProvince& current, const CProvince& neighbour, const AdjacencyRecord& entry)
{
    // Only the terrain entered counts, so a step and its reverse can differ. The factors multiply:
    // terrain cost 2 gives 20, with a river 25, and with a shore as well 37.5.
    float cost = static_cast<float>(TerrainCost[static_cast<std::size_t>(neighbour.GetTerrain())]) * 10.0F;
    if (entry.river == 1) {
        cost *= 1.25F;
    }
    if (current.IsWater() != neighbour.IsWater()) {
        cost *= 1.5F;
    }
    return cost;
}

float CTQPath::BaseEstimate(const CProvince& province, const CProvince& goal)
{
    const auto distance = static_cast<float>(GetMapDistance(province.GetCentrePoint(), goal.GetCentrePoint()));
    // A distance of 1000 is estimated at 2 from water and 12 from land, which draws the search
    // towards water.
    return province.IsWater() ? distance * 0.002F : distance * 0.012F;
}

bool CTQPath::MayEnter(const CTQUnit* unit, const CProvince& province)
{
    return unit->CanEnterProvince(province);
}

std::int32_t CTQPath::OwnerId(const CTQUnit* unit)
{
    return unit->GetOwner().number;
}

// ---------------------------------------------------------------- the list and the fields

void CTQPath::ResetSearch(CProvince& province)
{
    // Zeroing f before the recursion is what ends it: a cleared province no longer counts as
    // reached, so its neighbours do not come back to it.
    province.SetPathCosts(0.0F, 0.0F);
    province.SetVisited(false);
    province.SetPredecessor(nullptr);
    province.SetInHeap(false);
    for (const AdjacencyRecord& entry : province.GetMovementNeighbours()) {
        CProvince& neighbour = Neighbour(entry);
        if (neighbour.GetPathEstimate() > kReached) {
            ResetSearch(neighbour);
        }
    }
}

void CTQPath::ClearSearch(CProvince& province)
{
    ResetSearch(province);
    // ResetSearch has cleared the in-heap flags but not the heap itself; provinces left in it
    // would be popped by the next search.
    GetPathHeap().Clear();
}

void CTQPath::AddPathFrom(CProvince& province)
{
    // The walk runs from the goal backwards and each step goes to the head, so the list ends up in
    // travel order: goal, B, A are added and A, B, goal are read.
    for (CProvince* step = &province; step->GetPredecessor() != nullptr; step = step->GetPredecessor()) {
        AddHead(step);
    }
}

std::int32_t CTQPath::GetTotalAttrition(const CTQUnit& unit) const
{
    std::int32_t total = 0;
    for (const CProvince* province : *this) {
        // Each province's fraction is lost: three times 1.6 runs 1, 2, 3, where a sum cut once at
        // the end would give 4.
        total = static_cast<std::int32_t>(static_cast<float>(total) + unit.GetAttrition(*province));
    }
    return total;
}
