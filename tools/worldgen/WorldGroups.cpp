/** @file WorldGroups.cpp The named groups of the demo world's provinces (regions, areas, cultures, duchies, kingdoms) and the ids the provinces take. */
#include "WorldGroups.h"

#include "WorldGraph.h"

#include "core/TagTable.h"
#include "realm/CultureTable.h"
#include "world/AdjacencyTable.h"
#include "world/AreaNames.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

/// Sides (or crossings of a river) that two provinces must share to count as neighbours:
/// a touch at one cell may come to nothing once the map is drawn.
constexpr int kSolidContact = 2;
/// Counties to a duchy and areas to a kingdom, about.
constexpr int kCountiesPerDuchy = 4;
constexpr int kAreasPerKingdom = 3;
/// The cultures of the demo world: every culture of the game but the knightly orders.
constexpr int kLastCulture = 46;
/// What a link costs: a step to a neighbour, and more for a crossing of the sea, so
/// that groups keep to their land where they can.
constexpr std::int64_t kLandStep = 1000;
// Three land steps, so a split prefers a way over land to a crossing. LinkProvinces uses it
// between counties of different land masses on one sea zone.
constexpr std::int64_t kSeaStep = 3000;
// The dearest step, given to JoinParts for land that neither a contact nor a shared sea zone has
// linked.
constexpr std::int64_t kFarStep = 6000;
/// Counties facing each other across a strait are at most this far apart, in cells.
constexpr std::int64_t kStraitReach = 160;

// The length of this list is also the number of sea areas: GroupWaters splits the sea zones into
// as many groups and names group n by entry n.
constexpr std::array<const char*, 10> kSeaAreaNames = {
    "atlantic", "mediterranean", "baltic", "norwegian_sea", "bay_of_biscaye",
    "white_sea", "bothnia", "sea_of_adriatic", "coast_of_italy", "portugal_coast",
};
// River n of the plan takes name n. Names past the number of rivers stay free for land areas, so
// GroupCounties must reserve the same leading entries that GroupWaters hands out.
constexpr std::array<const char*, 24> kRiverAreaNames = {
    "danube", "volga", "rhein", "dnepr", "don", "elbe", "loire", "seine", "oder", "wisla", "po", "tejo",
    "ebro", "rhone", "garonne", "dniester", "daugava", "nile", "vltava", "volkhov", "kama", "oka", "main", "jordan",
};
constexpr const char* kLakeAreaName = "lake_area";

/// Where each land region lies, in thousandths of the land's width and height from its
/// north-west corner.
struct RegionPlace {
    const char* name;
    int x;
    int y;
};
// The number of entries sets the number of land regions, so that in NameRegions there is one name
// for each group. The names must be known to GetRegionIndexByName, or IndexOf throws.
constexpr std::array<RegionPlace, 13> kRegionPlaces = {{
    {"britain", 120, 180}, {"scandinavia", 450, 60}, {"russia", 880, 150}, {"eastern_europe", 680, 320},
    {"germany", 470, 300}, {"netherlands", 290, 270}, {"france", 230, 450}, {"spain", 90, 650},
    {"italy", 450, 600}, {"balkan", 620, 520}, {"asia_minor", 780, 600}, {"middle_east", 920, 780},
    {"north_africa", 420, 900},
}};

// Turns a lookup's 0, which stands for an unknown name, into an exception. Callers can therefore
// store the result as it is and use 0 for "not set yet", as NameRegions does.
int IndexOf(std::int32_t (*lookup)(const char*), const char* name)
{
    const int index = lookup(name);
    if (index == 0) {
        throw std::runtime_error(std::string("the game has no region or area named ") + name);
    }
    return index;
}

