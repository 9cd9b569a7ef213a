/** @file AreaUpdate.cpp The land areas' answer to a province's change of controller. */
#include "world/AreaUpdate.h"

#include "countries/CTQCountry.h"
#include "world/AreaBuild.h"
#include "world/AreaOperations.h"
#include "world/CTQLandArea.h"
#include "world/WorldNotices.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

/// The areas that A's records name, so that the records may change during the walk.
std::vector<CTQOwnerArea*> NeighbourAreasOf(CTQOwnerArea& area)
{
    std::vector<CTQOwnerArea*> areas;
    for (auto* node = area.GetNeighbours().GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0) {
            areas.push_back(node->data->area);
        }
    }
    return areas;
}

/// The movement neighbours of the province, in array order.
std::vector<CProvince*> NeighboursOf(const CProvince& province)
{
    std::vector<CProvince*> neighbours;
    ForEachMovementNeighbour(province, [&neighbours](CProvince& neighbour) { neighbours.push_back(&neighbour); });
    return neighbours;
}

/// Counts the province's contacts with every touching area but its own, on both sides.
void AdjustContacts(CProvince& province, CTQOwnerArea& area, std::int32_t n)
{
    for (CProvince* neighbour : NeighboursOf(province)) {
        CTQOwnerArea* const other = neighbour->GetArea();
        if (other != nullptr && other != &area) {
            AdjustNeighbourArea(area, *other, n);
            AdjustNeighbourArea(*other, area, n);
        }
    }
}

/// A land area that lost its last province leaves every list that names it.
void DeleteEmptyArea(CTQLandArea* area, CTQCountry* controller)
{
    for (CTQOwnerArea* other : NeighbourAreasOf(*area)) {
        other->RemoveNeighbour(area);
    }
    if (controller != nullptr) {
        controller->RemoveLandArea(area);
    }
    NotifyAreaDissolved(*area);
    // With the records mirrored, every area that names this one is named by it and was
    // done above; a one-way link may have left a record of it in any area.
    if (!AreRecordsMirrored()) {
        ForEachArea([area](CTQOwnerArea& other) { other.RemoveNeighbour(area); });
    }
    delete area;
}

/// Two land areas of the controller meet at a province: the larger absorbs the smaller
/// (the first met on equal size) and the smaller goes.
CTQLandArea* Merge(CTQLandArea* first, CTQLandArea* second, CTQCountry* controller)
{
    const bool firstWins = first->GetProvinces().GetCount() >= second->GetProvinces().GetCount();
    CTQLandArea* const larger = firstWins ? first : second;
    CTQLandArea* const smaller = firstWins ? second : first;
    MergeAreas(*larger, *smaller);
    for (CTQOwnerArea* other : NeighbourAreasOf(*larger)) {
        other->RemoveNeighbour(smaller);
        if (other == smaller) {
            larger->RemoveNeighbour(smaller);
        }
    }
    controller->RemoveLandArea(smaller);
    NotifyAreaDissolved(*smaller);
    delete smaller;
    return larger;
}

/// A debug build stops at the update that breaks the areas' bookkeeping, not at the
/// far later read of an area a merge freed.
void CheckAreas()
{
#ifndef NDEBUG
    const std::string fault = FindAreaFault();
    if (!fault.empty()) {
        std::fprintf(stderr, "land areas broken: %s\n", fault.c_str());
        std::abort();
    }
#endif
}

} // namespace

void UpdateProvinceArea(CProvince& province, CTQCountry* newController, CTQCountry* oldController)
{
    if (!AreAreasBuilt()) {
        return;
    }
    CTQLandArea* const old =
        oldController != nullptr && province.GetArea() != nullptr ? province.GetArea()->AsLandArea() : nullptr;
    if (oldController == newController && old != nullptr) {
        return;
    }

    if (old != nullptr) {
        AdjustContacts(province, *old, -1);
        old->RemoveProvince(&province);
        province.SetArea(nullptr);
        if (old->GetProvinces().IsEmpty()) {
            DeleteEmptyArea(old, oldController);
        } else if (old->GetProvinces().GetCount() > 1) {
            SplitArea(*old, province, oldController);
            UpdateMainProvince(*old);
            UpdateAreaAverages(*old);
        }
    }

    if (newController == nullptr) {
        province.SetArea(nullptr);
        CheckAreas();
        return;
    }

    CTQLandArea* target = nullptr;
    bool found = false;
    for (CProvince* neighbour : NeighboursOf(province)) {
        if (neighbour->GetController() != newController) {
            continue;
        }
        CTQLandArea* const area = neighbour->GetArea() != nullptr ? neighbour->GetArea()->AsLandArea() : nullptr;
        if (!found || area == target) {
            found = area != nullptr;
            target = area;
        } else if (area != nullptr) {
            // A province of the controller that has no area yet merges nothing.
            target = Merge(target, area, newController);
        }
    }
    if (!found) {
        target = new CTQLandArea;
    }

    target->AddProvince(&province);
    UpdateMainProvince(*target);
    UpdateAreaAverages(*target);
    province.SetArea(target);
    AdjustContacts(province, *target, 1);
    if (target->GetProvinces().GetCount() == 1) {
        newController->AddLandArea(target);
    }
    UpdateMainProvince(*target);
    UpdateAreaAverages(*target);
    CheckAreas();
}

