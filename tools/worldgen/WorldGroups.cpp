/** @file WorldGroups.cpp The named groups of the demo world's provinces (regions, areas, cultures, duchies, kingdoms) and the ids the provinces take. */
#include "WorldGroups.h"

#include "core/TagTable.h"
#include "realm/CultureTable.h"
#include "world/AdjacencyTable.h"
#include "world/AreaNames.h"

#include <algorithm>
#include <array>
#include <queue>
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
constexpr std::int64_t kSeaStep = 3000;
constexpr std::int64_t kFarStep = 6000;
/// Counties facing each other across a strait are at most this far apart, in cells.
constexpr std::int64_t kStraitReach = 160;

constexpr std::array<const char*, 10> kSeaAreaNames = {
    "atlantic", "mediterranean", "baltic", "norwegian_sea", "bay_of_biscaye",
    "white_sea", "bothnia", "sea_of_adriatic", "coast_of_italy", "portugal_coast",
};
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
constexpr std::array<RegionPlace, 13> kRegionPlaces = {{
    {"britain", 120, 180}, {"scandinavia", 450, 60}, {"russia", 880, 150}, {"eastern_europe", 680, 320},
    {"germany", 470, 300}, {"netherlands", 290, 270}, {"france", 230, 450}, {"spain", 90, 650},
    {"italy", 450, 600}, {"balkan", 620, 520}, {"asia_minor", 780, 600}, {"middle_east", 920, 780},
    {"north_africa", 420, 900},
}};

int IndexOf(std::int32_t (*lookup)(const char*), const char* name)
{
    const int index = lookup(name);
    if (index == 0) {
        throw std::runtime_error(std::string("the game has no region or area named ") + name);
    }
    return index;
}

struct Link {
    int to;
    std::int64_t cost;
};
using Graph = std::vector<std::vector<Link>>;

struct Place {
    int x;
    int y;
};

void AddLink(Graph& graph, int a, int b, std::int64_t cost)
{
    for (Link& link : graph[static_cast<std::size_t>(a)]) {
        if (link.to == b) {
            link.cost = std::min(link.cost, cost);
            for (Link& back : graph[static_cast<std::size_t>(b)]) {
                back.cost = back.to == a ? link.cost : back.cost;
            }
            return;
        }
    }
    graph[static_cast<std::size_t>(a)].push_back({b, cost});
    graph[static_cast<std::size_t>(b)].push_back({a, cost});
}

std::int64_t DistanceSquared(const Place& a, const Place& b)
{
    const std::int64_t dx = GridDeltaX(a.x, b.x);
    const std::int64_t dy = b.y - a.y;
    return dx * dx + dy * dy;
}

/// The cheapest way from the seeds to every node; each node's owner is the seed it
/// comes from, -1 where none reaches.
void Reach(const Graph& graph, const std::vector<int>& seeds, std::vector<std::int64_t>& cost, std::vector<int>& owner)
{
    cost.assign(graph.size(), INT64_MAX);
    owner.assign(graph.size(), -1);
    using Entry = std::pair<std::int64_t, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    for (std::size_t seed = 0; seed < seeds.size(); ++seed) {
        cost[static_cast<std::size_t>(seeds[seed])] = 0;
        owner[static_cast<std::size_t>(seeds[seed])] = static_cast<int>(seed);
        open.emplace(0, seeds[seed]);
    }
    while (!open.empty()) {
        const auto [spent, node] = open.top();
        open.pop();
        if (spent != cost[static_cast<std::size_t>(node)]) {
            continue;
        }
        for (const Link& link : graph[static_cast<std::size_t>(node)]) {
            if (spent + link.cost < cost[static_cast<std::size_t>(link.to)]) {
                cost[static_cast<std::size_t>(link.to)] = spent + link.cost;
                owner[static_cast<std::size_t>(link.to)] = owner[static_cast<std::size_t>(node)];
                open.emplace(spent + link.cost, link.to);
            }
        }
    }
}