/// Sides shared by every two provinces, and crossings of a river between two counties.
class Contacts {
public:
    // A full square table over the plan's province indexes, with an entry for each direction. The
    // size is widened before multiplying, so the product is not computed in int.
    explicit Contacts(int size) : size_(size), counts_(static_cast<std::size_t>(size) * size, 0) {}
    int& At(int a, int b) { return counts_[static_cast<std::size_t>(a) * size_ + b]; }
    int At(int a, int b) const { return counts_[static_cast<std::size_t>(a) * size_ + b]; }

private:
    int size_;
    std::vector<int> counts_;
};

// Goes over the grid once and fills both tables by plan index. Sides are counted for any two
// provinces, water included; crossings only run from land over river to land. The counts are raw:
// the callers decide how many make a contact.
void CountContacts(const ProvincePlan& plan, Contacts& sides, Contacts& crossings)
{
    // Cells outside every province have a negative number and count as kNone, so they can be
    // neither a bank nor part of a river.
    const auto kindOf = [&plan](int cell) {
        const int province = plan.provinceOf[cell];
        return province < 0 ? ProvinceKind::kNone : plan.provinces[static_cast<std::size_t>(province)].kind;
    };
    for (int cell = 0; cell < kGridCells; ++cell) {
        const int province = plan.provinceOf[cell];
        if (province < 0) {
            continue;
        }
        const std::array<int, 8> neighbours = CellsAround(cell);
        for (int step = 0; step < 4; ++step) {
            const int next = neighbours[static_cast<std::size_t>(step)];
            if (next < 0) {
                continue;
            }
            const int other = plan.provinceOf[next];
            // Only the steps east and south count, so a shared side is met once and not again from
            // its other cell. Both directions are then raised, which keeps this table symmetric.
            if (other >= 0 && other != province && step < 2) {
                ++sides.At(province, other);
                ++sides.At(other, province);
            }
            if (kindOf(cell) != ProvinceKind::kLand || kindOf(next) != ProvinceKind::kRiver) {
                continue;
            }
            // Across the river, at most a few cells on.
            int beyond = next;
            // Keeps to the direction of the first step. The river may be up to four cells wide:
            // with four river cells, the fourth walk lands on the far bank; with five, the walk
            // ends on water and nothing is counted.
            for (int walk = 0; walk < 4 && beyond >= 0 && kindOf(beyond) == ProvinceKind::kRiver; ++walk) {
                beyond = CellsAround(beyond)[static_cast<std::size_t>(step)];
            }
            if (beyond >= 0 && kindOf(beyond) == ProvinceKind::kLand && plan.provinceOf[beyond] != province) {
                // Only this direction is raised, because all four steps are tried here and the
                // same line walked back from the far bank raises the other entry.
                ++crossings.At(province, plan.provinceOf[beyond]);
            }
        }
    }
}

GraphPlace PlaceOf(const PlannedProvince& province)
{
    return {province.centreX, province.centreY};
}

