/** @file AreaOperations.cpp What the area build and the area update share: neighbour counts, derived fields, the flood fill and the lookups of the computer players. */
#include "world/AreaOperations.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "world/AreaBuild.h"
#include "world/CTQLakeArea.h"
#include "world/CTQLandArea.h"
#include "world/CTQSeaArea.h"
#include "world/WorldNotices.h"

#include <functional>

namespace {

/// Each of the area's records has its mirror of the same count.
bool HasMirroredRecords(CTQOwnerArea& area)
{
    // Removed nodes can still be linked in the chain with deleted set, so a walk over raw nodes
    // has to skip them.
    for (auto* node = area.GetNeighbours().GetHead(); node != nullptr; node = node->next) {
        if (node->deleted != 0) {
            continue;
        }
        // A count of 3 here against 2 on the other side fails just as a missing record does. A
        // record that only the other area holds shows up when that area is checked.
        const CTQNeighborArea* const back = node->data->area->FindNeighbour(&area);
        if (back == nullptr || back->count != node->data->count) {
            return false;
        }
    }
    return true;
}

/// Whether a touching province belongs in an area of the kind grown from `from`.
bool FitsArea(const CTQOwnerArea& area, const CProvince& from, const CProvince& neighbour)
{
    // Sea areas end at region borders, while lake and land areas may cross them.
    switch (area.GetKind()) {
    case kAreaSea:
        return neighbour.GetTerrain() == kTerrainOcean && neighbour.GetRegionIndex() == from.GetRegionIndex();
    case kAreaLake:
        return neighbour.GetTerrain() == kTerrainLake;
    case kAreaLand:
        return !IsWaterTerrain(neighbour.GetTerrain());
    }
    return false;
}

} // namespace

// With a count of 3, n = -1 leaves 2 and sends no notice; n = -3 reaches 0, removes the record and
// sends one. A negative n without a record does nothing, so a count never starts below zero.
void AdjustNeighbourArea(CTQOwnerArea& a, CTQOwnerArea& b, std::int32_t n)
{
    // An area is never its own neighbour.
    if (&a == &b) {
        return;
    }
    if (CTQNeighborArea* record = a.FindNeighbour(&b)) {
        record->count += n;
        if (record->count > 0) {
            return;
        }
        a.RemoveNeighbour(&b);
        NotifyAreaRemoved(a, b);
        return;
    }
    if (n <= 0) {
        return;
    }
    a.AddNeighbour(&b, n);
    NotifyAreaAdded(a, b);
}

// Each pair of touching provinces counts once: two provinces here that both touch one province of
// another area give 2. The provinces must already name their areas, and the other areas' lists are
// left alone, so both sides agree only after each has been rebuilt.
void RebuildNeighbourAreas(CTQOwnerArea& area)
{
    area.ClearNeighbours();
    for (CProvince* province : area.GetProvinces()) {
        ForEachMovementNeighbour(*province, [&area](CProvince& neighbour) {
            if (neighbour.GetArea() != nullptr && neighbour.GetArea() != &area) {
                AdjustNeighbourArea(area, *neighbour.GetArea(), 1);
            }
        });
    }
}

// The starting province must have no area yet, since only the neighbours are tested for that.
void FloodFillArea(CTQOwnerArea& area, CProvince& province)
{
    const CTQCountry* const controller = province.GetController();
    area.AddProvince(&province);
    // Set before the recursion, so neighbours see this province as taken and the fill ends.
    province.SetArea(&area);
    ForEachMovementNeighbour(province, [&](CProvince& neighbour) {
        // Two null controllers compare equal, so provinces nobody controls can fill together.
        if (neighbour.GetController() == controller && neighbour.GetArea() == nullptr
            && FitsArea(area, province, neighbour)) {
            FloodFillArea(area, neighbour);
        }
    });
    // Each level of the recursion recomputes these; the outermost call comes last and sees the
    // complete area.
    UpdateMainProvince(area);
    UpdateAreaAverages(area);
}

// Factors 0.5 and 1.0 average to 0.75. The reset comes first so that an emptied area reads 0
// instead of its old average.
void UpdateAreaAverages(CTQOwnerArea& area)
{
    area.SetAverages(0.0F, 0.0F);
    if (area.GetProvinces().IsEmpty()) {
        return;
    }
    float sum = 0.0F;
    for (const CProvince* province : area.GetProvinces()) {
        sum += province->GetLevelFactor();
    }
    area.SetAverages(sum / static_cast<float>(area.GetProvinces().GetCount()), 0.0F);
}

