/** @file DemoWorldTest.cpp Tests of the demo world generator: the province list it writes and the raster the map builders fill. */
#include "worldgen/DemoWorld.h"
#include "worldgen/WorldFiles.h"

#include "core/TagTable.h"
#include "realm/CultureTable.h"
#include "world/AreaNames.h"
#include "world/TerrainTable.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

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

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

/// The world is drawn once for all tests: it takes seconds.
const CDemoWorld& World()
{
    static const CDemoWorld world;
    return world;
}

bool IsLand(const CDemoWorld& world, int id)
{
    return id != 0 && world.GetProvinces()[id].kind == ProvinceKind::kLand;
}

TEST(DemoWorldTest, ProvinceListDescribesEveryProvince)
{
    const CDemoWorld& world = World();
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
        const int terrain = GetTerrainFromName(fields[6].c_str());
        if (id == 0) {
            // The null province is no land the game could count.
            EXPECT_TRUE(IsWaterTerrain(terrain)) << fields[6];
            continue;
        }
        const DemoProvince& province = provinces[id];
        EXPECT_GT(GetRegionIndexByName(fields[3].c_str()), 0) << fields[3];
        EXPECT_GT(GetAreaIndexByName(fields[4].c_str()), 0) << fields[4];
        EXPECT_EQ(terrain, province.terrain);
        EXPECT_EQ(IsWaterTerrain(terrain), IsWaterKind(province.kind));
        // The sea window has a wind to tell on every ocean; the rest is calm.
        if (province.kind == ProvinceKind::kOcean) {
            EXPECT_GE(std::atoi(fields[7].c_str()), 1) << fields[7];
        } else {
            EXPECT_EQ(fields[7], "0");
        }
        const int culture = GetCultureIndex(fields[8].c_str());
        const int duchy = GetIdFromTag(fields[10].c_str());
        const int kingdom = GetIdFromTag(fields[11].c_str());
        if (province.kind == ProvinceKind::kLand) {
            // A county of the tag table, a culture that is no knightly order, a duchy
            // and a kingdom of the tag table's ranges.
            EXPECT_LE(id, 999);
            EXPECT_TRUE(culture >= 1 && culture <= 46) << fields[8];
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

    // The last four ids have no county title; the provinces the game links by fixed
    // extra neighbour pairs (741 and 742 with 496, 744 with 495) are counties facing
    // each other across one sea zone.
    for (const int water : {1000, 1001, 1002, 1003}) {
        EXPECT_TRUE(IsWaterKind(provinces[water].kind)) << water;
    }
    for (const auto& [a, b] : {std::pair{741, 496}, {742, 496}, {744, 495}}) {
        ASSERT_TRUE(IsLand(world, a) && IsLand(world, b)) << a << ", " << b;
        EXPECT_FALSE(world.AreTouching(a, b)) << a << ", " << b;
        bool acrossOneZone = false;
        for (int zone = 1; zone <= kWorldLastProvince; ++zone) {
            acrossOneZone = acrossOneZone || (provinces[zone].kind == ProvinceKind::kOcean && world.AreTouching(a, zone) && world.AreTouching(b, zone));
        }
        EXPECT_TRUE(acrossOneZone) << a << ", " << b;
    }
    std::map<ProvinceKind, int> kinds;
    std::set<std::string> names;
    for (int id = 1; id <= kWorldLastProvince; ++id) {
        ++kinds[provinces[id].kind];
        names.insert(provinces[id].name);
    }
    EXPECT_EQ(names.size(), 1003u) << "every province has a name of its own";
    EXPECT_GT(kinds[ProvinceKind::kLand], 500);
    EXPECT_GT(kinds[ProvinceKind::kOcean], 150);
    EXPECT_GE(kinds[ProvinceKind::kLake], 4);
    EXPECT_GE(kinds[ProvinceKind::kRiver], 8);

    const std::string texts = MakeProvinceTexts(world);
    EXPECT_NE(texts.find("\r\nPROV1003;" + provinces[1003].name + ";;;;;;;;;;x\r\n"), std::string::npos);
    EXPECT_NE(texts.find("\r\nAREA_NORVEGIAN_SEA;Norwegian Sea;;;;;;;;;;x\r\n"), std::string::npos);
    EXPECT_EQ(texts.find("AREA_SYRIAN DESERT"), std::string::npos) << "the text database refuses keys with blanks";

    // Every file lands in the output folder as made.
    // A folder of its own: other runs of the tests may write theirs at the same time.
    const TempDataFolder temp;
    const std::filesystem::path folder = temp.Root() / "demo_world";
    WriteWorldFiles(world, folder.string());
    EXPECT_EQ(ReadFile(folder / "db" / "province.csv"), MakeProvinceList(world));
    EXPECT_EQ(ReadFile(folder / "db" / "spreadneighbours.csv"), MakeSpreadNeighbours(world));
    EXPECT_EQ(ReadFile(folder / "config" / "province_names.csv"), texts);
    EXPECT_EQ(ReadFile(folder / "seeds.txt"), MakeSeedList(world));
    const std::string borders = ReadFile(folder / "borders.raw");
    ASSERT_EQ(borders.size(), 1184u * 6016u);
    EXPECT_TRUE(std::equal(borders.begin(), borders.end(), world.GetBorderBits().begin(),
                           [](char byte, std::uint8_t bits) { return static_cast<std::uint8_t>(byte) == bits; }));
    EXPECT_EQ(std::filesystem::file_size(folder / "shade0.raw"), 9472u * 6016u);
    EXPECT_EQ(std::filesystem::file_size(folder / "shade1.raw"), 4736u * 3008u);
    EXPECT_EQ(std::filesystem::file_size(folder / "shade2.raw"), 2368u * 1504u);
}

TEST(DemoWorldTest, RasterSuitsTheMapBuilders)
{
    const CDemoWorld& world = World();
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
        // position up to 14 in a county's list.
        if (province.kind == ProvinceKind::kLand) {
            EXPECT_LE(world.CountTouching(id), 15);
        }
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

    // A river is thin: probing across a bank as the adjacency builder does (2 pixels
    // either side of a border pixel, the far point 16 on, straight or diagonal), the far
    // point lands on the other bank often enough to link its counties.
    const std::array<std::array<int, 6>, 4> kProbes = {{
        {-2, 0, 2, 0, 16, 0}, {0, -2, 0, 2, 0, 16}, {2, 2, -2, -2, -16, -16}, {2, -2, -2, 2, -16, 16},
    }};
    for (int river = 1; river <= kWorldLastProvince; ++river) {
        const DemoProvince& province = provinces[river];
        if (province.kind != ProvinceKind::kRiver) {
            continue;
        }
        std::map<std::pair<int, int>, int> crossings;
        for (int row = std::max(16, province.top - 20); row <= std::min(kWorldHeight - 17, province.bottom + 20); ++row) {
            for (int column = province.left - 20; column <= province.right + 20; ++column) {
                if (world.GetFilledId(column, row) != 0) {
                    continue;
                }
                for (const std::array<int, 6>& probe : kProbes) {
                    const int a = world.GetFilledId(column + probe[0], row + probe[1]);
                    const int b = world.GetFilledId(column + probe[2], row + probe[3]);
                    const int c = world.GetFilledId(column + probe[4], row + probe[5]);
                    if (b == river && IsLand(world, a) && IsLand(world, c) && c != a) {
                        ++crossings[{std::min(a, c), std::max(a, c)}];
                    }
                }
            }
        }
        const auto linked = std::count_if(crossings.begin(), crossings.end(), [](const auto& entry) { return entry.second > 8; });
        EXPECT_GE(linked, 2) << "river " << river << " is too wide to cross";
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
    EXPECT_LE(busiestTile, 12);

    for (const auto& [first, second] : world.GetSpreadPairs()) {
        EXPECT_TRUE(IsLand(world, first) && IsLand(world, second));
        EXPECT_FALSE(world.AreTouching(first, second));
        EXPECT_EQ(provinces[first].seaZone, provinces[second].seaZone);
    }
    EXPECT_FALSE(world.GetSpreadPairs().empty());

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
                ASSERT_LE(std::abs(half[row * 4736 + column] - half[row * 4736 + column - 1]), 8);
            }
        }
    }
}

