/** @file TerrainTexturesTest.cpp Tests of the demo map's terrain texture: the cell each tile shows, and empty water cells. */
#include "mapgen/TerrainTextures.h"

#include "world/CScanLineIds.h"
#include "world/MapFiles.h"
#include "world/TerrainTable.h"
#include "world/MapRasterHelpers.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(TerrainTexturesTest, ATileShowsACellOfTheTerrainMostOfItsPixelsHave)
{
    // Lines 0..31: tile 0 has 21 columns of forest (1) and 11 of hill (2); tile 1 has 16
    // of hill and 16 of mountain (3); tile 2 holds no province. Lines 32 on are empty.
    std::map<int, LineRuns> lines;
    for (int y = 0; y < 32; ++y) {
        lines[y] = {{0, 1}, {21, 2}, {48, 3}, {64, 0}};
    }
    CScanLineIds raster;
    BuildRaster(raster, lines);
    ProvinceTerrains terrains {};
    terrains.fill(kTerrainOcean);
    terrains[1] = kTerrainForest;
    terrains[2] = kTerrainHill;
    terrains[3] = kTerrainMountain;
    const std::vector<std::uint16_t> index = BuildTileIndex(raster, terrains);
    ASSERT_EQ(index.size(), 55648U);
    struct Case {
        int column, row, terrain;
    };
    // A tie goes to the lower terrain; no province counts as ocean.
    const Case cases[] = {{0, 0, kTerrainForest}, {1, 0, kTerrainHill}, {2, 0, kTerrainOcean}, {0, 1, kTerrainOcean}};
    for (const Case& c : cases) {
        const std::uint16_t entry = index[static_cast<std::size_t>(188 * c.column + c.row)];
        EXPECT_EQ(entry >> 8, c.terrain) << c.column << ", " << c.row;
        EXPECT_LT(entry & 0xFF, kTextureVariants) << c.column << ", " << c.row;
    }
}

TEST(TerrainTexturesTest, WaterCellsAreEmptyAndLandCellsHoldMarksInsideThem)
{
    const std::vector<std::uint8_t> texels = DrawTerrainTextures();
    ASSERT_EQ(texels.size(), static_cast<std::size_t>(kTextureWidth * kTextureHeight));
    for (int terrain = 0; terrain < kTerrainTypeCount; ++terrain) {
        for (int variant = 0; variant < kTextureVariants; ++variant) {
            int marked = 0;
            int onEdge = 0;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const bool set = texels[static_cast<std::size_t>((terrain * 32 + y) * kTextureWidth + variant * 32 + x)] != 0;
                    marked += set;
                    onEdge += set && (x == 0 || y == 0 || x == 31 || y == 31);
                }
            }
            EXPECT_EQ(marked > 0, !IsWaterTerrain(terrain)) << terrain << ", " << variant;
            EXPECT_EQ(onEdge, 0) << terrain << ", " << variant;
        }
    }
}

} // namespace