// The result depends on list order: for provinces 12, 40 and 7 with a port only in 40 it is 40,
// and with no port 12. Callers run this again after changing the list.
void UpdateMainProvince(CTQOwnerArea& area)
{
    CList<CProvince*>& provinces = area.GetProvinces();
    if (provinces.IsEmpty()) {
        area.SetMainProvince(0);
        return;
    }
    for (const CProvince* province : provinces) {
        if (province->GetPort() != nullptr) {
            area.SetMainProvince(static_cast<std::uint32_t>(province->GetProvinceId()));
            return;
        }
    }
    area.SetMainProvince(static_cast<std::uint32_t>((*provinces.begin())->GetProvinceId()));
}

// SplitArea clears the area of the provinces it re-files before asking, so they are not found
// until they are filed again.
CTQOwnerArea* FindAdjacentArea(CProvince& province, const CTQCountry* controller)
{
    CTQOwnerArea* found = nullptr;
    ForEachMovementNeighbour(province, [&](CProvince& neighbour) {
        // The walk cannot be stopped early, so the null test is what keeps the first match.
        if (found == nullptr && neighbour.GetController() == controller && neighbour.GetArea() != nullptr) {
            found = neighbour.GetArea();
        }
    });
    return found;
}

CTQNeighborAreaList::Position FindNeighbourAreaNode(CTQNeighborAreaList& list, const CTQOwnerArea* area)
{
    for (auto* node = list.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0 && node->data->area == area) {
            return CTQNeighborAreaList::Position(node);
        }
    }
    return {};
}

// The first province speaks for all, which holds while an area's provinces share one controller,
// as FloodFillArea groups them.
CTQCountry* GetAreaController(CTQOwnerArea& area)
{
    CList<CProvince*>& provinces = area.GetProvinces();
    return provinces.IsEmpty() ? nullptr : (*provinces.begin())->GetController();
}

bool IsControllersHomeArea(CTQOwnerArea& area)
{
    const CTQCountry* const controller = GetAreaController(area);
    // A sea or lake area gives a null land area, which would equal a missing capital area; the
    // last test rules that out.
    return controller != nullptr && controller->GetCapitalArea() == area.AsLandArea() && area.AsLandArea() != nullptr;
}

// The walk passes only through marked areas: if A touches B and B touches C, with B unmarked,
// clearing from A leaves C marked. Zeroing the mark before recursing ends it on cycles.
void ClearAreaMarks(CTQOwnerArea& area)
{
    area.SetMark(0);
    for (auto* node = area.GetNeighbours().GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0 && node->data->area->GetMark() != 0) {
            ClearAreaMarks(*node->data->area);
        }
    }
}

std::string FindAreaFault()
{
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        CProvince& province = *GetProvince(id);
        // Tests the link from province to area, for areas of every kind; the loop over the
        // countries tests the opposite link for land areas.
        if (province.GetArea() != nullptr && !province.GetArea()->GetProvinces().Contains(&province)) {
            return "province " + std::to_string(id) + " names an area that does not list it";
        }
    }
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* const country = GetCountryAt(slot);
        if (country == nullptr) {
            continue;
        }
        for (CTQLandArea* area : country->GetLandAreas()) {
            if (area->GetProvinces().IsEmpty()) {
                return "country slot " + std::to_string(slot) + " keeps an empty land area";
            }
            for (const CProvince* province : area->GetProvinces()) {
                if (province->GetArea() != area) {
                    return "a land area of country slot " + std::to_string(slot) + " lists province "
                        + std::to_string(province->GetProvinceId()) + ", which names another";
                }
            }
        }
    }
    // If the build already found one-way links, a missing mirror is no sign of a broken update, so
    // the test is skipped.
    if (AreRecordsMirrored() && !AreAllRecordsMirrored()) {
        return "a neighbour record has lost its mirror";
    }
    return {};
}

void ForEachArea(const std::function<void(CTQOwnerArea&)>& function)
{
    for (CTQSeaArea* area : GetSeaAreas()) {
        function(*area);
    }
    for (CTQLakeArea* area : GetLakeAreas()) {
        function(*area);
    }
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        // Country slots may be empty.
        if (CTQCountry* country = GetCountryAt(slot)) {
            for (CTQLandArea* area : country->GetLandAreas()) {
                function(*area);
            }
        }
    }
}

bool AreAllRecordsMirrored()
{
    bool mirrored = true;
    // ForEachArea has no early exit, but after the first mismatch the && skips the remaining
    // comparisons. With no areas the answer is true.
    ForEachArea([&mirrored](CTQOwnerArea& area) { mirrored = mirrored && HasMirroredRecords(area); });
    return mirrored;
}
