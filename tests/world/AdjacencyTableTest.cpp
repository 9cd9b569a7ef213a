/** @file AdjacencyTableTest.cpp Tests of the adjacency file, its build from the id raster, the neighbour records of a province and the spread neighbours. */
#include "world/AdjacencyTable.h"

#include "MapRasterHelpers.h"
#include "data/FatalError.h"
#include "support/TempDataFolder.h"
#include "world/AdjacencyLoading.h"
#include "world/CProvince.h"
#include "world/CScanLineIds.h"
#include "world/MapFiles.h"
#include "world/ProvinceTable.h"
#include "world/SpreadNeighbours.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

/// A table whose provinces hold the listed records; the others hold none.
AdjacencyTable MakeTable(const std::map<std::int32_t, std::vector<AdjacencyRecord>>& lists)
{
    AdjacencyTable table;
    table.offsets.assign(kAdjacencyEntryCount, 0);
    // An offset is noted before the province's own records go in, so a province without records
    // starts where the next one does. Two records for province 1 and one for province 2 give the
    // offsets 0, 0, 2, 3, 3 and so on.
    for (std::int32_t p = 0; p < kAdjacencyEntryCount - 1; ++p) {
        table.offsets[static_cast<std::size_t>(p)] = static_cast<std::uint32_t>(table.records.size());
        const auto list = lists.find(p);
        if (list != lists.end()) {
            table.records.insert(table.records.end(), list->second.begin(), list->second.end());
        }
    }
    // The closing entry holds the record total, so the last province's list too can be read from
    // offsets[p] up to offsets[p + 1].
    table.offsets.back() = static_cast<std::uint32_t>(table.records.size());
    return table;
}

// Built from the byte range, so zero bytes inside the table stay in the string.
std::string AsString(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The ids keep the order of the records, which the tests rely on to see that rivers stand last.
std::vector<std::uint32_t> NeighbourIds(const CProvince& province)
{
    std::vector<std::uint32_t> ids;
    for (const AdjacencyRecord& record : province.GetNeighbours()) {
        ids.push_back(record.neighbour);
    }
    return ids;
}

// Repeats are kept, so a pair filed twice shows up twice.
std::vector<std::int32_t> SpreadIds(CProvince& province)
{
    std::vector<std::int32_t> ids;
    for (std::int32_t id : province.GetSpreadNeighbours()) {
        ids.push_back(id);
    }
    return ids;
}

/// The province table in a throw-away data folder.
class AdjacencyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateProvinceTable();
        // A province no test names counts as sea in the build. This fills the build's terrains
        // alone; the provinces' own are set through SetTerrains.
        terrains_.fill(kTerrainOcean);
    }
    void TearDown() override { DeleteProvinceTable(); }

    // The pointer is followed unchecked, so the id must be one of the table's and the table must
    // exist, as it does between SetUp and TearDown.
    static CProvince& P(std::int32_t id) { return *GetProvince(id); }
    /// The terrains of the build and of the provinces that load its file.
    void SetTerrains(std::initializer_list<std::pair<std::int32_t, std::int32_t>> terrains)
    {
        // The build reads terrains_, while loading goes by the terrain in the province, so both
        // must be given the same value.
        for (const auto& [id, terrain] : terrains) {
            terrains_[static_cast<std::size_t>(id)] = terrain;
            P(id).SetTerrain(terrain);
        }
    }

    TempDataFolder folder_;
    ProvinceTerrains terrains_ {};
};

// ---------------------------------------------------------------- file layout

TEST(AdjacencyFileTest, EncodesOffsetsThenRecordsLittleEndianAndDecodesBack)
{
    const AdjacencyTable table = MakeTable({{1, {{2, 0, 0}, {900, 1, 0}}}, {2, {{1, 0, 0x01020304}}}});
    const std::vector<std::uint8_t> bytes = EncodeAdjacencyTable(table);

    // 1005 offsets of 4 bytes make 4020, and each record is three 4-byte fields, neighbour, river
    // and reserved: 4020 + 36 = 4056 bytes.
    ASSERT_EQ(bytes.size(), 4020U + 12U * 3U);
    // Entry 2 is province 2's first record: index 2, least significant byte first.
    EXPECT_EQ(AsString(bytes).substr(8, 4), std::string("\x02\x00\x00\x00", 4));
    // Byte 4016 is entry 1004, the last one, with the total of 3 records. The explicit length
    // keeps the zero bytes, at the first of which a plain literal would end.
    EXPECT_EQ(AsString(bytes).substr(4016, 4), std::string("\x03\x00\x00\x00", 4));
    // The second record's neighbour 900 (0x384) and river flag.
    EXPECT_EQ(AsString(bytes).substr(4032, 8), std::string("\x84\x03\x00\x00\x01\x00\x00\x00", 8));
    // The third record starts at 4020 + 24 = 4044, and its reserved field lies 8 bytes further on.
    EXPECT_EQ(AsString(bytes).substr(4052, 4), std::string("\x04\x03\x02\x01", 4));

    const AdjacencyTable back = DecodeAdjacencyTable(bytes, "map\\adjacent.tbl");
    EXPECT_EQ(back.offsets, table.offsets);
    ASSERT_EQ(back.records.size(), 3U);
    EXPECT_EQ(back.records[1].neighbour, 900U);
    EXPECT_EQ(back.records[1].river, 1U);
    EXPECT_EQ(back.records[2].reserved, 0x01020304U);
}

