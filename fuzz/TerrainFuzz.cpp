/** @file TerrainFuzz.cpp Fuzzing the terrain table db\terrain.csv. */
#include "FuzzTarget.h"

#include "world/TerrainTable.h"

// Loads the input as the terrain table; what is accepted gives every terrain a cost
// above 0, which path finding needs.
BRANNOCH_FUZZ_TARGET(TerrainFuzz)
{
    WriteFuzzFile("db\\terrain.csv", FuzzText(data, size));
    if (ReadsWithoutFatalError([] { LoadTerrainTable(); })) {
        for (const double cost : TerrainCost) {
            FuzzRequire(cost > 0.0, "every terrain costs more than 0");
        }
    }
    return 0;
}
