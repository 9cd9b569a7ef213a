/** @file MiniMapBitmap.cpp The interface's mini map: the whole demo world, shrunk, in the colours of its terrains. */
#include "bitmapgen/MiniMapBitmap.h"

#include "data/DataPath.h"
#include "data/FatalError.h"
#include "world/CProvinceListFile.h"
#include "world/CScanLineIds.h"
#include "world/MapFiles.h"
#include "world/TerrainTable.h"

#include <array>

namespace {

// Turns a world's province raster and province list into a small 16-bit picture. DrawMiniMap
// samples the raster once for each pixel, looks up the province's terrain and has MiniMapColour
// choose the colour; EncodeBitmap16 then packs the colours into the bytes of a bitmap file.
// MakeMiniMapBitmap runs these steps, loading the raster before it calls UseDataFolder and the
// list after it.
constexpr Rgb kSea{40, 70, 140};

// Low byte first, as bitmap files need: 0x07E0 becomes E0 07. Bits above the lowest sixteen are
// dropped.
void PutU16(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    PutU16(bytes, value & 0xFFFF);
    PutU16(bytes, value >> 16);
}

} // namespace

Rgb MiniMapColour(std::int32_t terrain)
{
    // The position in the table is the terrain's number, so reordering the entries recolours the
    // map.
    static constexpr std::array<Rgb, 6> kLand = {{
        {40, 110, 40},   // forest
        {140, 128, 72},  // hill
        {80, 112, 88},   // marsh
        {128, 112, 104}, // mountain
        {112, 152, 64},  // plains
        {208, 184, 112}, // desert
    }};
    if (terrain < 0 || terrain >= static_cast<std::int32_t>(kLand.size())) {
        return kSea;
    }
    return kLand[static_cast<std::size_t>(terrain)];
}

std::vector<std::uint8_t> EncodeBitmap16(const std::vector<Rgb>& pixels, std::size_t width)
{
    const std::size_t height = width != 0 ? pixels.size() / width : 0;
    // Bitmap rows fill whole groups of four bytes: 154 pixels take 308 and need no padding, 3
    // pixels take 6 and are padded to 8.
    const std::size_t rowSize = (width * 2 + 3) / 4 * 4;
    constexpr std::uint32_t kHeaders = 14 + 40 + 12;
    std::vector<std::uint8_t> bytes{'B', 'M'};
    PutU32(bytes, static_cast<std::uint32_t>(kHeaders + rowSize * height));
    PutU32(bytes, 0);
    PutU32(bytes, kHeaders);
    PutU32(bytes, 40);
    PutU32(bytes, static_cast<std::uint32_t>(width));
    PutU32(bytes, static_cast<std::uint32_t>(height));
    PutU16(bytes, 1);
    PutU16(bytes, 16);
    PutU32(bytes, 3); // bit fields
    PutU32(bytes, static_cast<std::uint32_t>(rowSize * height));
    PutU32(bytes, 0);
    PutU32(bytes, 0);
    PutU32(bytes, 0);
    PutU32(bytes, 0);
    PutU32(bytes, 0xF800);
    PutU32(bytes, 0x07E0);
    PutU32(bytes, 0x001F);
    // With a positive height in the header the bottom row comes first. Testing before the
    // decrement lets the unsigned counter stop after row 0.
    for (std::size_t row = height; row-- > 0;) {
        for (std::size_t x = 0; x < width; ++x) {
            const Rgb& colour = pixels[row * width + x];
            // The sea's (40, 70, 140) becomes 5, 17 and 17 in 5, 6 and 5 bits, together 0x2A31.
            PutU16(bytes, static_cast<std::uint32_t>(((colour.red >> 3) << 11) | ((colour.green >> 2) << 5) |
                                                     (colour.blue >> 3)));
        }
        bytes.resize(bytes.size() + rowSize - width * 2, 0);
    }
    return bytes;
}

std::vector<Rgb> DrawMiniMap(const CScanLineIds& raster, const ProvinceTerrains& terrains)
{
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(kMiniMapWidth) * kMiniMapHeight);
    for (std::int32_t y = 0; y < kMiniMapHeight; ++y) {
        // Adding half a pixel before scaling picks the stretch's centre; the last row, at 195/196
        // of the map's height, stays within the map.
        const std::int32_t mapY = (2 * y + 1) * kMapHeight / (2 * kMiniMapHeight);
        for (std::int32_t x = 0; x < kMiniMapWidth; ++x) {
            const std::int32_t mapX = (2 * x + 1) * kMapWidth / (2 * kMiniMapWidth);
            const std::int32_t id = raster.GetId(mapX, mapY);
            // Ids of 0 or less and ids past the end of the terrain list are drawn as ocean instead
            // of being looked up.
            const bool known = id > 0 && id < static_cast<std::int32_t>(terrains.size());
            pixels.push_back(MiniMapColour(known ? terrains[static_cast<std::size_t>(id)] : kTerrainOcean));
        }
    }
    return pixels;
}

DemoBitmap MakeMiniMapBitmap(const std::string& world)
{
    CScanLineIds raster;
    raster.LoadPlainFile(world + "/map/id.tbl");
    if (!UseDataFolder(world)) {
        FatalError("Cannot enter the data folder %s", world.c_str());
    }
    CProvinceListFile list("db\\province.csv");
    return {"gfx/interface/minimap.bmp", EncodeBitmap16(DrawMiniMap(raster, ReadProvinceListTerrains(list)),
                                                        kMiniMapWidth)};
}
