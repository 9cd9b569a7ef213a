/** @file WorldGraph.h Graphs of the demo world's provinces and of their groups, and their splitting into connected groups of much the same size. */
#pragma once

#include <cstdint>
#include <vector>

struct GraphLink {
    int to;
    std::int64_t cost;
};

/// The links of each node, both ways.
using Graph = std::vector<std::vector<GraphLink>>;

/// Where a node lies, in grid cells.
struct GraphPlace {
    int x;
    int y;
};

/// Links two nodes, or makes an existing link as cheap as the new cost.
void AddLink(Graph& graph, int a, int b, std::int64_t cost);
/// The squared distance between two places, across the seam where shorter.
std::int64_t DistanceSquared(const GraphPlace& a, const GraphPlace& b);

/// Joins the parts of a graph that no link joins, each to the nearest node outside it,
/// at the step cost plus a share of the distance.
void JoinParts(Graph& graph, const std::vector<GraphPlace>& places, std::int64_t step);

/// Splits the nodes of a connected graph into `count` groups, each connected through the
/// links and none much larger than the others. Gives each node's group 0..count - 1.
std::vector<int> SplitIntoGroups(const Graph& graph, const std::vector<GraphPlace>& places, int count);

/// The graph of the groups: two groups are linked where any of their nodes are, at the
/// cheapest such link.
Graph GroupGraph(const Graph& graph, const std::vector<int>& groupOf, int groups);
/// The middle of each group's nodes.
std::vector<GraphPlace> GroupPlaces(const std::vector<GraphPlace>& places, const std::vector<int>& groupOf, int groups);
/// The cost of a link: a fixed step, so that groups count their nodes, and a share of
/// the distance, so that they keep compact.
std::int64_t LinkCost(std::int64_t step, const GraphPlace& a, const GraphPlace& b);
