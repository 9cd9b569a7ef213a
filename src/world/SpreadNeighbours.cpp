/** @file SpreadNeighbours.cpp The extra neighbour pairs of db\spreadneighbours.csv, along which province effects spread. */
#include "world/SpreadNeighbours.h"

#include "data/CExcelParse.h"
#include "data/DebugLog.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

namespace {

constexpr std::int32_t kHighestProvince = 1003;

bool IsListProvince(std::int32_t id)
{
    return id > 0 && id <= kHighestProvince;
}

} // namespace

void LoadSpreadNeighbours()
{
    // Every load of the province list reads the pairs again; without this they would
    // pile up once per game.
    for (std::int32_t id = 0; id < kProvinceSlotCount; ++id) {
        GetProvince(id)->GetSpreadNeighbours().RemoveAll();
    }
    CExcelParse file("db\\spreadneighbours.csv");
    const int lines = file.CountLines();
    for (int line = 0; line < lines; ++line) {
        std::int32_t a = 0;
        std::int32_t b = 0;
        file.ReadInt(a);
        file.ReadInt(b);
        if (!IsListProvince(a) || !IsListProvince(b)) {
            continue;
        }
        GetProvince(a)->GetSpreadNeighbours().AddTail(b);
        GetProvince(b)->GetSpreadNeighbours().AddTail(a);
        DebugMessage("Adding spread neighbours,  [ %d, %d ]\n", a, b);
    }
}