/// Region indexes for the region groups, each name going to the group nearest its place.
std::vector<int> NameRegions(const std::vector<GraphPlace>& regionPlaces, const std::vector<GraphPlace>& landPlaces)
{
    // The bounds of the land, from the county places. Columns are taken as offsets from the middle
    // of the grid, so they run from about minus half to plus half the width; the starting values
    // lie beyond any offset, and the first place replaces them.
    int west = kGridWidth;
    int east = -kGridWidth;
    int north = kGridHeight;
    int south = 0;
    for (const GraphPlace& place : landPlaces) {
        const int x = GridDeltaX(kGridWidth / 2, place.x);
        west = std::min(west, x);
        east = std::max(east, x);
        north = std::min(north, place.y);
        south = std::max(south, place.y);
    }
    std::vector<std::tuple<std::int64_t, int, int>> choices;
    for (std::size_t group = 0; group < regionPlaces.size(); ++group) {
        // Brings the group's middle to the scale of kRegionPlaces. With land from offset -100 to
        // 300, a group at offset 0 gets 100 * 1000 / 400 = 250. The lower bound of 1 avoids a
        // division by zero when all counties share one column or row.
        const std::int64_t x = (GridDeltaX(kGridWidth / 2, regionPlaces[group].x) - west) * 1000LL / std::max(1, east - west);
        const std::int64_t y = (regionPlaces[group].y - north) * 1000LL / std::max(1, south - north);
        for (std::size_t name = 0; name < kRegionPlaces.size(); ++name) {
            const std::int64_t dx = x - kRegionPlaces[name].x;
            const std::int64_t dy = y - kRegionPlaces[name].y;
            choices.emplace_back(dx * dx + dy * dy, static_cast<int>(group), static_cast<int>(name));
        }
    }
    // Nearest pairs first; equal distances fall back to the group and then the name, so the
    // outcome is the same on every run.
    std::sort(choices.begin(), choices.end());
    std::vector<int> regions(regionPlaces.size(), 0);
    std::vector<std::uint8_t> used(kRegionPlaces.size(), 0);
    for (const auto& [distance, group, name] : choices) {
        // A pair counts only while both its group and its name are free. An early match can thus
        // leave a later group with a name far from its place. A region of 0 means still unnamed,
        // which holds because IndexOf never returns 0.
        if (regions[static_cast<std::size_t>(group)] == 0 && used[static_cast<std::size_t>(name)] == 0) {
            regions[static_cast<std::size_t>(group)] = IndexOf(GetRegionIndexByName, kRegionPlaces[static_cast<std::size_t>(name)].name);
            used[static_cast<std::size_t>(name)] = 1;
        }
    }
    return regions;
}

/// The ids the game links by fixed extra neighbour pairs, as stars: an id and the ids
/// it is linked to, which are linked to no other. A lone pair is a star of its lower id.
struct FixedStar {
    int hub;
    std::vector<int> partners;
};

// Reads the pairs as directed entries, so a lone pair is recognised only if the table lists it
// both ways. With 5-9 and 9-5, id 5 becomes the hub and 9 is passed over. With 3-7, 3-8 and their
// reverses, 3 is the hub of 7 and 8, while 7 is none, as its only partner has two.
std::vector<FixedStar> FixedStars()
{
    std::vector<FixedStar> stars;
    const std::span<const ExtraNeighbour> pairs = GetExtraNeighbours();
    const auto partnersOf = [&pairs](int id) {
        std::vector<int> partners;
        for (const ExtraNeighbour& pair : pairs) {
            if (pair.province == id) {
                partners.push_back(static_cast<int>(pair.neighbour));
            }
        }
        return partners;
    };
    for (const ExtraNeighbour& pair : pairs) {
        const std::vector<int> partners = partnersOf(pair.province);
        const bool lonePair = partners.size() == 1 && partnersOf(partners[0]).size() == 1;
        // A hub with several partners turns up once for each of its pairs, but must give one star.
        const bool known = std::any_of(stars.begin(), stars.end(), [&pair](const FixedStar& star) { return star.hub == pair.province; });
        if (!known && (partners.size() > 1 || (lonePair && pair.province < partners[0]))) {
            stars.push_back({pair.province, partners});
        }
    }
    return stars;
}

/// The provinces sorted by kind, and how they touch.
struct ProvinceLinks {
    explicit ProvinceLinks(int total) : sides(total), crossings(total) {}

    // These four lists hold plan indexes. The position in counties is the county index and the
    // position in seaZones the zone index, which the graphs, the places and the coasts use; mixing
    // the two numberings picks the wrong province.
    std::vector<int> counties;
    std::vector<int> seaZones;
    std::vector<int> lakes;
    std::vector<int> rivers;
    std::vector<GraphPlace> countyPlaces;
    std::vector<GraphPlace> zonePlaces;
    // Both tables go by plan index, unlike the graphs below.
    Contacts sides;
    Contacts crossings;
    Graph land;                           ///< by county index
    Graph sea;                            ///< by sea zone index
    std::vector<std::vector<int>> coasts; ///< the county indexes on each sea zone
};

