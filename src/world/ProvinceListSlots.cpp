/** @file ProvinceListSlots.cpp The walk of db\province.csv slot by slot, and the terrains that the map-building steps read from it. */
#include "world/ProvinceListSlots.h"

#include "data/FatalError.h"
#include "world/CProvinceListFile.h"
#include "world/TerrainTable.h"

namespace {

// Matches list records to slots by position: the walk counts the slots while its callback takes
// the records, so each call must take exactly one or every later slot gets the wrong record.
constexpr std::int32_t kHighestProvince = kProvinceCount - 1;

} // namespace

ProvinceListRecord TakeProvinceListRecord(CProvinceListFile& file)
{
    if (!file.NextRecord()) {
        return ProvinceListRecord::Ended;
    }
    const std::int32_t id = file.GetInt(kFieldId);
    // The id is not compared with the slot: 1004 or -1 gives NoProvince, yet the record is used
    // up.
    return id >= 0 && id <= kHighestProvince ? ProvinceListRecord::Province : ProvinceListRecord::NoProvince;
}

std::int32_t ReadProvinceListTerrain(const CProvinceListFile& file)
{
    return GetTerrainFromName(file.GetText(kFieldTerrain));
}

void ReadEveryProvinceListSlot(CProvinceListFile& file, const std::function<int(std::int32_t, CProvinceListFile&)>& read)
{
    file.Rewind();
    file.NextRecord();
    for (std::int32_t slot = 0; slot < kProvinceCount; ++slot) {
        if (read(slot, file) == 0) {
            // Slots count from 0, so a walk that ends at slot 500 has taken 500 records.
            FatalError("db\\province.csv holds %d provinces; %d are needed", slot, kProvinceCount);
        }
    }
}

ProvinceTerrains ReadProvinceListTerrains(CProvinceListFile& file)
{
    ProvinceTerrains terrains;
    // The walk stops at slot 1003, so the border slots 1004..1007 keep this ocean.
    terrains.fill(kTerrainOcean);
    ReadEveryProvinceListSlot(file, [&terrains](std::int32_t slot, CProvinceListFile& list) {
        const ProvinceListRecord record = TakeProvinceListRecord(list);
        if (record == ProvinceListRecord::Province) {
            terrains[static_cast<std::size_t>(slot)] = ReadProvinceListTerrain(list);
        }
        return record == ProvinceListRecord::Ended ? 0 : 1;
    });
    return terrains;
}
