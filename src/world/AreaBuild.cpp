/** @file AreaBuild.cpp The building and freeing of every area of a game, and the lists of sea and lake areas. */
#include "world/AreaBuild.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "world/AreaOperations.h"
#include "world/CTQLakeArea.h"
#include "world/CTQLandArea.h"
#include "world/CTQSeaArea.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr std::int32_t kHighestProvince = 1003;

// Both flags change only in BuildAreas and DeleteAllAreas, so the second tells how the records
// stood right after building.
bool g_areasBuilt = false;
bool g_recordsMirrored = false;

} // namespace

bool AreAreasBuilt()
{
    return g_areasBuilt;
}

bool AreRecordsMirrored()
{
    return g_recordsMirrored;
}

// The list is made on first use and holds plain pointers; DeleteAllAreas empties it before the
// areas are freed.
CList<CTQSeaArea*>& GetSeaAreas()
{
    static CList<CTQSeaArea*> areas;
    return areas;
}

CList<CTQLakeArea*>& GetLakeAreas()
{
    static CList<CTQLakeArea*> areas;
    return areas;
}

// Land areas grow from the countries' controlled provinces, then sea areas from the ocean and lake
// provinces still without one.
void BuildAreas()
{
    g_areasBuilt = true;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* const country = GetCountryAt(slot);
        if (country == nullptr) {
            continue;
        }
        for (const std::int32_t id : country->GetControlledProvinces()) {
            CProvince& province = *GetProvince(id);
            // A province reached by an earlier fill already has its area and starts no second one.
            if (province.GetArea() == nullptr) {
                auto* area = new CTQLandArea;
                FloodFillArea(*area, province);
                country->AddLandArea(area);
            }
        }
    }
    for (std::int32_t id = 1; id <= kHighestProvince; ++id) {
        CProvince& province = *GetProvince(id);
        const std::int32_t terrain = province.GetTerrain();
        if (province.GetArea() == nullptr && (terrain == kTerrainOcean || terrain == kTerrainLake)) {
            auto* area = new CTQSeaArea;
            GetSeaAreas().AddTail(area);
            FloodFillArea(*area, province);
        }
    }
    // Slot 0's land areas too: they are built above, and other areas' records name them.
    ForEachArea(RebuildNeighbourAreas);
    g_recordsMirrored = AreAllRecordsMirrored();
}

// Collects the areas, detaches them from provinces and lists, and only then deletes, so nothing
// still points at a freed area.
void DeleteAllAreas()
{
    g_areasBuilt = false;
    g_recordsMirrored = false;
    // Every area is reached through its provinces or a list; each is freed once.
    std::vector<CTQOwnerArea*> areas;
    for (std::int32_t id = 1; id <= kHighestProvince; ++id) {
        CProvince& province = *GetProvince(id);
        if (CTQOwnerArea* area = province.GetArea()) {
            for (CProvince* member : area->GetProvinces()) {
                member->SetArea(nullptr);
            }
            // Covers a province whose area does not list it among its members.
            province.SetArea(nullptr);
            areas.push_back(area);
        }
    }
    // The lists also yield areas that no province points to.
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (CTQCountry* country = GetCountryAt(slot)) {
            for (CTQLandArea* area : country->GetLandAreas()) {
                areas.push_back(area);
            }
            country->GetLandAreas().RemoveAll();
        }
    }
    for (CTQSeaArea* area : GetSeaAreas()) {
        areas.push_back(area);
    }
    GetSeaAreas().RemoveAll();
    for (CTQLakeArea* area : GetLakeAreas()) {
        areas.push_back(area);
    }
    GetLakeAreas().RemoveAll();
    // An area found through a province and again in a list is in the vector twice. Sorting puts
    // the copies side by side, as std::unique drops only adjacent ones; otherwise it would be
    // deleted twice.
    std::sort(areas.begin(), areas.end(), std::less<CTQOwnerArea*>());
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    for (CTQOwnerArea* area : areas) {
        delete area;
    }
}