/// The counties are linked where they touch or face each other across a river, and
/// counties of different land masses where their coasts lie on one sea zone; the sea
/// zones where they touch.
ProvinceLinks LinkProvinces(const ProvincePlan& plan)
{
    const int total = static_cast<int>(plan.provinces.size());
    ProvinceLinks links(total);
    CountContacts(plan, links.sides, links.crossings);
    for (int province = 0; province < total; ++province) {
        const PlannedProvince& planned = plan.provinces[static_cast<std::size_t>(province)];
        switch (planned.kind) {
        case ProvinceKind::kLand:
            links.counties.push_back(province);
            links.countyPlaces.push_back(PlaceOf(planned));
            break;
        case ProvinceKind::kOcean:
            links.seaZones.push_back(province);
            links.zonePlaces.push_back(PlaceOf(planned));
            break;
        case ProvinceKind::kLake: links.lakes.push_back(province); break;
        // Whatever is not land, ocean or lake is taken for a river, and so gets a river's name and
        // area later on.
        default: links.rivers.push_back(province); break;
        }
    }
    const std::vector<int>& counties = links.counties;
    const std::vector<int>& seaZones = links.seaZones;
    links.land.resize(counties.size());
    for (std::size_t a = 0; a < counties.size(); ++a) {
        for (std::size_t b = a + 1; b < counties.size(); ++b) {
            const int p = counties[a];
            const int q = counties[b];
            // One cell side is not enough, but two sides or two crossings are. Sides and crossings
            // are not added up: one of each makes no link.
            if (links.sides.At(p, q) >= kSolidContact || links.crossings.At(p, q) >= kSolidContact
                || links.crossings.At(q, p) >= kSolidContact) {
                AddLink(links.land, static_cast<int>(a), static_cast<int>(b), LinkCost(kLandStep, links.countyPlaces[a], links.countyPlaces[b]));
            }
        }
    }
    links.sea.resize(seaZones.size());
    links.coasts.resize(seaZones.size());
    for (std::size_t a = 0; a < seaZones.size(); ++a) {
        for (std::size_t b = a + 1; b < seaZones.size(); ++b) {
            if (links.sides.At(seaZones[a], seaZones[b]) >= kSolidContact) {
                AddLink(links.sea, static_cast<int>(a), static_cast<int>(b), LinkCost(kLandStep, links.zonePlaces[a], links.zonePlaces[b]));
            }
        }
        for (std::size_t county = 0; county < counties.size(); ++county) {
            // The same threshold as between counties, so a county that touches the zone at a
            // single side is not on its coast.
            if (links.sides.At(seaZones[a], counties[county]) >= kSolidContact) {
                links.coasts[a].push_back(static_cast<int>(county));
            }
        }
    }
    // A crossing spans one sea zone: the counties on its shores face each other.
    for (std::size_t zone = 0; zone < seaZones.size(); ++zone) {
        for (const int a : links.coasts[zone]) {
            for (const int b : links.coasts[zone]) {
                const int massA = plan.provinces[static_cast<std::size_t>(counties[static_cast<std::size_t>(a)])].landMass;
                const int massB = plan.provinces[static_cast<std::size_t>(counties[static_cast<std::size_t>(b)])].landMass;
                // Also rules out a county paired with itself. Counties of one land mass get no sea
                // link, even across a bay. A pair is met in both orders, and again on another
                // shared zone, but AddLink keeps a single link at the cheapest cost.
                if (massA != massB) {
                    AddLink(links.land, a, b, LinkCost(kSeaStep, links.countyPlaces[static_cast<std::size_t>(a)], links.countyPlaces[static_cast<std::size_t>(b)]));
                }
            }
        }
    }
    for (std::vector<GraphLink>& county : links.land) {
        // Sea links were appended zone by zone; sorting by target makes the order of a county's
        // links independent of the zones that gave them.
        std::sort(county.begin(), county.end(), [](const GraphLink& a, const GraphLink& b) { return a.to < b.to; });
    }
    // SplitIntoGroups needs a connected graph, so what is still separate must be joined before
    // GroupCounties splits the counties.
    JoinParts(links.land, links.countyPlaces, kFarStep);
    return links;
}