TEST(AdjacencyFileTest, RefusesFilesWhoseOffsetsOrNeighboursWouldLeadOutsideTheRecords)
{
    // Overwrites four bytes in place, lowest first, so the file keeps its length: 1004 (0x3EC)
    // becomes EC 03 00 00.
    const auto put = [](std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    };
    // The sound file has the offsets 0, 0, 1, 2, 2 and so on, and two records at bytes 4020 and
    // 4032. An offset 3 of 0 thus falls below offset 2, which is 1, and an offset 2 of 3 passes
    // the total. The file cut to 4043 bytes is one short of its second record's end.
    const std::vector<std::uint8_t> good = EncodeAdjacencyTable(MakeTable({{1, {{2, 0, 0}}}, {2, {{1, 0, 0}}}}));
    struct Case {
        const char* what;
        std::size_t at; // where to put the value; SIZE_MAX cuts the file to `value` bytes
        std::uint32_t value;
        const char* message;
    };
    const Case cases[] = {
        {"no offset table", SIZE_MAX, 4019, "Adjacency file t holds 4019 bytes, fewer than its 4020-byte offset table"},
        {"records cut short", SIZE_MAX, 4020 + 12 + 11, "Adjacency file t is too short for its 2 records"},
        {"offset falls back", 3 * 4, 0, "Adjacency file t: offset 3 (0) falls back or passes the total 2"},
        {"offset passes total", 2 * 4, 3, "Adjacency file t: offset 2 (3) falls back or passes the total 2"},
        {"neighbour 0", 4020, 0, "Adjacency file t: record 0 names province 0, not 1..1003"},
        {"neighbour 1004", 4020 + 12, 1004, "Adjacency file t: record 1 names province 1004, not 1..1003"},
    };
    for (const Case& c : cases) {
        // Every case breaks a fresh copy, so the message can come from that one fault alone.
        std::vector<std::uint8_t> bytes = good;
        if (c.at == SIZE_MAX) {
            bytes.resize(c.value);
        } else {
            put(bytes, c.at, c.value);
        }
        EXPECT_EQ(FatalTextOf([&] { DecodeAdjacencyTable(bytes, "t"); }), c.message) << c.what;
    }
}

// ---------------------------------------------------------------- building from the raster

/// Province 1 meets 2 on 8 border pixels, 6 meets 7 on 9; land 3 and 5 lie on either
/// side of river 4, 9 pixels each. Every other pixel is sea province 900. The border lines lie five
/// lines apart, so only the horizontal probe of each border pixel meets two provinces.
void BuildTestRaster(CScanLineIds& raster)
{
    std::map<int, LineRuns> lines;
    for (int i = 0; i < 9; ++i) {
        // Each run is a first column and the id that holds from there to the next run; id 0 is the
        // border. Column 200 is thus the single border pixel between 3 (190 to 199) and 4 (201 to
        // 204).
        LineRuns runs = {{0, 900}, {190, 3}, {200, 0}, {201, 4}, {205, 0}, {206, 5}, {230, 900},
                         {300, 6},  {310, 0}, {311, 7}, {330, 900}};
        // The last of the nine lines, y = 50, goes without provinces 1 and 2, which leaves them 8
        // contacts. Inserting behind the first run keeps the start columns ascending: 0, 100, 110,
        // 111, 130, 190.
        if (i < 8) {
            runs.insert(runs.begin() + 1, {{100, 1}, {110, 0}, {111, 2}, {130, 900}});
        }
        lines[10 + 5 * i] = runs;
    }
    // The raster is given runs for each of its lines, so those between the border lines are filled
    // with sea from column 0.
    for (int y = 0; y < kMapHeight; ++y) {
        if (lines.find(y) == lines.end()) {
            lines[y] = {{0, 900}};
        }
    }
    BuildRaster(raster, lines);
}