/// Grows the groups from their seeds one node at a time, always the group with the
/// fewest nodes that can still grow, by the node nearest its seed: groups come out
/// connected and of much the same size. Nodes no group reaches keep owner -1.
std::vector<int> GrowEvenly(const Graph& graph, const std::vector<int>& seeds)
{
    using Entry = std::pair<std::int64_t, int>;
    using Frontier = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;
    std::vector<int> owner(graph.size(), -1);
    std::vector<Frontier> frontiers(seeds.size());
    std::vector<int> members(seeds.size(), 0);
    const auto take = [&](std::size_t group, int node, std::int64_t spent) {
        owner[static_cast<std::size_t>(node)] = static_cast<int>(group);
        ++members[group];
        for (const Link& link : graph[static_cast<std::size_t>(node)]) {
            if (owner[static_cast<std::size_t>(link.to)] < 0) {
                frontiers[group].emplace(spent + link.cost, link.to);
            }
        }
    };
    for (std::size_t group = 0; group < seeds.size(); ++group) {
        take(group, seeds[group], 0);
    }
    for (;;) {
        std::size_t smallest = seeds.size();
        for (std::size_t group = 0; group < seeds.size(); ++group) {
            Frontier& frontier = frontiers[group];
            while (!frontier.empty() && owner[static_cast<std::size_t>(frontier.top().second)] >= 0) {
                frontier.pop();
            }
            if (!frontier.empty() && (smallest == seeds.size() || members[group] < members[smallest])) {
                smallest = group;
            }
        }
        if (smallest == seeds.size()) {
            return owner;
        }
        const auto [spent, node] = frontiers[smallest].top();
        frontiers[smallest].pop();
        take(smallest, node, spent);
    }
}

/// Splits the nodes into `count` groups, each connected through the links and none much
/// larger than the others: seeds as far apart as they can be, moved twice to the middle
/// of what they gather.
std::vector<int> SplitIntoGroups(const Graph& graph, const std::vector<Place>& places, int count)
{
    const int size = static_cast<int>(graph.size());
    count = std::clamp(count, 1, size);
    std::vector<std::int64_t> cost;
    std::vector<int> owner;
    std::vector<int> seeds = {0};
    Reach(graph, seeds, cost, owner);
    seeds[0] = static_cast<int>(std::max_element(cost.begin(), cost.end()) - cost.begin());
    while (static_cast<int>(seeds.size()) < count) {
        Reach(graph, seeds, cost, owner);
        seeds.push_back(static_cast<int>(std::max_element(cost.begin(), cost.end()) - cost.begin()));
    }
    for (int round = 0; round < 2; ++round) {
        owner = GrowEvenly(graph, seeds);
        std::vector<std::int64_t> sumX(seeds.size(), 0);
        std::vector<std::int64_t> sumY(seeds.size(), 0);
        std::vector<std::int64_t> members(seeds.size(), 0);
        for (int node = 0; node < size; ++node) {
            const std::size_t group = static_cast<std::size_t>(owner[static_cast<std::size_t>(node)]);
            const Place& seed = places[static_cast<std::size_t>(seeds[group])];
            sumX[group] += GridDeltaX(seed.x, places[static_cast<std::size_t>(node)].x);
            sumY[group] += places[static_cast<std::size_t>(node)].y - seed.y;
            ++members[group];
        }
        std::vector<std::int64_t> nearest(seeds.size(), INT64_MAX);
        std::vector<Place> middles;
        for (std::size_t group = 0; group < seeds.size(); ++group) {
            const Place& seed = places[static_cast<std::size_t>(seeds[group])];
            middles.push_back({WrapGridColumn(seed.x + static_cast<int>(sumX[group] / members[group])),
                               seed.y + static_cast<int>(sumY[group] / members[group])});
        }
        for (int node = 0; node < size; ++node) {
            const std::size_t group = static_cast<std::size_t>(owner[static_cast<std::size_t>(node)]);
            const std::int64_t distance = DistanceSquared(middles[group], places[static_cast<std::size_t>(node)]);
            if (distance < nearest[group]) {
                nearest[group] = distance;
                seeds[group] = node;
            }
        }
    }
    return GrowEvenly(graph, seeds);
}

