/** @file WorldTables.h The names the province list writes: regions, areas, terrains and cultures. */
#pragma once

#include <array>

/// The 17 region names the province list reader knows; index 0 is no region.
extern const std::array<const char*, 17> kRegionNames;
/// The 122 area names the province list reader knows; index 0 is no area.
extern const std::array<const char*, 122> kAreaNames;
/// The text key of each area, by the same index. Three are spelled otherwise than the
/// area name: one ends in a blank, one has a blank inside, one writes "NORVEGIAN".
extern const std::array<const char*, 122> kAreaTextKeys;
/// The 50 culture names by culture index; index 0 is "none".
extern const std::array<const char*, 50> kCultureNames;
/// The terrain name the province list writes for each terrain type 0..8: marsh is
/// "march" and the lake is "sea" in the data files.
extern const std::array<const char*, 9> kTerrainFileNames;

/// Regions the world's own kinds of water belong to.
constexpr int kRegionLake = 11;
constexpr int kRegionRiver = 12;
constexpr int kRegionSea = 13;
/// The area of every lake.
constexpr int kAreaLakes = 64;
