/** @file LightmapFuzz.cpp Fuzzing the offset tables of the tile files map\lightmap1.tbl .. lightmap3.tbl. */
#include "FuzzTarget.h"

#include "world/MapFiles.h"

#include <algorithm>
#include <cstdio>

// Reads the input as the tile file of each zoom level; an offset table that is
// accepted encodes back to the bytes it came from.
BRANNOCH_FUZZ_TARGET(LightmapFuzz)
{
    for (int level = 0; level < kTileLevelCount; ++level) {
        char path[32];
        std::snprintf(path, sizeof(path), "map\\lightmap%d.tbl", level + 1);
        WriteFuzzFile(path, FuzzText(data, size));
        std::vector<std::uint32_t> offsets;
        if (ReadsWithoutFatalError([&] { offsets = DecodeTileOffsetTable(level, ReadWholeMapFile(path)); })) {
            const std::vector<std::uint8_t> again = EncodeTileOffsetTable(level, offsets);
            FuzzRequire(again.size() <= size && std::equal(again.begin(), again.end(), data),
                "an accepted offset table encodes back to its bytes");
        }
        RemoveFuzzFile(path);
    }
    return 0;
}