TEST_F(AdjacencyTest, NineContactsMakeNeighboursAndEightDoNot)
{
    SetTerrains({{1, kTerrainPlains}, {2, kTerrainPlains}, {6, kTerrainHill}, {7, kTerrainForest}});
    CScanLineIds raster;
    BuildTestRaster(raster);
    const AdjacencyTable table = BuildAdjacencyTable(raster, 1004, terrains_);

    ASSERT_EQ(table.offsets.size(), 1005U);
    // A province's records run from its own offset up to, but not including, the next province's.
    const auto list = [&table](std::size_t p) {
        std::vector<std::uint32_t> ids;
        for (std::uint32_t i = table.offsets[p]; i < table.offsets[p + 1]; ++i) {
            ids.push_back(table.records[i].neighbour);
        }
        return ids;
    };
    // The limit lies between 8 and 9 contacts, and a pair that misses it is left out of both
    // lists.
    EXPECT_TRUE(list(1).empty());
    EXPECT_TRUE(list(2).empty());
    EXPECT_EQ(list(6), std::vector<std::uint32_t>{7});
    EXPECT_EQ(list(7), std::vector<std::uint32_t>{6});
    EXPECT_EQ(table.offsets.back(), table.records.size());

    // The land province with the most neighbours is noted in the debug log, not printed.
    testing::internal::CaptureStdout();
    // This second build runs under the capture, which is why the log below holds the same entry
    // twice. Provinces 6 and 7 tie with one neighbour each, and the lower id is named.
    BuildAdjacencyTable(raster, 1004, terrains_);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The log is closed before it is read back, so that its text is in the file by then.
    CloseSaveDebug();
    EXPECT_EQ(folder_.Read("savedebug.txt"), "\nMax adjacencies (prov 6): 1\n\nMax adjacencies (prov 6): 1\n");
}

TEST_F(AdjacencyTest, ARiverStandsLastAndTheLandsAcrossItAreRiverNeighbours)
{
    SetTerrains({{3, kTerrainPlains}, {4, kTerrainRiver}, {5, kTerrainMarsh}});
    CScanLineIds raster;
    BuildTestRaster(raster);
    std::filesystem::create_directory("map"); // the data folder is the working folder
    // Given a path, the build also writes the table there, and the rest of the test works from
    // that file.
    BuildAdjacencyTable(raster, 1004, terrains_, "map/adjacent.tbl");

    const std::string file = folder_.Read("map/adjacent.tbl");
    const AdjacencyTable table = DecodeAdjacencyTable(
        std::vector<std::uint8_t>(file.begin(), file.end()), "map\\adjacent.tbl");
    EXPECT_EQ(file.size(), 4020U + 12U * table.records.size());

    LoadAdjacencyFile("map\\adjacent.tbl");
    for (const auto& [land, across] : {std::pair{3, 5}, std::pair{5, 3}}) {
        const CProvince& province = P(land);
        // The land across comes first although 5 is greater than 4 in province 3's list: the river
        // goes last whatever its id.
        ASSERT_EQ(NeighbourIds(province), (std::vector<std::uint32_t>{static_cast<std::uint32_t>(across), 4})) << land;
        EXPECT_EQ(province.GetNeighbours()[0].river, 1U);
        EXPECT_EQ(province.GetNeighbours()[1].river, 0U);
        // The count stops in front of the river, so the river has a record but is no adjacent
        // province in the sense of IsAdjacentTo.
        EXPECT_EQ(province.GetMovementNeighbourCount(), 1);
        EXPECT_TRUE(province.HasRiverCrossing());
        EXPECT_TRUE(province.IsRiverNeighbour(across));
        EXPECT_FALSE(province.IsAdjacentTo(4));
    }
    // Seen from the river, the lands on its banks are ordinary neighbours and there is no
    // crossing.
    EXPECT_EQ(NeighbourIds(P(4)), (std::vector<std::uint32_t>{3, 5}));
    EXPECT_FALSE(P(4).HasRiverCrossing());
}

// ---------------------------------------------------------------- records in the provinces

TEST_F(AdjacencyTest, LoadingCountsMovementNeighboursInFrontOfTheFirstRiver)
{
    SetTerrains({{10, kTerrainPlains}, {11, kTerrainRiver}, {12, kTerrainOcean}, {13, kTerrainPlains}});
    const AdjacencyTable table = MakeTable({
        {10, {{12, 0, 0}, {13, 0, 0}, {11, 0, 0}}},
        {11, {{10, 0, 0}}},
        {13, {{11, 0, 0}, {10, 0, 0}}},
    });
    folder_.Write("map/adjacent.tbl", AsString(EncodeAdjacencyTable(table)));
    LoadAdjacencyFile("map\\adjacent.tbl");

    // Provinces 12 and 13 stand in front of river 11, which makes two; ocean 12 is also what makes
    // province 10 coastal.
    EXPECT_EQ(P(10).GetMovementNeighbourCount(), 2);
    EXPECT_TRUE(P(10).IsCoastal());
    EXPECT_TRUE(P(12).GetNeighbours().empty());
    EXPECT_EQ(P(11).GetMovementNeighbourCount(), 1);
    // Province 13 lists its river first, so the count is 0 and province 10 behind it is not
    // adjacent, although its record is there. The order in the file therefore matters.
    EXPECT_EQ(P(13).GetMovementNeighbourCount(), 0);
    EXPECT_FALSE(P(13).IsAdjacentTo(10));
    EXPECT_FALSE(P(13).IsCoastal());
}

