/** @file CProvinceListRecord.cpp How a record of the province list becomes a province's fixed data. */
#include "world/CProvince.h"

#include "core/TagTable.h"
#include "data/CNewText.h"
#include "data/DebugLog.h"
#include "realm/CultureTable.h"
#include "world/AreaNames.h"
#include "world/CProvinceListFile.h"
#include "world/CTQPort.h"

namespace {

constexpr std::int32_t kHighestProvince = 1003;

enum ListField : int {
    kFieldId = 1,
    kFieldName = 2,
    kFieldRegion = 4,
    kFieldArea = 5,
    kFieldSeaZone = 6,
    kFieldTerrain = 7,
    kFieldCulture = 9,
    kFieldEconomy = 10,
    kFieldDuchy = 11,
    kFieldKingdom = 12,
    kFieldTitle3 = 13,
    kFieldTitle4 = 14,
    kFieldTitle5 = 15,
    kFieldCastle = 16,
    kFieldCentre = 18,
    kFieldHarbour = 20,
    kFieldWorks = 22,
    kFieldTerrainSprites = 24,
};

CProvince::Point ReadPoint(const CProvinceListFile& file, int field)
{
    return {file.GetInt(field), file.GetInt(field + 1)};
}

/// What the next record of the list holds.
enum class ListRecord { Ended, NoProvince, Province };

/// Takes the next record. One that stands for no province leaves the slot as the
/// reset gave it; a negative id passes the list's own "above 1003" test, so it is
/// refused here too.
ListRecord TakeRecord(CProvinceListFile& file)
{
    if (!file.NextRecord()) {
        return ListRecord::Ended;
    }
    const std::int32_t id = file.GetInt(kFieldId);
    return id >= 0 && id <= kHighestProvince ? ListRecord::Province : ListRecord::NoProvince;
}

} // namespace

int CProvince::ReadListTerrain(CProvinceListFile& file)
{
    const ListRecord record = TakeRecord(file);
    if (record == ListRecord::Province) {
        SetProvinceId(file.GetInt(kFieldId));
        terrain_ = GetTerrainFromName(file.GetText(kFieldTerrain));
    }
    return record == ListRecord::Ended ? 0 : 1;
}

int CProvince::ReadListRecord(CProvinceListFile& file, Point boxCentre)
{
    const ListRecord record = TakeRecord(file);
    if (record != ListRecord::Province) {
        return record == ListRecord::Ended ? 0 : 1;
    }
    const std::int32_t id = file.GetInt(kFieldId);
    SetProvinceId(id);
    SetName(LookupText(file.GetText(kFieldName)));
    regionIndex_ = GetRegionIndexByName(file.GetText(kFieldRegion));
    areaIndex_ = GetAreaIndexByName(file.GetText(kFieldArea));
    AddProvinceToAreaLists(*this);
    seaZone_ = file.GetInt(kFieldSeaZone);
    terrain_ = GetTerrainFromName(file.GetText(kFieldTerrain));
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
    for (int group = 0; group < kTerrainSpriteGroups; ++group) {
        for (int value = 0; value < 3; ++value) {
            terrainSpriteGroups_[static_cast<std::size_t>(group)][static_cast<std::size_t>(value)] =
                file.GetInt(kFieldTerrainSprites + group * 3 + value);
        }
    }

    if (seaZone_ > 0 && harbourPoint_.x == 0 && harbourPoint_.y == 0) {
        DebugMessage("Missing coordinates for port in %d (%s)  Seazone should be in %d\n", id, GetName(), seaZone_);
    }
    // The castle keeps a point on an axis; the other points only count when inside the map.
    if (castlePoint_.x == 0 && castlePoint_.y == 0) {
        castlePoint_ = boxCentre;
    }
    for (Point* point : {&centrePoint_, &harbourPoint_, &worksPoint_}) {
        if (point->x <= 0 && point->y <= 0) {
            *point = boxCentre;
        }
    }
    if (seaZone_ > 0) {
        SetPort(new CTQPort);
    }
    return 1;
}
