/** @file ProvinceListFuzz.cpp Fuzzing the province list db\province.csv. */
#include "MapFuzzChecks.h"

#include "core/TagTable.h"
#include "world/AdjacencyTable.h"
#include "world/AreaLists.h"
#include "world/CGameMapProvince.h"

#include <string>

// Loads the input as the province list, with an adjacency file that lists no
// neighbours. What is accepted gives every province title ids of the tag table and
// neighbours inside the province table.
BRANNOCH_FUZZ_TARGET(ProvinceListFuzz)
{
    WriteFuzzFile("map\\adjacent.tbl", std::string(kAdjacencyHeaderSize, '\0'));
    CreateProvinceTable();
    WriteFuzzFile("db\\province.csv", FuzzText(data, size));
    CGameMapProvince provinces;
    const bool accepted = ReadsWithoutFatalError([&] { provinces.LoadProvinces(); });
    CloseProvinceListFile();
    if (accepted) {
        RequireNeighboursInTable();
        for (std::int32_t id = 0; id < kProvinceCount; ++id) {
            const CProvince* province = GetProvince(id);
            for (const std::int32_t title : {province->GetDuchyId(), province->GetKingdomId(), province->GetTitleId3(),
                     province->GetTitleId4(), province->GetTitleId5()}) {
                FuzzRequire(GetTagEntry(title) != nullptr, "every title of a province is a slot of the tag table");
            }
        }
    }
    ClearAreaLists();
    return 0;
}
