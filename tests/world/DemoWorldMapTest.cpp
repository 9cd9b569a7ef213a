/** @file DemoWorldMapTest.cpp The demo world as the build made it: one ocean, land a player can cross, rivers that reach the water, whole regions, and borders that stay whole at every zoom level. */
#include "TileRecordReader.h"
#include "world/AdjacencyTable.h"
#include "world/CScanLineIds.h"
#include "world/MapFiles.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Ids run from 0 to 1003, so a vector of this size can be indexed by province id directly. Id 0
// marks a border pixel in the raster and is no province, which is why the loops over provinces
// start at 1.
constexpr int kSlots = 1004;
/// Map ids of 2048 and above in a decoded tile are border codes.
constexpr std::uint32_t kFirstBorderCode = 2048;

std::string Built(const std::string& path)
{
    return std::string(BRANNOCH_DEMO_DATA) + "/" + path;
}

// Keeps empty fields, since the columns are addressed by number: "a;;b" gives "a", "" and "b", and
// an empty text gives one empty part. Quotes have no meaning here.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

/// Joins sets of provinces; the root of a set is its lowest id.
class Unions {
public:
    Unions() : parent_(kSlots)
    {
        for (int id = 0; id < kSlots; ++id) {
            parent_[id] = id;
        }
    }
    // Flattens the chain while it returns: the assignment stores the root as the direct parent of
    // each id passed on the way, and its value is the result.
    int Find(int id) { return parent_[id] == id ? id : parent_[id] = Find(parent_[id]); }
    void Join(int a, int b)
    {
        a = Find(a);
        b = Find(b);
        // The larger root is hung below the smaller, which keeps the lowest id as root. After
        // Join(5, 9) and Join(9, 3) the roots 5 and 3 meet, and Find(9) gives 3. Joining two ids
        // of one set changes nothing.
        parent_[std::max(a, b)] = std::min(a, b);
    }

private:
    std::vector<int> parent_;
};

/// The built demo world: province list, raster and adjacency, read once for all tests.
struct BuiltWorld {
    std::vector<std::vector<std::string>> records; ///< fields of provinces 0..1003
    // Indexed by province id in step with records; both grow by one entry per line of the list.
    std::vector<int> terrain;
    CScanLineIds raster;
    AdjacencyTable adjacency;
    std::vector<std::uint64_t> pixels;             ///< pixels of each province
    /// Provinces on the two sides of a border line (left and right of, or above and
    /// below a border pixel), each pair once, lower id first.
    std::set<std::pair<int, int>> across;

    // The test for id 0 comes first, so a border pixel's id can be passed in and is never a
    // county. Any terrain that is not water counts as one.
    bool IsCounty(int id) const { return id > 0 && !IsWaterTerrain(terrain[id]); }
    bool Is(int id, int type) const { return id > 0 && terrain[id] == type; }
    /// The neighbours in front of the first river, as the game loads them.
    std::vector<int> MovementNeighbours(int id) const
    {
        std::vector<int> result;
        // The records of a province are the slice from its own offset up to the offset of the next
        // id, so offsets needs an entry after the last province. With neighbours 12, 40, a river
        // and 41 in the slice, the result is 12 and 40.
        for (std::uint32_t at = adjacency.offsets[id]; at < adjacency.offsets[id + 1]; ++at) {
            const int neighbour = static_cast<int>(adjacency.records[at].neighbour);
            if (terrain[neighbour] == kTerrainRiver) {
                break;
            }
            result.push_back(neighbour);
        }
        return result;
    }
    bool ListsNeighbour(int id, int neighbour) const
    {
        // Searches the whole slice, rivers and whatever follows them included, so it can find
        // neighbours that MovementNeighbours leaves out.
        for (std::uint32_t at = adjacency.offsets[id]; at < adjacency.offsets[id + 1]; ++at) {
            if (adjacency.records[at].neighbour == static_cast<std::uint32_t>(neighbour)) {
                return true;
            }
        }
        return false;
    }
};