TEST(DemoWorldTest, EveryRunDrawsTheSameWorld)
{
    // The build's own run of the generator, another process at another time, wrote the
    // same bytes, whatever its threads did.
    const CDemoWorld& world = World();
    const std::filesystem::path built(BRANNOCH_DEMO_WORLD);
    EXPECT_EQ(ReadFile(built / "db" / "province.csv"), MakeProvinceList(world));
    EXPECT_EQ(ReadFile(built / "db" / "spreadneighbours.csv"), MakeSpreadNeighbours(world));
    EXPECT_EQ(ReadFile(built / "config" / "province_names.csv"), MakeProvinceTexts(world));
    EXPECT_EQ(ReadFile(built / "seeds.txt"), MakeSeedList(world));
    const std::string borders = ReadFile(built / "borders.raw");
    EXPECT_TRUE(std::equal(borders.begin(), borders.end(), world.GetBorderBits().begin(), world.GetBorderBits().end(),
                           [](char byte, std::uint8_t bits) { return static_cast<std::uint8_t>(byte) == bits; }));
    const std::string shade = ReadFile(built / "shade2.raw");
    const std::vector<std::uint8_t> made = world.MakeShade(2);
    EXPECT_TRUE(std::equal(shade.begin(), shade.end(), made.begin(), made.end(),
                           [](char byte, std::uint8_t value) { return static_cast<std::uint8_t>(byte) == value; }));
}

} // namespace
