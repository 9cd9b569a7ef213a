/** @file LightmapFuzz.cpp Fuzzing the tile files map\lightmap1.tbl .. lightmap3.tbl: their offset tables and the decoding of their records. */
#include "FuzzTarget.h"

#include "world/CGameMapCodec.h"
#include "world/CProvince.h"
#include "world/MapFiles.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

/// Provinces 1..4 with neighbours for the border codes to name: each has the next
/// three, the last of them behind a river, and one neighbour inserted after loading.
void GiveNeighbours()
{
    CreateProvinceTable();
    for (std::int32_t id = 1; id <= 4; ++id) {
        CProvince* province = GetProvince(id);
        province->Reset();
        province->SetProvinceId(id);
        province->SetNeighbourCounts(3, 2);
        for (std::int32_t i = 0; i < 3; ++i) {
            province->SetAdjacency(i, {static_cast<std::uint32_t>(id + i + 1), i == 2 ? 1U : 0U, 0});
        }
        province->AddAdjacency({static_cast<std::uint32_t>(id + 10), 0, 0});
    }
}

/// Decodes every tile of an accepted level the way the drawing and the point lookup
/// do: what passed the checks reads only inside its records and gives map ids of the
/// province table.
void DecodeEveryTile(CGameMapCodec& codec, std::int32_t level)
{
    static const std::vector<std::uint16_t> colours(CGameMapCodec::kColourRows * CGameMapCodec::kColourColumns);
    std::array<std::uint16_t, 32 * 32> pixels {};
    codec.SetColourTable(colours.data());
    const std::int32_t span = CGameMapCodec::kTileSide << level;
    for (std::int32_t y = 0; y < kMapHeight; y += span) {
        for (std::int32_t x = 0; x < kMapWidth; x += span) {
            codec.DecodeTileAt(x, y, level, pixels.data(), 32 * 2);
            const std::int32_t id = codec.GetIdAt(x + span - 1, y + span - 1, level);
            FuzzRequire(id >= 0 && id < kProvinceSlotCount, "a decoded map id is a slot of the province table");
        }
    }
}

} // namespace

// Reads the input as the tile file of each zoom level; an offset table that is
// accepted encodes back to the bytes it came from, and a file whose records pass the
// checks decodes tile by tile.
BRANNOCH_FUZZ_TARGET(LightmapFuzz)
{
    GiveNeighbours();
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
        CGameMapCodec codec;
        if (ReadsWithoutFatalError([&] {
                codec.LoadTileFile(level);
                codec.CheckTileRecords();
            })) {
            DecodeEveryTile(codec, level);
        }
        RemoveFuzzFile(path);
    }
    return 0;
}