const BuiltWorld& World()
{
    // The first call builds the world and later calls share it. It is never deleted, so references
    // to it hold until the process ends. The checks inside are EXPECT, because ASSERT cannot be
    // used in a function that returns a value.
    static const BuiltWorld* world = [] {
        auto* built = new BuiltWorld;
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(ReadPlainFile(Built("db/province.csv"), bytes));
        const std::vector<std::string> lines = Split(std::string(bytes.begin(), bytes.end()), '\n');
        for (std::size_t line = 1; line <= kSlots && line < lines.size(); ++line) {
            std::string record = lines[line];
            // Splitting at the newline leaves the carriage return of a CRLF file on the last
            // field, where it would spoil comparisons.
            if (!record.empty() && record.back() == '\r') {
                record.pop_back();
            }
            built->records.push_back(Split(record, ';'));
            // The terrain name is field 6; at() throws on a record with too few fields instead of
            // reading past its end.
            built->terrain.push_back(GetTerrainFromName(built->records.back().at(6).c_str()));
        }
        built->raster.LoadPlainFile(Built("map/id.tbl"));
        EXPECT_TRUE(ReadPlainFile(Built("map/adjacent.tbl"), bytes));
        built->adjacency = DecodeAdjacencyTable(bytes, "adjacent.tbl");
        built->pixels.assign(kSlots, 0);
        std::vector<std::uint32_t> above(kMapWidth);
        std::vector<std::uint32_t> row(kMapWidth);
        std::vector<std::uint32_t> below(kMapWidth);
        for (int y = 0; y < kMapHeight; ++y) {
            // At the first and last line one of these rows lies off the map. Its content does not
            // matter, because the sides built below put 0 in its place.
            built->raster.GetSpan(0, y - 1, above.data(), kMapWidth);
            built->raster.GetSpan(0, y, row.data(), kMapWidth);
            built->raster.GetSpan(0, y + 1, below.data(), kMapWidth);
            const auto runs = built->raster.GetLineRuns(y);
            // A run ends where the next one begins, so the last entry only closes the line and is
            // not counted itself. Runs at x 10 with id 30 and x 11 with id 0 give province 30 one
            // pixel.
            for (std::size_t r = 0; r + 1 < runs.size(); ++r) {
                const int end = std::min<int>(runs[r + 1].x, kMapWidth);
                built->pixels[static_cast<std::size_t>(runs[r].id)] += static_cast<std::uint64_t>(end - runs[r].x);
                if (runs[r].id != 0) {
                    continue;
                }
                // Only border pixels get this far. Left and right wrap around the map's seam, so x
                // 0 looks at the last column; above and below do not wrap.
                for (int x = runs[r].x; x < end; ++x) {
                    const std::pair<int, int> sides[] = {
                        {static_cast<int>(row[(x + kMapWidth - 1) % kMapWidth]), static_cast<int>(row[(x + 1) % kMapWidth])},
                        {y > 0 ? static_cast<int>(above[x]) : 0, y + 1 < kMapHeight ? static_cast<int>(below[x]) : 0},
                    };
                    for (const auto& [a, b] : sides) {
                        // A side that is itself border, or whose id is no province, gives no pair,
                        // and neither does a line with one province on both sides. Ordering the
                        // two ids makes the set hold a pair once, whichever side it was seen from.
                        if (a != 0 && b != 0 && a != b && a < kSlots && b < kSlots) {
                            built->across.emplace(std::min(a, b), std::max(a, b));
                        }
                    }
                }
            }
        }
        return built;
    }();
    return *world;
}