/// Splits each area's counties into duchies; gives the number of duchies made.
int MakeDuchies(const ProvinceLinks& links, const std::vector<int>& areaOf, int areaCount, ProvinceGroups& groups)
{
    // Counts the duchies of the areas already done, and so numbers them without gaps: if the first
    // area makes 3, the second starts at kFirstDuchy + 3.
    int duchies = 0;
    for (int area = 0; area < areaCount; ++area) {
        std::vector<int> members;
        // From county index to position within this area, with -1 for counties elsewhere. The
        // small graph needs nodes numbered from 0.
        std::vector<int> memberOf(links.counties.size(), -1);
        for (std::size_t county = 0; county < links.counties.size(); ++county) {
            if (areaOf[county] == area) {
                memberOf[county] = static_cast<int>(members.size());
                members.push_back(static_cast<int>(county));
            }
        }
        Graph inside(members.size());
        std::vector<GraphPlace> places;
        for (const int county : members) {
            places.push_back(links.countyPlaces[static_cast<std::size_t>(county)]);
            for (const GraphLink& link : links.land[static_cast<std::size_t>(county)]) {
                const int other = memberOf[static_cast<std::size_t>(link.to)];
                // Links that leave the area are dropped, so no duchy reaches over its border. The
                // rest still connects the members, since the area itself was split off as a
                // connected group.
                if (other >= 0) {
                    AddLink(inside, memberOf[static_cast<std::size_t>(county)], other, link.cost);
                }
            }
        }
        // Rounded to the nearest whole number of duchies, but at least one: 5 counties give 7 / 4
        // = 1, 10 give 12 / 4 = 3, and a single county gives 0, raised to 1.
        const int count = std::max(1, (static_cast<int>(members.size()) + kCountiesPerDuchy / 2) / kCountiesPerDuchy);
        const std::vector<int> duchyOf = SplitIntoGroups(inside, places, count);
        for (std::size_t member = 0; member < members.size(); ++member) {
            const std::size_t province = static_cast<std::size_t>(links.counties[static_cast<std::size_t>(members[member])]);
            groups.duchy[province] = kFirstDuchy + duchies + duchyOf[member];
        }
        duchies += count;
    }
    // Duchy titles end where the realm titles begin, and the kingdoms are numbered from
    // kFirstRealm; going past it would give a duchy and a kingdom the same title.
    if (kFirstDuchy + duchies > kFirstRealm) {
        throw std::runtime_error("the demo world has more duchies than the game has titles for");
    }
    return duchies;
}

