/** @file TerrainTableTest.cpp Tests of the terrain types: names, texts and the movement cost table. */
#include "world/TerrainTable.h"

#include "WorldFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

class TerrainTableTest : public WorldFixture {
protected:
    void TearDown() override
    {
        UnloadTerrainTable();
        WorldFixture::TearDown();
    }

    /// Writes the records under a header, each ended by CR LF, and loads them.
    void Load(const std::string& records)
    {
        folder_.Write("db/terrain.csv", "Terrain;Cost\r\n" + records);
        LoadTerrainTable();
    }

    std::string FailureOfLoading(const std::string& records)
    {
        return FailureOf([&] { Load(records); });
    }
};

/// Nine records with numbers for labels, costs 1..9.
const char* const kNineRecords = "0;1\r\n1;2\r\n2;3\r\n3;4\r\n4;5\r\n5;6\r\n6;7\r\n7;8\r\n8;9\r\n";

TEST_F(TerrainTableTest, NamesGiveTheirTypesInAnyCase)
{
    struct Case {
        const char* name;
        TerrainType type;
    };
    const Case cases[] = {
        {"hill", kTerrainHill}, {"Hills", kTerrainHill}, {"HILL", kTerrainHill}, {"forest", kTerrainForest},
        {"march", kTerrainMarsh}, {"MOUNTAIN", kTerrainMountain}, {"plains", kTerrainPlains},
        {"Desert", kTerrainDesert}, {"ocean", kTerrainOcean}, {"river", kTerrainRiver}, {"SEA", kTerrainLake},
        {"sea", kTerrainLake},
        // Everything else is plains, the names of the texts too.
        {"lake", kTerrainPlains}, {"marsh", kTerrainPlains}, {"", kTerrainPlains}, {"hillside", kTerrainPlains},
        {nullptr, kTerrainPlains},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetTerrainFromName(c.name), c.type) << (c.name != nullptr ? c.name : "(null)");
    }
    for (int type = 0; type < kTerrainTypeCount; ++type) {
        EXPECT_EQ(IsWaterTerrain(type), type >= kTerrainOcean) << type;
    }
    EXPECT_FALSE(IsWaterTerrain(9));
}

TEST_F(TerrainTableTest, TypesGiveTheNamesTheDataFilesWrite)
{
    const char* const names[] = {"forest", "hill", "march", "mountain", "plains", "desert", "ocean", "river", "sea"};
    for (int type = 0; type < kTerrainTypeCount; ++type) {
        EXPECT_STREQ(GetTerrainFileName(type), names[type]);
    }
    EXPECT_EQ(GetTerrainFileName(-1), nullptr);
    EXPECT_EQ(GetTerrainFileName(9), nullptr);
}

TEST_F(TerrainTableTest, NamesAndDescriptionsComeFromTheTexts)
{
    LoadKeysAsTexts({"FOREST_NAME", "FOREST_DESC", "MARSH_NAME", "LAKE_NAME", "LAKE_DESC"});
    EXPECT_STREQ(GetTerrainName(kTerrainForest), "[FOREST_NAME]");
    EXPECT_STREQ(GetTerrainDescription(kTerrainForest), "[FOREST_DESC]");
    EXPECT_STREQ(GetTerrainName(kTerrainMarsh), "[MARSH_NAME]");
    EXPECT_STREQ(GetTerrainName(kTerrainLake), "[LAKE_NAME]");
    EXPECT_STREQ(GetTerrainDescription(kTerrainLake), "[LAKE_DESC]");
    EXPECT_STREQ(GetTerrainName(kTerrainHill), CNewText::kUnknownString);
    for (const int type : {9, -1}) {
        EXPECT_EQ(GetTerrainName(type), nullptr) << type;
        EXPECT_EQ(GetTerrainDescription(type), nullptr) << type;
    }
}