TEST(DemoWorldMapTest, SeaZonesFormOneBody)
{
    const BuiltWorld& world = World();
    std::vector<int> zones;
    for (int id = 1; id < kSlots; ++id) {
        if (world.Is(id, kTerrainOcean)) {
            zones.push_back(id);
        }
    }
    // Stops the test here if there are too few zones, which also guarantees that front() below has
    // an element.
    ASSERT_GT(zones.size(), 100u);
    std::set<int> reached = {zones.front()};
    std::vector<int> pending = {zones.front()};
    while (!pending.empty()) {
        const int zone = pending.back();
        pending.pop_back();
        for (const int neighbour : world.MovementNeighbours(zone)) {
            // insert reports whether the zone is new, so each zone is queued once and the loop
            // ends even though neighbours list each other.
            if (world.Is(neighbour, kTerrainOcean) && reached.insert(neighbour).second) {
                pending.push_back(neighbour);
            }
        }
    }
    // Only sea zones enter reached, so equal sizes mean that no zone was left out.
    EXPECT_EQ(reached.size(), zones.size()) << "sea zones a fleet cannot reach from sea zone " << zones.front();
}

TEST(DemoWorldMapTest, EveryCountyReachesEveryCountyOfItsLandMass)
{
    // Land masses: counties and rivers on the two sides of a border line belong together.
    const BuiltWorld& world = World();
    // Rivers count as land here, so counties on the two banks of a river fall into one mass. This
    // grouping comes from the raster and the walks below from the adjacency table, so the test
    // compares two separate sources.
    const auto onLand = [&world](int id) { return world.IsCounty(id) || world.Is(id, kTerrainRiver); };
    Unions masses;
    for (const auto& [a, b] : world.across) {
        if (onLand(a) && onLand(b)) {
            masses.Join(a, b);
        }
    }
    // Walking: counties joined by movement neighbours, across rivers too.
    Unions walks;
    for (int id = 1; id < kSlots; ++id) {
        for (const int neighbour : world.MovementNeighbours(id)) {
            if (world.IsCounty(id) && world.IsCounty(neighbour)) {
                // Join has no direction, so a link listed by just one of the two counties is
                // enough.
                walks.Join(id, neighbour);
            }
        }
    }
    std::map<int, int> walkOfMass;
    std::map<int, int> countiesOfMass;
    for (int id = 1; id < kSlots; ++id) {
        if (!world.IsCounty(id)) {
            continue;
        }
        ++countiesOfMass[masses.Find(id)];
        // The first county of a mass stores the root of its walk, and emplace leaves that entry
        // alone for later ones. If counties 5, 8 and 9 share a mass and their walks have the roots
        // 5, 5 and 9, county 9 fails.
        const auto [entry, added] = walkOfMass.emplace(masses.Find(id), walks.Find(id));
        EXPECT_EQ(entry->second, walks.Find(id)) << "county " << id << " cannot be reached over land from county "
                                                 << entry->second << " of its land mass";
    }
    EXPECT_GT(countiesOfMass.size(), 3u) << "continents and islands";
}

TEST(DemoWorldMapTest, HarboursLieOnASeaZoneBesideTheirPort)
{
    const BuiltWorld& world = World();
    int ports = 0;
    for (int id = 1; id < kSlots; ++id) {
        const std::vector<std::string>& fields = world.records[static_cast<std::size_t>(id)];
        // atoi gives 0 for an empty field, so a county without a harbour is skipped just like one
        // with an explicit 0.
        const int zone = std::atoi(fields[5].c_str());
        if (zone <= 0) {
            continue;
        }
        ++ports;
        ASSERT_TRUE(world.IsCounty(id)) << "water province " << id << " has a port";
        ASSERT_TRUE(world.Is(zone, kTerrainOcean)) << "the harbour of " << id << " lies on " << zone << ", no sea zone";
        const std::vector<int> neighbours = world.MovementNeighbours(id);
        // The zone has to stand in front of the first river in the county's list; behind it,
        // MovementNeighbours would not return it.
        EXPECT_NE(std::find(neighbours.begin(), neighbours.end(), zone), neighbours.end())
            << "the harbour of " << id << " lies on sea zone " << zone << ", which is not beside it";
        // Fields 19 and 20 are the x and y of the harbour point, and the pixel there must belong
        // to the zone itself, not to a border line or the land.
        EXPECT_EQ(world.raster.GetId(std::atoi(fields[19].c_str()), std::atoi(fields[20].c_str())), zone)
            << "the harbour point of " << id;
    }
    EXPECT_GT(ports, 200);
}