/// Sides shared by every two provinces, and crossings of a river between two counties.
class Contacts {
public:
    explicit Contacts(int size) : size_(size), counts_(static_cast<std::size_t>(size) * size, 0) {}
    int& At(int a, int b) { return counts_[static_cast<std::size_t>(a) * size_ + b]; }
    int At(int a, int b) const { return counts_[static_cast<std::size_t>(a) * size_ + b]; }

private:
    int size_;
    std::vector<int> counts_;
};

void CountContacts(const ProvincePlan& plan, Contacts& sides, Contacts& crossings)
{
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
            if (other >= 0 && other != province && step < 2) {
                ++sides.At(province, other);
                ++sides.At(other, province);
            }
            if (kindOf(cell) != ProvinceKind::kLand || kindOf(next) != ProvinceKind::kRiver) {
                continue;
            }
            // Across the river, at most a few cells on.
            int beyond = next;
            for (int walk = 0; walk < 4 && beyond >= 0 && kindOf(beyond) == ProvinceKind::kRiver; ++walk) {
                beyond = CellsAround(beyond)[static_cast<std::size_t>(step)];
            }
            if (beyond >= 0 && kindOf(beyond) == ProvinceKind::kLand && plan.provinceOf[beyond] != province) {
                ++crossings.At(province, plan.provinceOf[beyond]);
            }
        }
    }
}

Place PlaceOf(const PlannedProvince& province)
{
    return {province.centreX, province.centreY};
}

std::int64_t LinkCost(std::int64_t step, const Place& a, const Place& b)
{
    return step + DistanceSquared(a, b) / 64;
}

/// Joins the parts of a graph that nothing links, each to the nearest node outside it.
void JoinParts(Graph& graph, const std::vector<Place>& places)
{
    for (;;) {
        std::vector<std::int64_t> cost;
        std::vector<int> owner;
        Reach(graph, {0}, cost, owner);
        const auto cut = std::find(owner.begin(), owner.end(), -1);
        if (cut == owner.end()) {
            return;
        }
        // The closest pair between the part reached from node 0 and the rest.
        std::int64_t best = INT64_MAX;
        int from = -1;
        int to = -1;
        for (std::size_t a = 0; a < graph.size(); ++a) {
            for (std::size_t b = 0; b < graph.size(); ++b) {
                if (owner[a] == 0 && owner[b] == -1 && DistanceSquared(places[a], places[b]) < best) {
                    best = DistanceSquared(places[a], places[b]);
                    from = static_cast<int>(a);
                    to = static_cast<int>(b);
                }
            }
        }
        AddLink(graph, from, to, LinkCost(kFarStep, places[static_cast<std::size_t>(from)], places[static_cast<std::size_t>(to)]));
    }
}

/// The graph of the groups: two groups are linked where any of their members are, at
/// the cheapest such link.
Graph GroupGraph(const Graph& graph, const std::vector<int>& groupOf, int groups)
{
    Graph result(static_cast<std::size_t>(groups));
    for (std::size_t node = 0; node < graph.size(); ++node) {
        for (const Link& link : graph[node]) {
            const int a = groupOf[node];
            const int b = groupOf[static_cast<std::size_t>(link.to)];
            if (a != b) {
                AddLink(result, a, b, link.cost);
            }
        }
    }
    return result;
}

std::vector<Place> GroupPlaces(const std::vector<Place>& places, const std::vector<int>& groupOf, int groups)
{
    std::vector<std::int64_t> sumX(static_cast<std::size_t>(groups), 0);
    std::vector<std::int64_t> sumY(static_cast<std::size_t>(groups), 0);
    std::vector<std::int64_t> members(static_cast<std::size_t>(groups), 0);
    std::vector<Place> first(static_cast<std::size_t>(groups), {-1, -1});
    for (std::size_t node = 0; node < places.size(); ++node) {
        const std::size_t group = static_cast<std::size_t>(groupOf[node]);
        if (first[group].x < 0) {
            first[group] = places[node];
        }
        sumX[group] += GridDeltaX(first[group].x, places[node].x);
        sumY[group] += places[node].y;
        ++members[group];
    }
    std::vector<Place> result;
    for (std::size_t group = 0; group < first.size(); ++group) {
        result.push_back({WrapGridColumn(first[group].x + static_cast<int>(sumX[group] / members[group])),
                          static_cast<int>(sumY[group] / members[group])});
    }
    return result;
}