TEST_F(TerrainTableTest, RecordsGiveTheCostsInTypeOrder)
{
    Load(std::string("forest;1.5\r\nhill;2\r\nmarsh;2.25\r\nmountain;3\r\nplains;1\r\n"
                     "desert;1.75\r\nocean;0.5\r\nriver;1.25\r\nlake;4\r\nextra;99\r\n"));
    const std::array<double, kTerrainTypeCount> expected = {1.5, 2, 2.25, 3, 1, 1.75, 0.5, 1.25, 4};
    EXPECT_EQ(TerrainCost, expected);

    // Records end with CR alone as well.
    Load("a;9\rb;8\rc;7\rd;6\re;5\rf;4\rg;3\rh;2\ri;1\r");
    EXPECT_EQ(TerrainCost[0], 9.0);
    EXPECT_EQ(TerrainCost[8], 1.0);
}

TEST_F(TerrainTableTest, AThirdFieldShiftsTheCostsAfterIt)
{
    // The reader takes fields, not records: the 5 is skipped as the next label, and
    // every later type takes its neighbour's label as its cost.
    Load("0;1;5\r\n1;2\r\n2;3\r\n3;4\r\n4;5\r\n5;6\r\n6;7\r\n7;8\r\n8;9\r\n");
    const std::array<double, kTerrainTypeCount> expected = {1, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(TerrainCost, expected);
}

TEST_F(TerrainTableTest, ACostPathFindingCannotUseIsFatal)
{
    struct Case {
        std::string records;
        const char* message;
    };
    const Case cases[] = {
        {"0;1\r\n1;2\r\n2;3\r\n3;4\r\n4;5\r\n5;6\r\n6;7\r\n7;8\r\n",
         "db\\terrain.csv : record 10 (terrain type 8) has no movement cost above 0"},
        {"0;1\r\n1;0\r\n2;3\r\n3;4\r\n4;5\r\n5;6\r\n6;7\r\n7;8\r\n8;9\r\n",
         "db\\terrain.csv : record 3 (terrain type 1) has no movement cost above 0"},
        {"0;1\r\n1;2\r\n2;-3\r\n3;4\r\n4;5\r\n5;6\r\n6;7\r\n7;8\r\n8;9\r\n",
         "db\\terrain.csv : record 4 (terrain type 2) has no movement cost above 0"},
        {"0;1\r\n1;2\r\n2;3\r\n3;slow\r\n4;5\r\n5;6\r\n6;7\r\n7;8\r\n8;9\r\n",
         "db\\terrain.csv : record 5 (terrain type 3) has no movement cost above 0"},
        // A third field makes a text label the next cost.
        {"forest;1;5\r\nhill;2\r\nmarsh;3\r\nmountain;4\r\nplains;5\r\ndesert;6\r\nocean;7\r\nriver;8\r\nsea;9\r\n",
         "db\\terrain.csv : record 3 (terrain type 1) has no movement cost above 0"},
        {"", "db\\terrain.csv : record 2 (terrain type 0) has no movement cost above 0"},
        // The record named is the one the cost came from, however far the fields shifted.
        {"forest;1;x;slow\r\nhill;2\r\nmarsh;3\r\nmountain;4\r\nplains;5\r\ndesert;6\r\nocean;7\r\nriver;8\r\nsea;9\r\n",
         "db\\terrain.csv : record 2 (terrain type 1) has no movement cost above 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureOfLoading(c.records), c.message) << c.records;
    }

    // The costs of the last complete load stay.
    Load(kNineRecords);
    FailureOfLoading("0;1\r\n");
    EXPECT_EQ(TerrainCost[8], 9.0);

    TempDataFolder empty;
    EXPECT_EQ(FailureOf(LoadTerrainTable), "Couldn't open file:db\\terrain.csv\n");
}

TEST_F(TerrainTableTest, TheLastCostNeedsNoLineEndBehindIt)
{
    Load("0;1\r\n1;2\r\n2;3\r\n3;4\r\n4;5\r\n5;6\r\n6;7\r\n7;8\r\n8;9");
    EXPECT_EQ(TerrainCost[8], 9.0);
}

} // namespace