TEST(DemoWorldMapTest, EveryRiverRunsIntoTheSeaOrALake)
{
    const BuiltWorld& world = World();
    int rivers = 0;
    for (int id = 1; id < kSlots; ++id) {
        if (!world.Is(id, kTerrainRiver)) {
            continue;
        }
        ++rivers;
        // The water it touches lists it, so the contact is more than a corner.
        std::vector<int> mouths;
        for (const auto& [a, b] : world.across) {
            // Gives the province across from the river, or 0 when the pair does not involve it; 0
            // matches no terrain, so such pairs drop out. ListsNeighbour is needed because
            // MovementNeighbours never returns a river.
            const int other = a == id ? b : (b == id ? a : 0);
            if ((world.Is(other, kTerrainOcean) || world.Is(other, kTerrainLake)) && world.ListsNeighbour(other, id)) {
                mouths.push_back(other);
            }
        }
        EXPECT_FALSE(mouths.empty()) << "river " << id << " reaches neither sea nor lake";
    }
    EXPECT_GE(rivers, 8);

    // It touches the water at one end: where river and water meet lies within a short
    // stretch, much shorter than the river.
    for (int id = 1; id < kSlots; ++id) {
        if (!world.Is(id, kTerrainRiver)) {
            continue;
        }
        // Two boxes are measured: one around the places near water, one around the whole river.
        // The bounds start inside out, so the first hit sets all four sides.
        int west = kMapWidth;
        int east = -1;
        int north = kMapHeight;
        int south = -1;
        int riverWest = kMapWidth;
        int riverEast = -1;
        int riverNorth = kMapHeight;
        int riverSouth = -1;
        for (int y = 1; y + 1 < kMapHeight; ++y) {
            for (const CScanLineIds::Run& run : world.raster.GetLineRuns(y)) {
                if (run.id != id) {
                    continue;
                }
                // Both boxes are measured from the first pixel of each run, not from its end.
                riverWest = std::min<int>(riverWest, run.x);
                riverEast = std::max<int>(riverEast, run.x);
                riverNorth = std::min(riverNorth, y);
                riverSouth = std::max(riverSouth, y);
                // Two pixels are just enough to see across a border line one pixel wide: river at
                // x, border at x + 1, water at x + 2.
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int other = world.raster.GetId(run.x + dx, y + dy);
                        if (world.Is(other, kTerrainOcean) || world.Is(other, kTerrainLake)) {
                            west = std::min(west, static_cast<int>(run.x));
                            east = std::max(east, static_cast<int>(run.x));
                            north = std::min(north, y);
                            south = std::max(south, y);
                        }
                    }
                }
            }
        }
        // The longer side of the box stands for the length: run starts from x 1000 to 1150 and y
        // 300 to 620 give 320, which passes.
        const int length = std::max(riverEast - riverWest, riverSouth - riverNorth);
        EXPECT_GT(length, 200) << "river " << id;
        EXPECT_LT(std::max(east - west, south - north), 40) << "river " << id << " runs along the water";
    }
}