void SplitArea(CTQOwnerArea& area, CProvince& province, CTQCountry* controller)
{
    // Only the neighbours that shared the area with the province are re-filed. One of the
    // controller's that lies in another of its areas (two areas of one controller touch
    // once a split has filed a former neighbour apart) stays listed there: re-filed, it
    // would name this area while its own still listed it, and keep that one's address
    // after a merge or its emptying freed it.
    std::vector<CProvince*> held;
    for (CProvince* neighbour : NeighboursOf(province)) {
        if (neighbour->GetController() == controller && neighbour->GetArea() == &area) {
            neighbour->SetArea(nullptr);
            held.push_back(neighbour);
        }
    }
    const auto k = static_cast<std::uint32_t>(held.size());
    for (CProvince* neighbour : held) {
        if (neighbour->GetArea() != nullptr) {
            continue;
        }
        CTQOwnerArea* const touching = FindAdjacentArea(*neighbour, controller);
        if (touching == &area || (touching == nullptr && k == area.GetProvinces().GetCount())) {
            MoveProvinceToArea(area, area, *neighbour);
        }
    }
    for (CProvince* neighbour : held) {
        if (neighbour->GetArea() != nullptr) {
            continue;
        }
        CTQOwnerArea* target = FindAdjacentArea(*neighbour, controller);
        CTQLandArea* fresh = nullptr;
        if (target == nullptr) {
            fresh = new CTQLandArea;
            target = fresh;
        }
        MoveProvinceToArea(area, *target, *neighbour);
        if (fresh != nullptr) {
            for (auto* node = fresh->GetNeighbours().GetHead(); node != nullptr; node = node->next) {
                if (node->deleted == 0) {
                    AdjustNeighbourArea(area, *node->data->area, -node->data->count);
                    AdjustNeighbourArea(*node->data->area, area, -node->data->count);
                }
            }
            controller->AddLandArea(fresh);
        }
    }
}

void MoveProvinceToArea(CTQOwnerArea& from, CTQOwnerArea& to, CProvince& province)
{
    if (&to != &from) {
        from.RemoveProvince(&province);
        to.AddProvince(&province);
    }
    province.SetArea(&to);
    UpdateMainProvince(to);
    if (&to == &from) {
        return;
    }
    for (CProvince* neighbour : NeighboursOf(province)) {
        CTQOwnerArea* const other = neighbour->GetArea();
        if (other != nullptr && other != &to) {
            AdjustNeighbourArea(to, *other, 1);
            AdjustNeighbourArea(*other, to, 1);
            UpdateMainProvince(*other);
            UpdateAreaAverages(*other);
        }
    }
}

void MergeAreas(CTQOwnerArea& into, CTQOwnerArea& from)
{
    for (CProvince* province : from.GetProvinces()) {
        into.AddProvince(province);
        province->SetArea(&into);
    }
    from.GetProvinces().RemoveAll();
    for (CTQOwnerArea* other : NeighbourAreasOf(from)) {
        if (other == &into) {
            continue;
        }
        AdjustNeighbourArea(into, *other, from.FindNeighbour(other)->count);
        const CTQNeighborArea* const back = other->FindNeighbour(&from);
        const std::int32_t m = back != nullptr ? back->count : 0;
        AdjustNeighbourArea(*other, into, m);
        AdjustNeighbourArea(*other, from, -m);
    }
    from.ClearNeighbours();
    UpdateMainProvince(from);
    UpdateAreaAverages(from);
}