TEST_F(AdjacencyTest, NeighbourRecordsSetTheCoastalAndShoreFlags)
{
    struct Case {
        std::int32_t terrain;
        std::int32_t neighbourTerrain;
        bool coastal;
        bool shore;
    };
    // Land is coastal beside an ocean but not beside a lake, ocean and lake are shore beside land,
    // and a river gives neither flag on either side.
    const Case cases[] = {
        {kTerrainPlains, kTerrainOcean, true, false},  {kTerrainPlains, kTerrainLake, false, false},
        {kTerrainOcean, kTerrainDesert, false, true},  {kTerrainLake, kTerrainForest, false, true},
        {kTerrainOcean, kTerrainRiver, false, false}, {kTerrainRiver, kTerrainOcean, false, false},
    };
    for (const Case& c : cases) {
        CProvince& province = P(20);
        // The same province serves every case, so it is reset before its new terrain is set. Both
        // terrains are in place before the record goes in, and the flags are read straight after
        // it.
        province.Reset();
        province.SetTerrain(c.terrain);
        P(21).SetTerrain(c.neighbourTerrain);
        province.SetNeighbourCounts(1, 1);
        province.SetAdjacency(0, {21, 0, 0});
        EXPECT_EQ(province.IsCoastal(), c.coastal) << c.terrain << " next to " << c.neighbourTerrain;
        EXPECT_EQ(province.IsShore(), c.shore) << c.terrain << " next to " << c.neighbourTerrain;
    }
}

TEST_F(AdjacencyTest, ExtraNeighboursGoInFrontOfTheRivers)
{
    SetTerrains({{741, kTerrainPlains}, {496, kTerrainPlains}, {742, kTerrainPlains}, {30, kTerrainRiver},
                 {31, kTerrainPlains}});
    const AdjacencyTable table = MakeTable({{496, {{31, 0, 0}, {30, 0, 0}}}, {741, {{30, 0, 0}}}});
    folder_.Write("map/adjacent.tbl", AsString(EncodeAdjacencyTable(table)));
    LoadAdjacencyFile("map\\adjacent.tbl");
    // Called after the load, since it fits its links in among the records the file brought.
    AddExtraNeighbours();

    // The new links 741 and 742 stand behind the loaded land 31 and in front of river 30, so the
    // movement count grows from 1 to 3.
    EXPECT_EQ(NeighbourIds(P(496)), (std::vector<std::uint32_t>{31, 741, 742, 30}));
    EXPECT_EQ(P(496).GetMovementNeighbourCount(), 3);
    EXPECT_EQ(P(496).GetExtraNeighbourCount(), 2);
    // The link is made from the other side too, again in front of the river.
    EXPECT_EQ(NeighbourIds(P(741)), (std::vector<std::uint32_t>{496, 30}));
    EXPECT_EQ(P(741).GetMovementNeighbourCount(), 1);
    EXPECT_TRUE(P(496).IsAdjacentTo(741));
    // Provinces 744 and 495 had no records in the file, so an empty list takes an extra link as
    // well.
    EXPECT_TRUE(P(744).IsAdjacentTo(495));
    EXPECT_TRUE(P(495).IsAdjacentTo(744));
}

// ---------------------------------------------------------------- spread neighbours

TEST_F(AdjacencyTest, SpreadNeighboursSkipBadIdsAndDoNotPileUpOverLoads)
{
    folder_.Write("db/spreadneighbours.csv", "from;to\r\n5;6\r\n5;7\r\n0;9\r\n-3;9\r\n8;1004\r\n5;6\r\n");
    LoadSpreadNeighbours();
    // The second load must replace the first one's lists; if they piled up, province 5 would hold
    // six entries instead of three.
    LoadSpreadNeighbours();

    // The row 5;6 stands twice in the file and is filed twice, in file order. Each row also files
    // the way back, which gives province 6 two entries for 5.
    EXPECT_EQ(SpreadIds(P(5)), (std::vector<std::int32_t>{6, 7, 6}));
    EXPECT_EQ(SpreadIds(P(6)), (std::vector<std::int32_t>{5, 5}));
    // A row with one id outside 1..1003 is dropped whole: 8;1004 leaves nothing in 8, and 0;9 and
    // -3;9 leave nothing in 9.
    EXPECT_TRUE(SpreadIds(P(8)).empty());
    EXPECT_TRUE(SpreadIds(P(9)).empty());
}

} // namespace