TEST(DemoWorldMapTest, RegionsAreasAndCulturesAreContiguous)
{
    // Counties are linked over land, and across the water where their coasts lie on
    // one sea zone.
    const BuiltWorld& world = World();
    std::vector<std::set<int>> links(kSlots);
    std::vector<std::set<int>> coasts(kSlots);
    for (int id = 1; id < kSlots; ++id) {
        for (const int neighbour : world.MovementNeighbours(id)) {
            if (world.IsCounty(id) && world.IsCounty(neighbour)) {
                // Links follow movement neighbours, so a county listed behind the first river does
                // not count as linked over land.
                links[id].insert(neighbour);
            }
            if (world.IsCounty(id) && world.Is(neighbour, kTerrainOcean)) {
                // coasts is indexed by sea zone and holds the counties that list the zone as a
                // movement neighbour.
                coasts[neighbour].insert(id);
            }
        }
    }
    for (int zone = 1; zone < kSlots; ++zone) {
        for (const int a : coasts[zone]) {
            // Every county on a zone is linked to all the others there. A county is linked to
            // itself as well, which does no harm because the search below has already reached it.
            links[a].insert(coasts[zone].begin(), coasts[zone].end());
        }
    }
    // The number is the column of the province record that holds the group's name.
    const struct {
        const char* what;
        std::size_t field;
    } groups[] = {{"region", 3}, {"area", 4}, {"culture", 8}};
    for (const auto& group : groups) {
        std::map<std::string, std::vector<int>> members;
        for (int id = 1; id < kSlots; ++id) {
            if (world.IsCounty(id)) {
                members[world.records[static_cast<std::size_t>(id)][group.field]].push_back(id);
            }
        }
        EXPECT_GT(members.size(), 10u) << group.what;
        for (const auto& [name, ids] : members) {
            std::set<int> reached = {ids.front()};
            std::vector<int> pending = {ids.front()};
            while (!pending.empty()) {
                const int id = pending.back();
                pending.pop_back();
                for (const int next : links[id]) {
                    // The search steps only through counties of the same group, so two halves
                    // joined solely by way of a foreign county count as apart.
                    if (world.records[static_cast<std::size_t>(next)][group.field] == name && reached.insert(next).second) {
                        pending.push_back(next);
                    }
                }
            }
            EXPECT_EQ(reached.size(), ids.size()) << group.what << " " << name << " falls apart";
        }
    }

    // A culture is spoken in whole areas, one or a few of them.
    std::map<std::string, std::set<std::string>> areasOfCulture;
    std::map<std::string, std::set<std::string>> culturesOfArea;
    for (int id = 1; id < kSlots; ++id) {
        if (world.IsCounty(id)) {
            areasOfCulture[world.records[static_cast<std::size_t>(id)][8]].insert(world.records[static_cast<std::size_t>(id)][4]);
            culturesOfArea[world.records[static_cast<std::size_t>(id)][4]].insert(world.records[static_cast<std::size_t>(id)][8]);
        }
    }
    for (const auto& [culture, areas] : areasOfCulture) {
        EXPECT_LE(areas.size(), 4u) << culture;
    }
    for (const auto& [area, cultures] : culturesOfArea) {
        EXPECT_EQ(cultures.size(), 1u) << area;
    }
}

TEST(DemoWorldMapTest, CountiesVaryInSizeAndSeaZonesAreLarger)
{
    const BuiltWorld& world = World();
    std::vector<std::uint64_t> counties;
    std::vector<std::uint64_t> zones;
    for (int id = 1; id < kSlots; ++id) {
        if (world.IsCounty(id)) {
            counties.push_back(world.pixels[static_cast<std::size_t>(id)]);
        } else if (world.Is(id, kTerrainOcean)) {
            zones.push_back(world.pixels[static_cast<std::size_t>(id)]);
        }
    }
    std::sort(counties.begin(), counties.end());
    std::sort(zones.begin(), zones.end());
    // A county without pixels would make the next check pass for any sizes, so it ends the test.
    ASSERT_GT(counties.front(), 0u);
    // With a smallest county of 300 pixels the largest needs at least 1200. Border pixels have id
    // 0 and count for no province.
    EXPECT_GE(counties.back(), 4 * counties.front());
    // Compares the medians, so a few huge or tiny provinces do not decide the result. With an even
    // count, the upper of the two middle values is taken.
    EXPECT_GT(zones[zones.size() / 2], counties[counties.size() / 2]);
}