/// Areas from the counties; regions, cultures and kingdoms from whole areas; duchies
/// inside the areas.
void GroupCounties(const ProvinceLinks& links, ProvinceGroups& groups)
{
    std::vector<int> landAreaNames;
    std::vector<std::string> reserved(kSeaAreaNames.begin(), kSeaAreaNames.end());
    // Just the names GroupWaters will use: with 15 rivers, the last 9 of the 24 remain available
    // to land areas.
    reserved.insert(reserved.end(), kRiverAreaNames.begin(), kRiverAreaNames.begin() + static_cast<std::ptrdiff_t>(links.rivers.size()));
    reserved.emplace_back(kLakeAreaName);
    for (TQArea area = 1; area < kAreaCount; ++area) {
        if (std::find(reserved.begin(), reserved.end(), GetAreaFileName(area)) == reserved.end()) {
            landAreaNames.push_back(area);
        }
    }
    // Limited by the names left, and to one area for every four counties. With 400 counties there
    // are at most 100 areas, however many names are free.
    const int areaCount = std::min(static_cast<int>(landAreaNames.size()), static_cast<int>(links.counties.size()) / kCountiesPerDuchy);
    const std::vector<int> areaOf = SplitIntoGroups(links.land, links.countyPlaces, areaCount);
    // From here on the areas are the nodes. Regions, cultures and kingdoms are three separate
    // splits of this one graph: none cuts through an area, but their borders need not agree with
    // each other.
    const Graph areas = GroupGraph(links.land, areaOf, areaCount);
    const std::vector<GraphPlace> areaPlaces = GroupPlaces(links.countyPlaces, areaOf, areaCount);
    const int regionCount = static_cast<int>(kRegionPlaces.size());
    const std::vector<int> regionOf = SplitIntoGroups(areas, areaPlaces, regionCount);
    const std::vector<int> regionNames = NameRegions(GroupPlaces(areaPlaces, regionOf, regionCount), links.countyPlaces);
    // No more cultures than areas, as a group needs at least one node.
    const std::vector<int> cultureOf = SplitIntoGroups(areas, areaPlaces, std::min(kLastCulture, areaCount));
    // Rounded up, so that a remainder still gets a kingdom: 10 areas give 12 / 3 = 4.
    const std::vector<int> kingdomOf = SplitIntoGroups(areas, areaPlaces, (areaCount + kAreasPerKingdom - 1) / kAreasPerKingdom);

    // Area names in region order, then by place.
    std::vector<std::tuple<int, int, int, int>> areaOrder;
    for (int area = 0; area < areaCount; ++area) {
        const GraphPlace& place = areaPlaces[static_cast<std::size_t>(area)];
        areaOrder.emplace_back(regionNames[static_cast<std::size_t>(regionOf[static_cast<std::size_t>(area)])], place.y, place.x, area);
    }
    // Sorted by region index, then north to south and west to east; the area number settles ties.
    std::sort(areaOrder.begin(), areaOrder.end());
    std::vector<int> areaNames(static_cast<std::size_t>(areaCount));
    for (std::size_t at = 0; at < areaOrder.size(); ++at) {
        // The free names are in rising order of index, so the areas of one region take consecutive
        // entries of that list.
        areaNames[static_cast<std::size_t>(std::get<3>(areaOrder[at]))] = landAreaNames[at];
    }

    MakeDuchies(links, areaOf, areaCount, groups);
    for (std::size_t county = 0; county < links.counties.size(); ++county) {
        const std::size_t province = static_cast<std::size_t>(links.counties[county]);
        const std::size_t area = static_cast<std::size_t>(areaOf[county]);
        // Results are stored by plan index, while the splits go by county and area; each county
        // reads its region, culture and kingdom through its area.
        groups.area[province] = areaNames[area];
        groups.region[province] = regionNames[static_cast<std::size_t>(regionOf[area])];
        // Group numbers start at 0, but a culture of 0 is what provinces without one keep, so
        // cultures start at 1.
        groups.culture[province] = 1 + cultureOf[area];
        groups.kingdom[province] = kFirstRealm + kingdomOf[area];
        if (!IsCultureIndex(groups.culture[province])) {
            throw std::runtime_error("the demo world has more cultures than the game");
        }
    }
}

/// The sea zones form the sea areas, the lakes share one area and every river has its own.
void GroupWaters(const ProvinceLinks& links, ProvinceGroups& groups)
{
    // Waters get only a region and an area here. Their culture, duchy and kingdom stay at the 0
    // set by GroupProvinces.
    const int seaRegion = IndexOf(GetRegionIndexByName, "region_sea");
    const std::vector<int> seaAreaOf = SplitIntoGroups(links.sea, links.zonePlaces, static_cast<int>(kSeaAreaNames.size()));
    for (std::size_t zone = 0; zone < links.seaZones.size(); ++zone) {
        groups.region[static_cast<std::size_t>(links.seaZones[zone])] = seaRegion;
        groups.area[static_cast<std::size_t>(links.seaZones[zone])] = IndexOf(GetAreaIndexByName, kSeaAreaNames[static_cast<std::size_t>(seaAreaOf[zone])]);
    }
    for (const int lake : links.lakes) {
        groups.region[static_cast<std::size_t>(lake)] = IndexOf(GetRegionIndexByName, "region_lake");
        groups.area[static_cast<std::size_t>(lake)] = IndexOf(GetAreaIndexByName, kLakeAreaName);
    }
    if (links.rivers.size() > kRiverAreaNames.size()) {
        throw std::runtime_error("the demo world has more rivers than river names");
    }
    // Named in plan order, from the front of the list, which is the part GroupCounties kept away
    // from the land areas.
    for (std::size_t river = 0; river < links.rivers.size(); ++river) {
        groups.region[static_cast<std::size_t>(links.rivers[river])] = IndexOf(GetRegionIndexByName, "region_river");
        groups.area[static_cast<std::size_t>(links.rivers[river])] = IndexOf(GetAreaIndexByName, kRiverAreaNames[river]);
    }
}

