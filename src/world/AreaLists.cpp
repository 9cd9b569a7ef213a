/** @file AreaLists.cpp The province lists of the regions and areas, and the areas that touch each other. */
#include "world/AreaLists.h"

#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <array>

namespace {

// One slot per region or area number, slot 0 included, so the provinces without an area collect in
// areas[0]. neighbours is worked out later from the provinces themselves, not from the two
// province lists.
struct AreaLists {
    std::array<CList<CProvince*>, kRegionCount> regions;
    std::array<CList<CProvince*>, kAreaCount> areas;
    std::array<CList<TQArea>, kAreaCount> neighbours;
};

// The tables are constructed on the first call, so code running during static initialisation can
// use them too.
AreaLists& Lists()
{
    static AreaLists lists;
    return lists;
}

} // namespace

CList<CProvince*>& GetRegionProvinces(std::int32_t region)
{
    return Lists().regions[CheckedNameIndex(region, kRegionCount, "Region")];
}

CList<CProvince*>& GetAreaProvinces(TQArea area)
{
    return Lists().areas[CheckedNameIndex(area, kAreaCount, "Area")];
}

CList<TQArea>& GetNeighbourAreas(TQArea area)
{
    return Lists().neighbours[CheckedNameIndex(area, kAreaCount, "Area")];
}

void ClearAreaLists()
{
    AreaLists& lists = Lists();
    for (CList<CProvince*>& list : lists.areas) {
        list.RemoveAll();
    }
    for (CList<TQArea>& list : lists.neighbours) {
        list.RemoveAll();
    }
    for (CList<CProvince*>& list : lists.regions) {
        list.RemoveAll();
    }
}

// Nothing checks whether the province is already listed, so a reload has to call ClearAreaLists
// first.
void AddProvinceToAreaLists(CProvince& province)
{
    GetRegionProvinces(province.GetRegionIndex()).AddTail(&province);
    GetAreaProvinces(province.GetAreaIndex()).AddTail(&province);
}

// This only adds: a contact that has since gone stays listed until ClearAreaLists runs.
void BuildAreaNeighbourLists()
{
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        const CProvince& province = *GetProvince(id);
        const TQArea area = province.GetAreaIndex();
        if (IsWaterTerrain(province.GetTerrain()) || area == 0) {
            continue;
        }
        CList<TQArea>& touching = GetNeighbourAreas(area);
        const std::vector<AdjacencyRecord>& records = province.GetNeighbours();
        // The movement neighbours are the leading records of the array; the count ends the walk
        // before any others.
        for (std::int32_t i = 0; i < province.GetMovementNeighbourCount(); ++i) {
            const CProvince& neighbour = *GetProvince(static_cast<std::int32_t>(records[static_cast<std::size_t>(i)].neighbour));
            const TQArea other = neighbour.GetAreaIndex();
            if (IsWaterTerrain(neighbour.GetTerrain()) || other == area || touching.Contains(other)) {
                continue;
            }
            // Only this area's side is written. The other side appears when the loop reaches a
            // province there that links back.
            touching.AddTail(other);
        }
    }
}
