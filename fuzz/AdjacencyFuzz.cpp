/** @file AdjacencyFuzz.cpp Fuzzing the adjacency file map\adjacent.tbl. */
#include "MapFuzzChecks.h"

#include "world/AdjacencyLoading.h"
#include "world/AdjacencyTable.h"
#include "world/MapFiles.h"

#include <span>

// Loads the input as the adjacency file into the province table. What is accepted
// gives neighbours inside the table and encodes back to the same bytes.
BRANNOCH_FUZZ_TARGET(AdjacencyFuzz)
{
    CreateProvinceTable();
    WriteFuzzFile("map\\adjacent.tbl", FuzzText(data, size));
    if (ReadsWithoutFatalError([] { LoadAdjacencyFile("map\\adjacent.tbl"); })) {
        RequireNeighboursInTable();
        const std::span<const std::uint8_t> bytes(data, size);
        const std::vector<std::uint8_t> again = EncodeAdjacencyTable(DecodeAdjacencyTable(bytes, "input"));
        FuzzRequire(again.size() <= size && std::equal(again.begin(), again.end(), bytes.begin()),
            "an accepted adjacency file encodes back to its bytes");
    }
    return 0;
}
