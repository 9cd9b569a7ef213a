/** @file WorldProvinces.h The provinces of the demo world on the grid: counties and sea zones grown from seeds, lakes and rivers whole. */
#pragma once

#include "WorldRelief.h"

#include <cstdint>
#include <vector>

struct PlannedProvince {
    ProvinceKind kind = ProvinceKind::kNone;
    int core = -1;      ///< the cell farthest inside it; for a river, the middle of its course
    int cells = 0;
    int landMass = -1;  ///< land and river provinces: the land mass they lie on
    int centreX = 0;    ///< the mean of its cells, in cells
    int centreY = 0;
};

struct ProvincePlan {
    std::vector<std::int16_t> provinceOf;      ///< the province of each cell, -1 for none
    std::vector<PlannedProvince> provinces;    ///< rivers first, then lakes, then counties and sea zones
    int landMasses = 0;
};

/// Makes `count` provinces: every river and every lake is one, the rest are shared
/// between the land and the ocean by the density each wants, and grown from seeds
/// over the cells: counties smaller in the middle of the land than at its edges, sea
/// zones larger than counties and largest in the open ocean. Borders follow ridges
/// and rivers, and every province is one side-connected piece of the grid. Slivers of
/// land too small for a county go to the water beside them.
ProvincePlan PlanProvinces(WorldRelief& relief, std::uint64_t seed, int count);