/// Region indexes for the region groups, each name going to the group nearest its place.
std::vector<int> NameRegions(const std::vector<Place>& regionPlaces, const std::vector<Place>& landPlaces)
{
    int west = kGridWidth;
    int east = -kGridWidth;
    int north = kGridHeight;
    int south = 0;
    for (const Place& place : landPlaces) {
        const int x = GridDeltaX(kGridWidth / 2, place.x);
        west = std::min(west, x);
        east = std::max(east, x);
        north = std::min(north, place.y);
        south = std::max(south, place.y);
    }
    std::vector<std::tuple<std::int64_t, int, int>> choices;
    for (std::size_t group = 0; group < regionPlaces.size(); ++group) {
        const std::int64_t x = (GridDeltaX(kGridWidth / 2, regionPlaces[group].x) - west) * 1000LL / std::max(1, east - west);
        const std::int64_t y = (regionPlaces[group].y - north) * 1000LL / std::max(1, south - north);
        for (std::size_t name = 0; name < kRegionPlaces.size(); ++name) {
            const std::int64_t dx = x - kRegionPlaces[name].x;
            const std::int64_t dy = y - kRegionPlaces[name].y;
            choices.emplace_back(dx * dx + dy * dy, static_cast<int>(group), static_cast<int>(name));
        }
    }
    std::sort(choices.begin(), choices.end());
    std::vector<int> regions(regionPlaces.size(), 0);
    std::vector<std::uint8_t> used(kRegionPlaces.size(), 0);
    for (const auto& [distance, group, name] : choices) {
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
        const bool known = std::any_of(stars.begin(), stars.end(), [&pair](const FixedStar& star) { return star.hub == pair.province; });
        if (!known && (partners.size() > 1 || (lonePair && pair.province < partners[0]))) {
            stars.push_back({pair.province, partners});
        }
    }
    return stars;
}

} // namespace

