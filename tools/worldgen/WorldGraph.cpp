/** @file WorldGraph.cpp Graphs of the demo world's provinces and of their groups, and their splitting into connected groups of much the same size. */
#include "WorldGraph.h"

#include "WorldGrid.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace {

/// The cheapest way from the seeds to every node; each node's owner is the seed it
/// comes from, -1 where none reaches.
void Reach(const Graph& graph, const std::vector<int>& seeds, std::vector<std::int64_t>& cost, std::vector<int>& owner)
{
    // INT64_MAX stands for not reached, so the first way found to a node is cheaper than what is
    // stored.
    cost.assign(graph.size(), INT64_MAX);
    owner.assign(graph.size(), -1);
    using Entry = std::pair<std::int64_t, int>;
    // The greater comparison puts the cheapest entry on top, and the lower node number among equal
    // costs, which keeps the result repeatable.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    for (std::size_t seed = 0; seed < seeds.size(); ++seed) {
        cost[static_cast<std::size_t>(seeds[seed])] = 0;
        // The owner is the position in the seed list, not the node number of the seed.
        owner[static_cast<std::size_t>(seeds[seed])] = static_cast<int>(seed);
        open.emplace(0, seeds[seed]);
    }
    while (!open.empty()) {
        const auto [spent, node] = open.top();
        open.pop();
        // A node is queued again each time its cost drops, and the older entries stay behind. If
        // it was queued at 9 and then at 5, the entry of 5 is expanded and the one of 9 is skipped
        // here.
        if (spent != cost[static_cast<std::size_t>(node)]) {
            continue;
        }
        for (const GraphLink& link : graph[static_cast<std::size_t>(node)]) {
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
    // Gives the node to the group and queues its free neighbours at their cost along the grown
    // path. A node may wait in several frontiers, or several times in one; the first take decides.
    // Seeds must be different nodes, since a second take would overwrite the owner but leave the
    // first group's count.
    const auto take = [&](std::size_t group, int node, std::int64_t spent) {
        owner[static_cast<std::size_t>(node)] = static_cast<int>(group);
        ++members[group];
        for (const GraphLink& link : graph[static_cast<std::size_t>(node)]) {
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
            // Drops nodes that were taken after they were queued, so that a frontier that is not
            // empty has a free node on top.
            while (!frontier.empty() && owner[static_cast<std::size_t>(frontier.top().second)] >= 0) {
                frontier.pop();
            }
            // Among groups of equal size the lowest index grows first, because the comparison is
            // strict.
            if (!frontier.empty() && (smallest == seeds.size() || members[group] < members[smallest])) {
                smallest = group;
            }
        }
        if (smallest == seeds.size()) {
            return owner;
        }
        // The entry is copied out before the pop, which destroys the one in the queue.
        const auto [spent, node] = frontiers[smallest].top();
        frontiers[smallest].pop();
        take(smallest, node, spent);
    }
}

} // namespace

// Keeps at most one link between two nodes, stored at both ends with the same cost. Adding 0-1 at
// 50 and then at 30 leaves 30 on both sides, and a later 40 changes nothing. The two nodes must
// differ.
void AddLink(Graph& graph, int a, int b, std::int64_t cost)
{
    for (GraphLink& link : graph[static_cast<std::size_t>(a)]) {
        if (link.to == b) {
            link.cost = std::min(link.cost, cost);
            for (GraphLink& back : graph[static_cast<std::size_t>(b)]) {
                back.cost = back.to == a ? link.cost : back.cost;
            }
            return;
        }
    }
    graph[static_cast<std::size_t>(a)].push_back({b, cost});
    graph[static_cast<std::size_t>(b)].push_back({a, cost});
}

std::int64_t DistanceSquared(const GraphPlace& a, const GraphPlace& b)
{
    const std::int64_t dx = GridDeltaX(a.x, b.x);
    const std::int64_t dy = b.y - a.y;
    return dx * dx + dy * dy;
}

// The distance enters squared, so a way of several short links can beat one long link. With a step
// of 10, places 16 apart cost 10 + 256 / 64 = 14 and places 32 apart cost 26; below 8 apart the
// division gives 0 and only the step counts.
std::int64_t LinkCost(std::int64_t step, const GraphPlace& a, const GraphPlace& b)
{
    return step + DistanceSquared(a, b) / 64;
}

// Each pass links one more cut-off part to the part of node 0, so the loop ends after as many
// passes as there were cut-off parts. The graph needs at least one node.
void JoinParts(Graph& graph, const std::vector<GraphPlace>& places, std::int64_t step)
{
    for (;;) {
        std::vector<std::int64_t> cost;
        std::vector<int> owner;
        // With node 0 as the only seed, owner is just a mark: 0 for reached, -1 for cut off.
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
        AddLink(graph, from, to, LinkCost(step, places[static_cast<std::size_t>(from)], places[static_cast<std::size_t>(to)]));
    }
}