TEST(DemoWorldMapTest, BordersStayWholeAtZoomLevels1And2)
{
    // Where two neighbouring counties meet, away from any third province and from the
    // water, every pixel of the border line lies in a sample that the tile draws as
    // border.
    const BuiltWorld& world = World();
    for (const int level : {1, 2}) {
        SCOPED_TRACE("zoom level " + std::to_string(level));
        const int scale = 1 << level;
        // A tile has kSide samples a side, and each sample covers scale by scale map pixels: 2 by
        // 2 at level 1, 4 by 4 at level 2.
        const int span = ReadTile::kSide * scale;
        std::vector<std::uint8_t> file;
        ASSERT_TRUE(ReadPlainFile(Built("map/lightmap" + std::to_string(level + 1) + ".tbl"), file));
        const std::vector<std::uint32_t> offsets = DecodeTileOffsetTable(level, file);
        // Tile offsets count from here, not from the start of the file: the data begins 4 bytes
        // after the offset table.
        const std::size_t data = GetTileOffsetTableSize(level) + 4;
        const int columns = GetTileGridColumns(level);
        int tilesWalked = 0;
        // A step of 97 spreads the tiles over the map instead of taking neighbours. Only tiles
        // with enough border count toward the six.
        for (int tile = 0; tile < static_cast<int>(offsets.size()) && tilesWalked < 6; tile += 97) {
            const int left = tile % columns * span;
            const int top = tile / columns * span;
            // A tile that reaches past the last map line is left out, since its lower part has no
            // raster to compare with.
            if (top + span > kMapHeight) {
                continue;
            }
            // The border pixels of the tile with two neighbouring counties alone around them.
            std::vector<std::pair<int, int>> line;
            for (int y = top; y < top + span; ++y) {
                for (int x = left; x < left + span; ++x) {
                    if (world.raster.GetId(x, y) != 0) {
                        continue;
                    }
                    std::set<int> around;
                    // The sample holding the pixel extends at most scale - 1 pixels from it, so
                    // this covers the whole sample and three pixels beyond. A third province near
                    // enough to change the sample thus excludes the pixel.
                    const int reach = scale + 2;
                    for (int dy = -reach; dy <= reach; ++dy) {
                        for (int dx = -reach; dx <= reach; ++dx) {
                            const int id = world.raster.GetId(x + dx, y + dy);
                            if (id != 0) {
                                around.insert(id);
                            }
                        }
                    }
                    // The set is sorted, so with two entries begin and rbegin are the lower and
                    // the higher id. Pairs the adjacency table does not list are left out.
                    if (around.size() == 2 && world.IsCounty(*around.begin()) && world.IsCounty(*around.rbegin())
                        && world.ListsNeighbour(*around.begin(), *around.rbegin())) {
                        line.emplace_back(x, y);
                    }
                }
            }
            if (line.size() < 40) {
                continue;
            }
            ++tilesWalked;
            // The record gets all bytes from its start to the end of the file, because the offset
            // table is used here only for where a record begins.
            const ReadTile decoded = ReadRecord(std::vector<std::uint8_t>(file.begin() + static_cast<std::ptrdiff_t>(data + offsets[static_cast<std::size_t>(tile)]), file.end()));
            int gaps = 0;
            for (const auto& [x, y] : line) {
                // Whole-number division finds the sample. At level 2 a pixel 13 right of and 6
                // below the tile's corner falls in column 3 of row 1, index kSide + 3.
                const std::uint32_t value = decoded.values[static_cast<std::size_t>((y - top) / scale * ReadTile::kSide + (x - left) / scale)];
                gaps += value < kFirstBorderCode ? 1 : 0;
            }
            EXPECT_EQ(gaps, 0) << "tile " << tile << ": " << gaps << " of " << line.size() << " border pixels drawn as land";
        }
        // Without this, a map on which too few tiles qualify would pass without having been
        // tested.
        EXPECT_EQ(tilesWalked, 6);
    }
}

} // namespace