/// Gives the ids the game links by fixed extra pairs to counties facing each other
/// across a strait: a county facing several for an id that pairs with several; any
/// counties when no strait serves. Fills planOfId for those ids and marks the counties.
void PlaceFixedIds(const ProvinceLinks& links, std::vector<int>& planOfId, std::vector<std::uint8_t>& placed)
{
    // Each entry is a squared distance with two plan indexes. Both orders of a pair are stored, so
    // either county can be tried as the hub.
    std::vector<std::pair<std::int64_t, std::pair<int, int>>> straits;
    for (const std::vector<int>& coast : links.coasts) {
        for (const int a : coast) {
            for (const int b : coast) {
                const int p = links.counties[static_cast<std::size_t>(a)];
                const int q = links.counties[static_cast<std::size_t>(b)];
                const std::int64_t distance = DistanceSquared(links.countyPlaces[static_cast<std::size_t>(a)], links.countyPlaces[static_cast<std::size_t>(b)]);
                // Any contact at all rules a pair out, even a single side, which is stricter than
                // the test for a link. The land mass does not matter, so two shores of one bay may
                // serve.
                const bool apart = links.sides.At(p, q) == 0 && links.crossings.At(p, q) == 0 && links.crossings.At(q, p) == 0;
                // Both sides are squared: the limit is 25600, which a county 96 columns and 128
                // rows away (9216 + 16384) just meets.
                if (p != q && apart && distance <= kStraitReach * kStraitReach) {
                    straits.push_back({distance, {p, q}});
                }
            }
        }
    }
    // The nearest straits come first, and both searches below depend on it: the hub is tried from
    // the shortest strait on, and its partners are gathered nearest first.
    std::sort(straits.begin(), straits.end());
    for (const FixedStar& star : FixedStars()) {
        for (const auto& strait : straits) {
            const int hub = strait.second.first;
            if (placed[static_cast<std::size_t>(hub)] != 0) {
                continue;
            }
            std::vector<int> facing;
            for (const auto& candidate : straits) {
                const int other = candidate.second.second;
                // Stops at as many counties as the star has partners; those further off stay free
                // for other stars.
                if (candidate.second.first == hub && placed[static_cast<std::size_t>(other)] == 0 && facing.size() < star.partners.size()) {
                    facing.push_back(other);
                }
            }
            // All or nothing: a hub facing too few free counties is left unmarked, and the next
            // strait is tried. Marking it earlier would use up a county for a star that cannot be
            // completed.
            if (facing.size() == star.partners.size()) {
                planOfId[static_cast<std::size_t>(star.hub)] = hub;
                placed[static_cast<std::size_t>(hub)] = 1;
                for (std::size_t at = 0; at < facing.size(); ++at) {
                    planOfId[static_cast<std::size_t>(star.partners[at])] = facing[at];
                    placed[static_cast<std::size_t>(facing[at])] = 1;
                }
                break;
            }
        }
    }
    // What no strait could serve: an id still at -1 takes the first free county in plan order,
    // wherever it lies. Ids set above fail the loop's condition at once and keep their county.
    for (const ExtraNeighbour& pair : GetExtraNeighbours()) {
        const int fixed = pair.province;
        for (std::size_t at = 0; at < links.counties.size() && planOfId[static_cast<std::size_t>(fixed)] < 0; ++at) {
            if (placed[static_cast<std::size_t>(links.counties[at])] == 0) {
                planOfId[static_cast<std::size_t>(fixed)] = links.counties[at];
                placed[static_cast<std::size_t>(links.counties[at])] = 1;
            }
        }
    }
}

