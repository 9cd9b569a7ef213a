/** @file main.cpp The demo map's texture generator: writes map/tiles.bmp and map/index.tbl for a data folder's map. */
#include "bitmapgen/DemoBitmaps.h"
#include "mapgen/TerrainTextures.h"

#include "data/ByteOrder.h"
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "world/CProvinceListFile.h"
#include "world/CScanLineIds.h"
#include "world/MapFiles.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void Generate(const std::string& data)
{
    CScanLineIds raster;
    raster.LoadPlainFile(data + "/map/id.tbl");
    if (!UseDataFolder(data)) {
        FatalError("Cannot enter the data folder %s", data.c_str());
    }
    CProvinceListFile list("db\\province.csv");
    const std::vector<std::uint16_t> index = BuildTileIndex(raster, ReadProvinceListTerrains(list));
    std::vector<std::uint8_t> bytes(index.size() * 2);
    for (std::size_t i = 0; i < index.size(); ++i) {
        StoreU16(&bytes[i * 2], index[i]);
    }
    if (!WritePlainFile(data + "/map/index.tbl", bytes)) {
        FatalError("Could not write %s/map/index.tbl", data.c_str());
    }
    const std::vector<std::uint8_t> texture = EncodeBitmap(GreyRamp(), DrawTerrainTextures(), kTextureWidth, false);
    if (!WritePlainFile(data + "/map/tiles.bmp", texture)) {
        FatalError("Could not write %s/map/tiles.bmp", data.c_str());
    }
}

} // namespace

// Usage: mapgen DATA
//   DATA  a data folder whose map\id.tbl and db\province.csv are read; map/tiles.bmp
//         (the terrain texture, 8-bit, 32 x 32 cells, texel 0 transparent) and
//         map/index.tbl (the cell of every full-size tile) are written beside them
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA\n", argv[0]);
        return 2;
    }
    try {
        Generate(std::filesystem::absolute(argv[1]).string());
    } catch (const CFatalDataError&) {
        std::fprintf(stderr, "mapgen: %s\n", GetFatalErrorText());
        return 1;
    }
    return 0;
}
