/** @file main.cpp The map-building tool: turns the painted border map, the fill seeds and the shading images into every map file the game loads. */
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "world/AdjacencyTable.h"
#include "world/CBorderBitmap.h"
#include "world/CGameMapCreate.h"
#include "world/CMapTileEncoder.h"
#include "world/CProvinceListFile.h"
#include "world/CScanLineIds.h"
#include "world/IdGridBuilder.h"
#include "world/MapFiles.h"
#include "world/ProvinceListSlots.h"
#include "world/TileBorderMap.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: %s DATA BORDER SEEDS SHADE0 SHADE1 SHADE2 [PICTURE]\n";

void Build(char** argv, int argc)
{
    // Entering the data folder changes the working folder, so every path is made
    // absolute first.
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        paths.push_back(std::filesystem::absolute(argv[i]).string());
    }
    const std::string& data = paths[0];
    const std::string map = data + "/map/";
    const std::string raster = map + "id.tbl";

    CGameMapCreate create;
    create.BuildIdRaster(paths[1], paths[2], raster, argc == 8 ? paths[6] : "");
    create.BuildBoundingBoxes(raster, map + "boundbox.tbl");

    // The province list's terrains are read the way the game reads them.
    if (!UseDataFolder(data)) {
        FatalError("Cannot enter the data folder %s", data.c_str());
    }
    CProvinceListFile list("db\\province.csv");
    const ProvinceTerrains terrains = ReadProvinceListTerrains(list);
    CScanLineIds ids;
    ids.LoadPlainFile(raster);
    BuildAdjacencyTable(ids, kAdjacencyBuildSlots, terrains, map + "adjacent.tbl");
    // The tiles address neighbours by their place in the file's lists, before the
    // extra pairs are added.
    const AdjacencyTable adjacency = DecodeAdjacencyTable(ReadWholeMapFile("map\\adjacent.tbl"), "map\\adjacent.tbl");

    BuildIdGridFile(ids, map + "idgrid.tbl");
    // Every line of the painted map is a border of the first kind.
    CBorderBitmap bitmap;
    bitmap.LoadRawFile(paths[1]);
    for (int level = 0; level < kTileLevelCount; ++level) {
        EncodeTileFile(ids, MakeTileBorderMap(bitmap, 1 << level), terrains, adjacency, paths[3 + static_cast<std::size_t>(level)],
                       map + "lightmap" + std::to_string(level + 1) + ".tbl", 1 << level);
    }
}

} // namespace

// Usage: mapbuild DATA BORDER SEEDS SHADE0 SHADE1 SHADE2 [PICTURE]
//   DATA     the data folder to build in: its db\province.csv is read, and map\id.tbl,
//            boundbox.tbl, adjacent.tbl, idgrid.tbl and lightmap1..3.tbl are written
//            into its map folder, which must exist
//   BORDER   the raw one-bit border bitmap, 9472 x 6016 pixels: 6016 rows from the
//            north, 1184 bytes each, the westmost pixel of a byte in its top bit,
//            a set bit a border (7,122,944 bytes, no header)
//   SEEDS    the seed list: one "x y id" per line (x 0..9471, y 0..6015, id 1..1004
//            or -1 for a drawn border); empty lines and lines starting with '#' skipped
//   SHADE0..2 the shading images of zoom levels 0, 1 and 2: one byte per sample
//            (255 full light), 9472 x 6016, 4736 x 3008 and 2368 x 1504, no header
//   PICTURE  optional: where to write the byte-per-pixel picture of the raster
// Paths but the data folder's own files are plain file paths.
int main(int argc, char** argv)
{
    if (argc != 7 && argc != 8) {
        std::fprintf(stderr, kUsage, argv[0]);
        return 2;
    }
    try {
        Build(argv, argc);
    } catch (const CFatalDataError&) {
        std::fprintf(stderr, "mapbuild: %s\n", GetFatalErrorText());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "mapbuild: out of memory while building the map\n");
        return 1;
    }
    return 0;
}