ProvinceGroups GroupProvinces(const ProvincePlan& plan)
{
    const int total = static_cast<int>(plan.provinces.size());
    Contacts sides(total);
    Contacts crossings(total);
    CountContacts(plan, sides, crossings);

    ProvinceGroups groups;
    groups.id.assign(static_cast<std::size_t>(total), 0);
    groups.region.assign(static_cast<std::size_t>(total), 0);
    groups.area.assign(static_cast<std::size_t>(total), 0);
    groups.culture.assign(static_cast<std::size_t>(total), 0);
    groups.duchy.assign(static_cast<std::size_t>(total), 0);
    groups.kingdom.assign(static_cast<std::size_t>(total), 0);

    std::vector<int> counties;
    std::vector<int> seaZones;
    std::vector<int> lakes;
    std::vector<int> rivers;
    for (int province = 0; province < total; ++province) {
        switch (plan.provinces[static_cast<std::size_t>(province)].kind) {
        case ProvinceKind::kLand: counties.push_back(province); break;
        case ProvinceKind::kOcean: seaZones.push_back(province); break;
        case ProvinceKind::kLake: lakes.push_back(province); break;
        default: rivers.push_back(province); break;
        }
    }
    std::vector<int> countyOf(static_cast<std::size_t>(total), -1);
    std::vector<int> zoneOf(static_cast<std::size_t>(total), -1);
    std::vector<Place> countyPlaces;
    std::vector<Place> zonePlaces;
    for (const int province : counties) {
        countyOf[static_cast<std::size_t>(province)] = static_cast<int>(countyPlaces.size());
        countyPlaces.push_back(PlaceOf(plan.provinces[static_cast<std::size_t>(province)]));
    }
    for (const int province : seaZones) {
        zoneOf[static_cast<std::size_t>(province)] = static_cast<int>(zonePlaces.size());
        zonePlaces.push_back(PlaceOf(plan.provinces[static_cast<std::size_t>(province)]));
    }

    // The counties are linked where they touch or face each other across a river, and
    // counties of different land masses where their coasts lie on one sea zone or on
    // two neighbouring ones.
    Graph land(counties.size());
    for (std::size_t a = 0; a < counties.size(); ++a) {
        for (std::size_t b = a + 1; b < counties.size(); ++b) {
            const int p = counties[a];
            const int q = counties[b];
            if (sides.At(p, q) >= kSolidContact || crossings.At(p, q) >= kSolidContact || crossings.At(q, p) >= kSolidContact) {
                AddLink(land, static_cast<int>(a), static_cast<int>(b), LinkCost(kLandStep, countyPlaces[a], countyPlaces[b]));
                groups.landLinks.emplace_back(std::min(p, q), std::max(p, q));
            }
        }
    }
    Graph sea(seaZones.size());
    for (std::size_t a = 0; a < seaZones.size(); ++a) {
        for (std::size_t b = a + 1; b < seaZones.size(); ++b) {
            if (sides.At(seaZones[a], seaZones[b]) >= kSolidContact) {
                AddLink(sea, static_cast<int>(a), static_cast<int>(b), LinkCost(kLandStep, zonePlaces[a], zonePlaces[b]));
            }
        }
    }
    std::vector<std::vector<int>> coasts(seaZones.size());
    for (std::size_t zone = 0; zone < seaZones.size(); ++zone) {
        for (std::size_t county = 0; county < counties.size(); ++county) {
            if (sides.At(seaZones[zone], counties[county]) >= kSolidContact) {
                coasts[zone].push_back(static_cast<int>(county));
            }
        }
    }
    for (std::size_t zone = 0; zone < seaZones.size(); ++zone) {
        std::vector<int> shores = coasts[zone];
        for (const Link& link : sea[zone]) {
            shores.insert(shores.end(), coasts[static_cast<std::size_t>(link.to)].begin(), coasts[static_cast<std::size_t>(link.to)].end());
        }
        for (const int a : coasts[zone]) {
            for (const int b : shores) {
                const int massA = plan.provinces[static_cast<std::size_t>(counties[static_cast<std::size_t>(a)])].landMass;
                const int massB = plan.provinces[static_cast<std::size_t>(counties[static_cast<std::size_t>(b)])].landMass;
                if (massA != massB) {
                    AddLink(land, a, b, LinkCost(kSeaStep, countyPlaces[static_cast<std::size_t>(a)], countyPlaces[static_cast<std::size_t>(b)]));
                }
            }
        }
    }
    for (std::vector<Link>& links : land) {
        std::sort(links.begin(), links.end(), [](const Link& a, const Link& b) { return a.to < b.to; });
    }
    JoinParts(land, countyPlaces);

    // Areas from the counties; regions, cultures and kingdoms from whole areas; duchies
    // inside the areas.
    std::vector<int> landAreaNames;
    std::vector<std::string> reserved(kSeaAreaNames.begin(), kSeaAreaNames.end());
    reserved.insert(reserved.end(), kRiverAreaNames.begin(), kRiverAreaNames.begin() + static_cast<std::ptrdiff_t>(rivers.size()));
    reserved.emplace_back(kLakeAreaName);
    for (TQArea area = 1; area < kAreaCount; ++area) {
        if (std::find(reserved.begin(), reserved.end(), GetAreaFileName(area)) == reserved.end()) {
            landAreaNames.push_back(area);
        }
    }
    const int areaCount = std::min(static_cast<int>(landAreaNames.size()), static_cast<int>(counties.size()) / kCountiesPerDuchy);
    const std::vector<int> areaOf = SplitIntoGroups(land, countyPlaces, areaCount);
    const Graph areas = GroupGraph(land, areaOf, areaCount);
    const std::vector<Place> areaPlaces = GroupPlaces(countyPlaces, areaOf, areaCount);
    const std::vector<int> regionOf = SplitIntoGroups(areas, areaPlaces, static_cast<int>(kRegionPlaces.size()));
    const std::vector<int> regionNames = NameRegions(GroupPlaces(areaPlaces, regionOf, static_cast<int>(kRegionPlaces.size())), countyPlaces);
    const std::vector<int> cultureOf = SplitIntoGroups(areas, areaPlaces, std::min(kLastCulture, areaCount));
    const std::vector<int> kingdomOf = SplitIntoGroups(areas, areaPlaces, (areaCount + kAreasPerKingdom - 1) / kAreasPerKingdom);

    // Area names in region order, then by place.
    std::vector<std::tuple<int, int, int, int>> areaOrder;
    for (int area = 0; area < areaCount; ++area) {
        const Place& place = areaPlaces[static_cast<std::size_t>(area)];
        areaOrder.emplace_back(regionNames[static_cast<std::size_t>(regionOf[static_cast<std::size_t>(area)])], place.y, place.x, area);
    }
    std::sort(areaOrder.begin(), areaOrder.end());
    std::vector<int> areaNames(static_cast<std::size_t>(areaCount));
    for (std::size_t at = 0; at < areaOrder.size(); ++at) {
        areaNames[static_cast<std::size_t>(std::get<3>(areaOrder[at]))] = landAreaNames[at];
    }

    int duchies = 0;
    for (int area = 0; area < areaCount; ++area) {
        std::vector<int> members;
        std::vector<int> memberOf(counties.size(), -1);
        for (std::size_t county = 0; county < counties.size(); ++county) {
            if (areaOf[county] == area) {
                memberOf[county] = static_cast<int>(members.size());
                members.push_back(static_cast<int>(county));
            }
        }
        Graph inside(members.size());
        std::vector<Place> places;
        for (const int county : members) {
            places.push_back(countyPlaces[static_cast<std::size_t>(county)]);
            for (const Link& link : land[static_cast<std::size_t>(county)]) {
                const int other = memberOf[static_cast<std::size_t>(link.to)];
                if (other >= 0) {
                    AddLink(inside, memberOf[static_cast<std::size_t>(county)], other, link.cost);
                }
            }
        }
        const int count = std::max(1, (static_cast<int>(members.size()) + kCountiesPerDuchy / 2) / kCountiesPerDuchy);
        const std::vector<int> duchyOf = SplitIntoGroups(inside, places, count);
        for (std::size_t member = 0; member < members.size(); ++member) {
            groups.duchy[static_cast<std::size_t>(counties[static_cast<std::size_t>(members[member])])] = kFirstDuchy + duchies + duchyOf[member];
        }
        duchies += count;
    }
    if (kFirstDuchy + duchies > kFirstRealm) {
        throw std::runtime_error("the demo world has more duchies than the game has titles for");
    }
    for (std::size_t county = 0; county < counties.size(); ++county) {
        const std::size_t province = static_cast<std::size_t>(counties[county]);
        const std::size_t area = static_cast<std::size_t>(areaOf[county]);
        groups.area[province] = areaNames[area];
        groups.region[province] = regionNames[static_cast<std::size_t>(regionOf[area])];
        groups.culture[province] = 1 + cultureOf[area];
        groups.kingdom[province] = kFirstRealm + kingdomOf[area];
        if (GetCultureName(groups.culture[province]) == nullptr) {
            throw std::runtime_error("the demo world has more cultures than the game");
        }
    }

    // The waters.
    const int seaRegion = IndexOf(GetRegionIndexByName, "region_sea");
    const std::vector<int> seaAreaOf = SplitIntoGroups(sea, zonePlaces, static_cast<int>(kSeaAreaNames.size()));
    for (std::size_t zone = 0; zone < seaZones.size(); ++zone) {
        groups.region[static_cast<std::size_t>(seaZones[zone])] = seaRegion;
        groups.area[static_cast<std::size_t>(seaZones[zone])] = IndexOf(GetAreaIndexByName, kSeaAreaNames[static_cast<std::size_t>(seaAreaOf[zone])]);
    }
    for (const int lake : lakes) {
        groups.region[static_cast<std::size_t>(lake)] = IndexOf(GetRegionIndexByName, "region_lake");
        groups.area[static_cast<std::size_t>(lake)] = IndexOf(GetAreaIndexByName, kLakeAreaName);
    }
    if (rivers.size() > kRiverAreaNames.size()) {
        throw std::runtime_error("the demo world has more rivers than river names");
    }
    for (std::size_t river = 0; river < rivers.size(); ++river) {
        groups.region[static_cast<std::size_t>(rivers[river])] = IndexOf(GetRegionIndexByName, "region_river");
        groups.area[static_cast<std::size_t>(rivers[river])] = IndexOf(GetAreaIndexByName, kRiverAreaNames[river]);
    }

    // Ids: the counties region by region and area by area, then the waters.
    std::vector<std::tuple<int, int, int, int, int>> order;
    for (const int county : counties) {
        const PlannedProvince& province = plan.provinces[static_cast<std::size_t>(county)];
        order.emplace_back(0, groups.region[static_cast<std::size_t>(county)], groups.area[static_cast<std::size_t>(county)], province.centreY * kGridWidth + province.centreX, county);
    }
    for (const int zone : seaZones) {
        const PlannedProvince& province = plan.provinces[static_cast<std::size_t>(zone)];
        order.emplace_back(1, 0, groups.area[static_cast<std::size_t>(zone)], province.centreY * kGridWidth + province.centreX, zone);
    }
    for (const int lake : lakes) {
        const PlannedProvince& province = plan.provinces[static_cast<std::size_t>(lake)];
        order.emplace_back(2, 0, 0, province.centreY * kGridWidth + province.centreX, lake);
    }
    for (const int river : rivers) {
        order.emplace_back(3, 0, 0, 0, river);
    }
    std::sort(order.begin(), order.end());

    // The ids the game links by fixed extra pairs go to counties facing each other
    // across a strait: a county facing several for an id that pairs with several.
    std::vector<std::pair<std::int64_t, std::pair<int, int>>> straits;
    for (std::size_t zone = 0; zone < seaZones.size(); ++zone) {
        for (const int a : coasts[zone]) {
            for (const int b : coasts[zone]) {
                const int p = counties[static_cast<std::size_t>(a)];
                const int q = counties[static_cast<std::size_t>(b)];
                const std::int64_t distance = DistanceSquared(countyPlaces[static_cast<std::size_t>(a)], countyPlaces[static_cast<std::size_t>(b)]);
                if (p != q && sides.At(p, q) == 0 && crossings.At(p, q) == 0 && crossings.At(q, p) == 0 && distance <= kStraitReach * kStraitReach) {
                    straits.push_back({distance, {p, q}});
                }
            }
        }
    }
    std::sort(straits.begin(), straits.end());
    std::vector<int> planOfId(kWorldProvinceSlots, -1);
    std::vector<std::uint8_t> placed(static_cast<std::size_t>(total), 0);
    for (const FixedStar& star : FixedStars()) {
        for (const auto& [distance, pair] : straits) {
            const int hub = pair.first;
            if (placed[static_cast<std::size_t>(hub)] != 0) {
                continue;
            }
            std::vector<int> facing;
            for (const auto& candidate : straits) {
                const int other = candidate.second.second;
                if (candidate.second.first == hub && placed[static_cast<std::size_t>(other)] == 0 && facing.size() < star.partners.size()) {
                    facing.push_back(other);
                }
            }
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
    // Without a strait, any counties take the fixed ids.
    for (const ExtraNeighbour& pair : GetExtraNeighbours()) {
        const int fixed = pair.province;
        for (std::size_t at = 0; at < counties.size() && planOfId[static_cast<std::size_t>(fixed)] < 0; ++at) {
            if (placed[static_cast<std::size_t>(counties[at])] == 0) {
                planOfId[static_cast<std::size_t>(fixed)] = counties[at];
                placed[static_cast<std::size_t>(counties[at])] = 1;
            }
        }
    }
    int next = 1;
    for (const auto& entry : order) {
        const int province = std::get<4>(entry);
        if (placed[static_cast<std::size_t>(province)] != 0) {
            continue;
        }
        while (planOfId[static_cast<std::size_t>(next)] >= 0) {
            ++next;
        }
        planOfId[static_cast<std::size_t>(next)] = province;
    }
    for (int id = 1; id < kWorldProvinceSlots; ++id) {
        const int province = planOfId[static_cast<std::size_t>(id)];
        groups.id[static_cast<std::size_t>(province)] = id;
        if (plan.provinces[static_cast<std::size_t>(province)].kind == ProvinceKind::kLand && id > kLastCounty) {
            throw std::runtime_error("a county of the demo world has an id the game has no county title for");
        }
    }
    return groups;
}
