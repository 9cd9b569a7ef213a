/** @file CProvinceListRecord.cpp How a record of the province list becomes a province's fixed data. */
#include "world/CProvince.h"

#include "core/TagTable.h"
#include "data/CNewText.h"
#include "data/DebugLog.h"
#include "realm/CultureTable.h"
#include "world/AreaLists.h"
#include "world/CProvinceListFile.h"
#include "world/CTQPort.h"
#include "world/ProvinceListSlots.h"

namespace {

// Takes x from the given field and y from the one right after it, so the two columns of a point
// must stay side by side in the list.
CProvince::Point ReadPoint(const CProvinceListFile& file, int field)
{
    return {file.GetInt(field), file.GetInt(field + 1)};
}

} // namespace

// Gives 0 only when the list has ended. A record that is neither a province nor the end gives 1
// and leaves the province untouched, so a caller can tell it from the end.
int CProvince::ReadListRecord(CProvinceListFile& file, Point boxCentre)
{
    const ProvinceListRecord record = TakeProvinceListRecord(file);
    if (record != ProvinceListRecord::Province) {
        return record == ProvinceListRecord::Ended ? 0 : 1;
    }
    const std::int32_t id = file.GetInt(kFieldId);
    SetProvinceId(id);
    SetName(LookupText(file.GetText(kFieldName)));
    SetRegionIndex(GetRegionIndexByName(file.GetText(kFieldRegion)));
    areaIndex_ = GetAreaIndexByName(file.GetText(kFieldArea));
    AddProvinceToAreaLists(*this);
    seaZone_ = file.GetInt(kFieldSeaZone);
    terrain_ = ReadProvinceListTerrain(file);
    wind_ = file.GetInt(kFieldWind);
    culture_ = GetCultureIndex(file.GetText(kFieldCulture));
    economy_ = file.GetFloat(kFieldEconomy, economy_);
    duchyId_ = GetIdFromTag(file.GetText(kFieldDuchy));
    kingdomId_ = GetIdFromTag(file.GetText(kFieldKingdom));
    titleId3_ = GetIdFromTag(file.GetText(kFieldTitle3));
    titleId4_ = GetIdFromTag(file.GetText(kFieldTitle4));
    titleId5_ = GetIdFromTag(file.GetText(kFieldTitle5));
    castlePoint_ = ReadPoint(file, kFieldCastle);
    centrePoint_ = ReadPoint(file, kFieldCentre);
    harbourPoint_ = ReadPoint(file, kFieldHarbour);
    worksPoint_ = ReadPoint(file, kFieldWorks);
    // The sprites lie in the record as runs of three fields per group: group 2, value 1 is read
    // from kFieldTerrainSprites + 7.
    for (int group = 0; group < kTerrainSpriteGroups; ++group) {
        for (int value = 0; value < 3; ++value) {
            terrainSpriteGroups_[static_cast<std::size_t>(group)][static_cast<std::size_t>(value)] =
                file.GetInt(kFieldTerrainSprites + group * 3 + value);
        }
    }

    // Tested while a missing harbour still reads (0, 0). After the box centre has been filled in
    // below, the gap could no longer be seen.
    if (seaZone_ > 0 && harbourPoint_.x == 0 && harbourPoint_.y == 0) {
        DebugMessage("Missing coordinates for port in %d (%s)  Seazone should be in %d\n", id, GetName(), seaZone_);
    }
    // The castle keeps a point on an axis; the other points only count when inside the map.
    if (castlePoint_.x == 0 && castlePoint_.y == 0) {
        castlePoint_ = boxCentre;
    }
    // The loop goes over pointers to the members, so the assignment changes the province itself
    // and not a copy. A point of (-1, 0) becomes the box centre.
    for (Point* point : {&centrePoint_, &harbourPoint_, &worksPoint_}) {
        if (point->x <= 0 && point->y <= 0) {
            *point = boxCentre;
        }
    }
    // A sea zone of 0 or less means no port is made here.
    if (seaZone_ > 0) {
        SetPort(new CTQPort);
    }
    return 1;
}