// Seeds as far apart as they can be, moved twice to the middle of what they gather.
std::vector<int> SplitIntoGroups(const Graph& graph, const std::vector<GraphPlace>& places, int count)
{
    const int size = static_cast<int>(graph.size());
    // At most one group per node: while a node is left that is not a seed, and links cost more
    // than 0, the farthest node is a new one. The graph must not be empty, as the upper bound
    // would then fall below the lower.
    count = std::clamp(count, 1, size);
    std::vector<std::int64_t> cost;
    std::vector<int> owner;
    std::vector<int> seeds = {0};
    Reach(graph, seeds, cost, owner);
    // Node 0 only serves to find a node at the far end of the graph, which replaces it as the
    // first seed.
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
            // Each node must have an owner by now, as in a graph that JoinParts has connected; an
            // owner of -1 would index outside the sums.
            const std::size_t group = static_cast<std::size_t>(owner[static_cast<std::size_t>(node)]);
            const GraphPlace& seed = places[static_cast<std::size_t>(seeds[group])];
            // Averages offsets from the seed instead of raw columns, because a group lying across
            // the map's side edge would otherwise get a middle on the far side of the map.
            sumX[group] += GridDeltaX(seed.x, places[static_cast<std::size_t>(node)].x);
            sumY[group] += places[static_cast<std::size_t>(node)].y - seed.y;
            ++members[group];
        }
        std::vector<std::int64_t> nearest(seeds.size(), INT64_MAX);
        std::vector<GraphPlace> middles;
        for (std::size_t group = 0; group < seeds.size(); ++group) {
            const GraphPlace& seed = places[static_cast<std::size_t>(seeds[group])];
            middles.push_back({WrapGridColumn(seed.x + static_cast<int>(sumX[group] / members[group])),
                               seed.y + static_cast<int>(sumY[group] / members[group])});
        }
        for (int node = 0; node < size; ++node) {
            const std::size_t group = static_cast<std::size_t>(owner[static_cast<std::size_t>(node)]);
            const std::int64_t distance = DistanceSquared(middles[group], places[static_cast<std::size_t>(node)]);
            // The middle need not fall on a node, so the group's own node closest to it becomes
            // the seed. Seeds therefore stay inside their groups and stay different from each
            // other.
            if (distance < nearest[group]) {
                nearest[group] = distance;
                seeds[group] = node;
            }
        }
    }
    // The last round moved the seeds after growing, so its owners no longer fit them and the
    // groups are grown once more.
    return GrowEvenly(graph, seeds);
}

Graph GroupGraph(const Graph& graph, const std::vector<int>& groupOf, int groups)
{
    Graph result(static_cast<std::size_t>(groups));
    for (std::size_t node = 0; node < graph.size(); ++node) {
        for (const GraphLink& link : graph[node]) {
            const int a = groupOf[node];
            const int b = groupOf[static_cast<std::size_t>(link.to)];
            if (a != b) {
                // Many links between two groups melt into one with the lowest cost: 40 and 25
                // become 25. Links inside a group are left out, as AddLink needs two different
                // nodes.
                AddLink(result, a, b, link.cost);
            }
        }
    }
    return result;
}

std::vector<GraphPlace> GroupPlaces(const std::vector<GraphPlace>& places, const std::vector<int>& groupOf, int groups)
{
    std::vector<std::int64_t> sumX(static_cast<std::size_t>(groups), 0);
    std::vector<std::int64_t> sumY(static_cast<std::size_t>(groups), 0);
    std::vector<std::int64_t> members(static_cast<std::size_t>(groups), 0);
    // A column of -1 marks a group whose first node has not been met, so real columns must not be
    // negative.
    std::vector<GraphPlace> first(static_cast<std::size_t>(groups), {-1, -1});
    for (std::size_t node = 0; node < places.size(); ++node) {
        const std::size_t group = static_cast<std::size_t>(groupOf[node]);
        if (first[group].x < 0) {
            first[group] = places[node];
        }
        sumX[group] += GridDeltaX(first[group].x, places[node].x);
        sumY[group] += places[node].y;
        ++members[group];
    }
    std::vector<GraphPlace> result;
    for (std::size_t group = 0; group < first.size(); ++group) {
        // Offsets of 0, 2 and 7 from a first node in column 10 average to 3 and give column 13,
        // wrapped back onto the grid if needed. Each group needs at least one node, or this
        // divides by zero.
        result.push_back({WrapGridColumn(first[group].x + static_cast<int>(sumX[group] / members[group])),
                          static_cast<int>(sumY[group] / members[group])});
    }
    return result;
}

