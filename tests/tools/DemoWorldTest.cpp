/** @file DemoWorldTest.cpp Tests of the demo world generator: the province list it writes and the raster the map builders fill. */
#include "worldgen/DemoWorld.h"
#include "worldgen/WorldFiles.h"
#include "worldgen/WorldHash.h"
#include "worldgen/WorldLayout.h"
#include "worldgen/WorldTables.h"

#include "core/TagTable.h"
#include "realm/CultureTable.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <strings.h>

namespace {

std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

template <std::size_t N>
int IndexOf(const std::array<const char*, N>& names, const std::string& name)
{
    for (std::size_t index = 0; index < N; ++index) {
        if (strcasecmp(names[index], name.c_str()) == 0) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool IsLand(const CDemoWorld& world, int id)
{
    return id != 0 && world.GetProvinces()[id].kind == ProvinceKind::kLand;
}

/// The tables the generator writes must read back as the game reads them.
TEST(DemoWorldTest, TablesReadBackAsTheGameReadsThem)
{
    for (int type = 0; type < kTerrainTypeCount; ++type) {
        EXPECT_EQ(GetTerrainFromName(kTerrainFileNames[type]), type) << kTerrainFileNames[type];
    }
    for (int culture = 0; culture < kCultureCount; ++culture) {
        EXPECT_EQ(GetCultureIndex(kCultureNames[culture]), culture) << kCultureNames[culture];
    }
    EXPECT_STREQ(kAreaTextKeys[0], "AREA_-");
    EXPECT_STREQ(kAreaTextKeys[5], "AREA_ALPI_CARNICHE ");
    EXPECT_STREQ(kAreaTextKeys[77], "AREA_NORVEGIAN_SEA");
    EXPECT_STREQ(kAreaTextKeys[107], "AREA_SYRIAN DESERT");
    EXPECT_STREQ(kAreaTextKeys[121], "AREA_ZAGROS");
}

/// The pruned search of a stretch of pixels finds the same two sites as a look at every
/// site, across the wrap and beyond the top and bottom rows too.
TEST(DemoWorldTest, NearestSitesMatchASearchOfEverySite)
{
    const WorldLayout layout = MakeWorldLayout(kDemoWorldSeed);
    ASSERT_EQ(layout.cells.size() + layout.rivers.size(), 1003u);
    std::vector<SiteCandidate> candidates;
    for (int sample = 0; sample < 1000; ++sample) {
        const double west = UnitOf(7, sample, 1) * (kWorldWidth + 80.0) - 40.0;
        const double north = UnitOf(7, sample, 2) * (kWorldHeight + 80.0) - 40.0;
        const double width = 1.0 + UnitOf(7, sample, 3) * 40.0;
        const double height = UnitOf(7, sample, 4) * 12.0;
        GatherSites(layout, west, north, west + width, north + height, candidates);
        for (const double fraction : {0.0, 0.37, 1.0}) {
            const double x = west + fraction * width;
            const double y = north + fraction * height;
            NearestSites found;
            FindNearestSites(candidates, x, y, found);
            std::vector<std::pair<double, int>> all;
            for (std::size_t cell = 0; cell < layout.cells.size(); ++cell) {
                const double dx = WrapDelta(x, layout.cells[cell].x);
                const double dy = layout.cells[cell].y - y;
                all.emplace_back(dx * dx + dy * dy, static_cast<int>(cell));
            }
            std::partial_sort(all.begin(), all.begin() + 2, all.end());
            ASSERT_EQ(found.first, all[0].second) << x << ", " << y;
            ASSERT_EQ(found.second, all[1].second) << x << ", " << y;
        }
    }
}

TEST(DemoWorldTest, ProvinceListDescribesEveryProvince)
{
    const CDemoWorld world;
    const std::vector<DemoProvince>& provinces = world.GetProvinces();
    const std::vector<std::string> records = Split(MakeProvinceList(world), "\r\n");
    ASSERT_EQ(records.size(), 1 + 1004 + 1u) << "a header, 1004 records, nothing after the last CR LF";
    EXPECT_EQ(records.back(), "");

    for (int id = 0; id < kWorldProvinceSlots; ++id) {
        SCOPED_TRACE("province " + std::to_string(id));
        const std::vector<std::string> fields = Split(records[1 + id], ";");
        ASSERT_EQ(fields.size(), 35u);
        EXPECT_EQ(fields[0], std::to_string(id));
        EXPECT_EQ(fields[1], "PROV" + std::to_string(id));
        if (id == 0) {
            continue;
        }
        const DemoProvince& province = provinces[id];
        EXPECT_GT(IndexOf(kRegionNames, fields[3]), 0);
        EXPECT_GT(IndexOf(kAreaNames, fields[4]), 0);
        const int terrain = GetTerrainFromName(fields[6].c_str());
        EXPECT_EQ(terrain, province.terrain);
        EXPECT_EQ(IsWaterTerrain(terrain), IsWaterKind(province.kind));
        const int culture = GetCultureIndex(fields[8].c_str());
        const int duchy = GetIdFromTag(fields[10].c_str());
        const int kingdom = GetIdFromTag(fields[11].c_str());
        if (province.kind == ProvinceKind::kLand) {
            EXPECT_GT(culture, 0);
            EXPECT_TRUE(duchy >= 1000 && duchy <= 1262) << fields[10];
            EXPECT_TRUE(kingdom >= 1263 && kingdom <= 1400) << fields[11];
            EXPECT_GT(std::stod(fields[9]), 0.0);
        } else {
            EXPECT_EQ(culture, 0);
            EXPECT_EQ(duchy, 0);
            EXPECT_EQ(kingdom, 0);
        }
        const int seaZone = std::stoi(fields[5]);
        EXPECT_EQ(seaZone, province.seaZone);
        EXPECT_EQ(fields[19] == "0" && fields[20] == "0", seaZone == 0) << "a port has a harbour point";
    }

    for (const int water : {1000, 1001, 1002, 1003}) {
        EXPECT_TRUE(IsWaterKind(provinces[water].kind)) << water;
    }
    for (const int land : {495, 496, 741, 742, 744}) {
        EXPECT_EQ(provinces[land].kind, ProvinceKind::kLand) << land;
    }
    std::map<ProvinceKind, int> kinds;
    std::set<std::string> names;
    for (int id = 1; id <= kWorldLastProvince; ++id) {
        ++kinds[provinces[id].kind];
        names.insert(provinces[id].name);
    }
    EXPECT_EQ(names.size(), 1003u) << "every province has a name of its own";
    EXPECT_GT(kinds[ProvinceKind::kLand], 500);
    EXPECT_GT(kinds[ProvinceKind::kOcean], 100);
    EXPECT_GE(kinds[ProvinceKind::kLake], 2);
    EXPECT_GE(kinds[ProvinceKind::kRiver], 2);

    // The text keys of the demo data are the generator's; a change of names must reach
    // the committed file.
    const std::filesystem::path committed = std::filesystem::path(BRANNOCH_FIXTURES).parent_path().parent_path()
                                            / "data" / "Brannoch Data Files" / "config" / "province_names.csv";
    const std::string texts = MakeProvinceTexts(world);
    EXPECT_EQ(ReadFile(committed), texts) << "regenerate config/province_names.csv with the worldgen tool";
    EXPECT_NE(texts.find("\r\nPROV1003;" + provinces[1003].name + ";;;;;;;;;;x\r\n"), std::string::npos);
    EXPECT_NE(texts.find("\r\nAREA_NORVEGIAN_SEA;Norwegian Sea;;;;;;;;;;x\r\n"), std::string::npos);
    EXPECT_EQ(texts.find("AREA_SYRIAN DESERT"), std::string::npos) << "the text database refuses keys with blanks";

    // Every file lands in the output folder as made.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "demo_world";
    std::filesystem::remove_all(folder);
    WriteWorldFiles(world, folder.string());
    EXPECT_EQ(ReadFile(folder / "db" / "province.csv"), MakeProvinceList(world));
    EXPECT_EQ(ReadFile(folder / "db" / "spreadneighbours.csv"), MakeSpreadNeighbours(world));
    EXPECT_EQ(ReadFile(folder / "config" / "province_names.csv"), MakeProvinceTexts(world));
    EXPECT_EQ(ReadFile(folder / "seeds.txt"), MakeSeedList(world));
    const std::string borders = ReadFile(folder / "borders.raw");
    ASSERT_EQ(borders.size(), 1184u * 6016u);
    EXPECT_TRUE(std::equal(borders.begin(), borders.end(), world.GetBorderBits().begin(),
                           [](char byte, std::uint8_t bits) { return static_cast<std::uint8_t>(byte) == bits; }));
    EXPECT_EQ(std::filesystem::file_size(folder / "shade0.raw"), 9472u * 6016u);
    EXPECT_EQ(std::filesystem::file_size(folder / "shade1.raw"), 4736u * 3008u);
    EXPECT_EQ(std::filesystem::file_size(folder / "shade2.raw"), 2368u * 1504u);
    std::filesystem::remove_all(folder);
}

TEST(DemoWorldTest, RasterSuitsTheMapBuilders)
{
    const CDemoWorld world;
    const std::vector<DemoProvince>& provinces = world.GetProvinces();

    // Every province is one piece that a fill from its seed covers; the points lie in it.
    std::uint64_t stray = 0;
    for (int id = 1; id <= kWorldLastProvince; ++id) {
        SCOPED_TRACE("province " + std::to_string(id));
        const DemoProvince& province = provinces[id];
        EXPECT_GT(province.pixels, 500u);
        EXPECT_LT(province.strayPixels, province.pixels / 50 + 10);
        stray += province.strayPixels;
        for (const MapPoint point : {province.castle, province.centre, province.works}) {
            EXPECT_EQ(world.GetFilledId(point.x, point.y), id);
        }
        if (province.seaZone != 0) {
            EXPECT_EQ(provinces[province.seaZone].kind, ProvinceKind::kOcean);
            EXPECT_EQ(world.GetFilledId(province.harbour.x, province.harbour.y), province.seaZone);
            EXPECT_TRUE(world.AreTouching(id, province.seaZone));
        }
        // The tile encoder's border codes hold a neighbour position up to 15 and a river
        // position up to 14.
        EXPECT_LE(world.CountTouching(id), 15);
    }
    EXPECT_LT(stray, 20000u);

    std::istringstream seeds(MakeSeedList(world));
    int x = 0;
    int y = 0;
    int id = 0;
    int count = 0;
    while (seeds >> x >> y >> id) {
        ++count;
        EXPECT_EQ(world.GetFilledId(x, y), id);
    }
    EXPECT_EQ(count, kWorldLastProvince);

    // A border pixel sits in every pair of different neighbours, the west or north one;
    // sampled on every 61st row and column, the seam included.
    for (int row = 0; row < kWorldHeight - 1; row += 61) {
        for (int column = 0; column < kWorldWidth; ++column) {
            if (world.GetDrawnId(column, row) != world.GetDrawnId(column + 1, row)
                || world.GetDrawnId(column, row) != world.GetDrawnId(column, row + 1)) {
                ASSERT_TRUE(world.IsBorder(column, row)) << column << ", " << row;
            }
        }
    }

    // A river is thin: probing across a bank as the adjacency builder does, the far point
    // lands on land on the other side.
    for (int river = 1; river <= kWorldLastProvince; ++river) {
        const DemoProvince& province = provinces[river];
        if (province.kind != ProvinceKind::kRiver) {
            continue;
        }
        SCOPED_TRACE("river " + std::to_string(river));
        int probes = 0;
        int crossings = 0;
        for (int row = province.top - 20; row <= province.bottom + 20; ++row) {
            for (int column = province.left - 20; column <= province.right + 20; ++column) {
                if (row < 0 || row + 16 >= kWorldHeight || world.GetFilledId(column, row) != 0) {
                    continue;
                }
                const int a = world.GetFilledId(column, row - 2);
                const int b = world.GetFilledId(column, row + 2);
                const int c = world.GetFilledId(column, row + 16);
                if (b == river && IsLand(world, a)) {
                    ++probes;
                    crossings += IsLand(world, c) && c != a ? 1 : 0;
                }
            }
        }
        EXPECT_GT(probes, 100);
        EXPECT_GT(crossings, probes * 8 / 10);
    }

    // The spatial grid holds at most 255 ids a cell; a level-2 tile's palette stays
    // small when few provinces meet in it.
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_LE(world.CountIdsInGridCell(column, row), 255) << column << ", " << row;
            EXPECT_GT(world.CountIdsInGridCell(column, row), 20);
        }
    }
    int busiestTile = 0;
    for (int column = 0; column < 74; ++column) {
        for (int row = 0; row < 47; ++row) {
            busiestTile = std::max(busiestTile, world.CountIdsInTile(column, row));
        }
    }
    EXPECT_LE(busiestTile, 8);

    for (const auto& [first, second] : world.GetSpreadPairs()) {
        EXPECT_TRUE(IsLand(world, first) && IsLand(world, second));
        EXPECT_FALSE(world.AreTouching(first, second));
        EXPECT_EQ(provinces[first].seaZone, provinces[second].seaZone);
    }
    EXPECT_FALSE(world.GetSpreadPairs().empty());

    // The same seed draws the same world, whatever the threads do.
    const CDemoWorld again;
    EXPECT_TRUE(again.GetBorderBits() == world.GetBorderBits());
    EXPECT_EQ(MakeProvinceList(again), MakeProvinceList(world));
    EXPECT_EQ(MakeSeedList(again), MakeSeedList(world));

    // The shading is smooth, and each level samples the one above at every other pixel.
    const std::vector<std::uint8_t> full = world.MakeShade(0);
    const std::vector<std::uint8_t> half = world.MakeShade(1);
    ASSERT_EQ(full.size(), 9472u * 6016u);
    ASSERT_EQ(half.size(), 4736u * 3008u);
    EXPECT_EQ(world.MakeShade(2).size(), 2368u * 1504u);
    for (std::size_t row = 0; row < 3008; row += 97) {
        for (std::size_t column = 0; column < 4736; ++column) {
            ASSERT_EQ(half[row * 4736 + column], full[2 * row * 9472 + 2 * column]);
            if (column > 0) {
                ASSERT_LE(std::abs(half[row * 4736 + column] - half[row * 4736 + column - 1]), 2);
            }
        }
    }
}

} // namespace
