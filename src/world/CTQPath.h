/** @file CTQPath.h A route between provinces and the search that finds it under the rules of its class. */
#pragma once

#include "data/CList.h"
#include "world/AdjacencyRecord.h"

#include <cstdint>

class CProvince;
class CTQUnit;

/// The provinces to travel through, first the one a step from the start, last the goal;
/// never the start. The search is best-first in the manner of A*, over the movement
/// neighbours, steered by the virtual rules below, which each kind of path replaces in
/// part. It keeps its working values in the provinces and its open provinces in the one
/// path heap, so searches run one at a time and no rule may start another.
///
/// The search is not always shortest: a province still in the heap keeps its place
/// when a cheaper route to it is found.
class CTQPath : public CList<CProvince*> {
public:
    /// Empties the list, then searches from start to goal; true when a path was found,
    /// and the list holds it. The unit is the one that travels; the base rules ignore it.
    bool FindPath(const CTQUnit* unit, CProvince& start, CProvince& goal);
    /// Whole days from one province to another: a step's days between neighbours, the
    /// sum of the steps along a found path, and 1 when there is no path. May leave a
    /// found path in the list.
    std::int32_t GetTravelTime(const CTQUnit* unit, CProvince& from, CProvince& to);
    /// The days of one step between neighbours, from the base step cost whatever the
    /// class: at least 1.
    std::int32_t GetStepTime(const CTQUnit* unit, const CProvince& from, const CProvince& to,
                             const AdjacencyRecord& entry) const;
    /// The fewest days GetTravelTime could give from start to a goal that is not its
    /// neighbour, known without a search: when the route (province ids, as a unit's path
    /// holds them) leads from the start to the goal through consecutive neighbours that
    /// these rules let the unit enter, a search would find some path, at least the
    /// cheapest step into the goal and one more; 0 when the route shows nothing.
    std::int32_t GetLeastTravelTime(const CTQUnit* unit, CProvince& start, CProvince& goal,
                                    const CList<int>& route);

    // The rules of the search.

    /// Whether a search from start to goal may begin: different provinces, neither the
    /// null province.
    virtual bool Precheck(const CTQUnit* unit, const CProvince& start, const CProvince& goal);
    /// Whether the search may step from current into the neighbour: never back to
    /// current's predecessor, never into the null province.
    virtual bool CanEnter(const CTQUnit* unit, const CProvince& goal, const CProvince& current,
                          const CProvince& neighbour, const AdjacencyRecord& entry);
    /// Whether the province leaving the heap ends the search: it is the goal.
    virtual bool IsGoal(const CTQUnit* unit, const CProvince& goal, const CProvince& current);
    /// The cost of the step: the base step cost.
    virtual float StepCost(const CTQUnit* unit, const CProvince& current, const CProvince& neighbour,
                           const AdjacencyRecord& entry);
    /// The estimate of the cost from the province to the goal: the base estimate.
    virtual float Heuristic(const CTQUnit* unit, const CProvince& province, const CProvince& goal);
    /// Called for every province whose predecessor the search has just set, the start
    /// included; does nothing.
    virtual void OnStart(CProvince& province);

    /// Ten times the neighbour's terrain cost, 1.25 times that across a river, and 1.5
    /// times that between land and water.
    static float BaseStepCost(const CProvince& current, const CProvince& neighbour, const AdjacencyRecord& entry);
    /// The straight distance to the goal the short way round the world, times 0.002
    /// from water and 0.012 from land.
    static float BaseEstimate(const CProvince& province, const CProvince& goal);

    /// Clears the working values outward from the province, through the provinces the
    /// search reached.
    void ResetSearch(CProvince& province);
    /// ResetSearch, and the heap emptied.
    void ClearSearch(CProvince& province);
    /// Puts the province and its predecessors at the head of the list, the start (the
    /// one without a predecessor) left out.
    void AddPathFrom(CProvince& province);
    /// The unit's attrition summed along the list, the running total kept whole after
    /// every province.
    std::int32_t GetTotalAttrition(const CTQUnit& unit) const;

protected:
    // What the kinds of path ask of the unit that travels; they need one.

    /// The unit's owner may move it into the province.
    static bool MayEnter(const CTQUnit* unit, const CProvince& province);
    /// The slot of the unit's owner.
    static std::int32_t OwnerId(const CTQUnit* unit);
};