/// The ids: the counties region by region and area by area, then the sea zones, the
/// lakes and the rivers, round the fixed ids.
void NumberProvinces(const ProvincePlan& plan, const ProvinceLinks& links, ProvinceGroups& groups)
{
    // Rank, region, area, position of the centre and plan index, compared in that order. The rank
    // puts the counties first, so that they take the low ids, which have county titles.
    std::vector<std::tuple<int, int, int, int, int>> order;
    const auto addAll = [&](const std::vector<int>& provinces, int rank, bool byRegion) {
        for (const int index : provinces) {
            const PlannedProvince& province = plan.provinces[static_cast<std::size_t>(index)];
            const int region = byRegion ? groups.region[static_cast<std::size_t>(index)] : 0;
            // The row times the grid width plus the column sorts from north to south, then west to
            // east, and the plan index settles equal centres. Waters pass region 0 and so sort by
            // area alone.
            order.emplace_back(rank, region, groups.area[static_cast<std::size_t>(index)],
                               province.centreY * kGridWidth + province.centreX, index);
        }
    };
    addAll(links.counties, 0, true);
    addAll(links.seaZones, 1, false);
    addAll(links.lakes, 2, false);
    addAll(links.rivers, 3, false);
    std::sort(order.begin(), order.end());

    // Goes from id to plan index, with -1 for an id still free; id 0 is never given out.
    std::vector<int> planOfId(kWorldProvinceSlots, -1);
    std::vector<std::uint8_t> placed(plan.provinces.size(), 0);
    // Must come before the loop below, which fills the ids that are left and skips the counties
    // placed here.
    PlaceFixedIds(links, planOfId, placed);
    int next = 1;
    for (const auto& entry : order) {
        const int province = std::get<4>(entry);
        if (placed[static_cast<std::size_t>(province)] != 0) {
            continue;
        }
        // Steps over ids taken by PlaceFixedIds as well as the one given in the round before,
        // which is why next is not raised after use. With id 3 fixed, the provinces in order get
        // 1, 2, 4.
        while (planOfId[static_cast<std::size_t>(next)] >= 0) {
            ++next;
        }
        planOfId[static_cast<std::size_t>(next)] = province;
    }
    // Turns the table round to give each province its id. Every id from 1 must have a province by
    // now, so the plan has to hold kWorldProvinceSlots - 1 of them.
    for (int id = 1; id < kWorldProvinceSlots; ++id) {
        const int province = planOfId[static_cast<std::size_t>(id)];
        groups.id[static_cast<std::size_t>(province)] = id;
        // Checked last because fixed ids and skipped ids can both push a county upwards.
        if (plan.provinces[static_cast<std::size_t>(province)].kind == ProvinceKind::kLand && id > kLastCounty) {
            throw std::runtime_error("a county of the demo world has an id the game has no county title for");
        }
    }
}

} // namespace

// All lists of the result go by plan index and must have their full size before the steps below
// write into them. The order of the steps matters: NumberProvinces sorts by the regions and areas
// that GroupCounties and GroupWaters fill in, so it comes last. A failure in any step reaches the
// caller as an exception, without a partial result.
ProvinceGroups GroupProvinces(const ProvincePlan& plan)
{
    const ProvinceLinks links = LinkProvinces(plan);
    ProvinceGroups groups;
    const std::size_t total = plan.provinces.size();
    groups.id.assign(total, 0);
    groups.region.assign(total, 0);
    groups.area.assign(total, 0);
    groups.culture.assign(total, 0);
    groups.duchy.assign(total, 0);
    groups.kingdom.assign(total, 0);
    GroupCounties(links, groups);
    GroupWaters(links, groups);
    NumberProvinces(plan, links, groups);
    return groups;
}
