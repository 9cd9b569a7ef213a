/** @file SpreadNeighboursFuzz.cpp Fuzzing the spread-neighbour pairs of db\spreadneighbours.csv. */
#include "FuzzTarget.h"

#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/SpreadNeighbours.h"

// Loads the input as the pairs; every neighbour kept is a province of the list.
BRANNOCH_FUZZ_TARGET(SpreadNeighboursFuzz)
{
    CreateProvinceTable();
    WriteFuzzFile("db\\spreadneighbours.csv", FuzzText(data, size));
    ReadsWithoutFatalError([] { LoadSpreadNeighbours(); });
    for (std::int32_t id = 0; id < kProvinceSlotCount; ++id) {
        for (const std::int32_t neighbour : GetProvince(id)->GetSpreadNeighbours()) {
            FuzzRequire(id >= 1 && id <= 1003 && neighbour >= 1 && neighbour <= 1003,
                "spread neighbours are provinces 1..1003");
        }
    }
    return 0;
}
