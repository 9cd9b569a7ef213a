/** @file TerrainTable.h The nine terrain types: their names in data files, their texts and their movement costs. */
#pragma once

#include <array>
#include <cstdint>

/// A province's terrain, stored as a 32-bit integer in the province. Ocean, river and
/// lake are water; the others are land.
enum TerrainType : std::int32_t {
    kTerrainForest = 0,
    kTerrainHill = 1,
    kTerrainMarsh = 2,
    kTerrainMountain = 3,
    kTerrainPlains = 4,
    kTerrainDesert = 5,
    kTerrainOcean = 6,
    kTerrainRiver = 7,
    kTerrainLake = 8,
};

constexpr int kTerrainTypeCount = 9;

/// Ocean, river and lake; any other number, the land types among them, is not water.
constexpr bool IsWaterTerrain(int type)
{
    return type == kTerrainOcean || type == kTerrainRiver || type == kTerrainLake;
}

/// The movement cost of each terrain type, 0 until LoadTerrainTable. Path finding reads
/// it on every step, so it stays a plain array indexed by the type.
extern std::array<double, kTerrainTypeCount> TerrainCost;

/// Reads "db\terrain.csv": a header record, then one record per type in type order,
/// a label that is never read and the cost. The reader takes fields, not records, so a
/// record with a third field shifts every cost after it. A missing file is fatal. Path
/// finding needs a cost above 0 for every type: a cost that is missing, no number, or 0
/// or less is fatal, naming the file and the record the cost was read from.
void LoadTerrainTable();
/// Every cost back to 0, as before start-up (shutdown, and tests, which share the one
/// table of the process).
void UnloadTerrainTable();

/// The type of a terrain name of the data files, any case: "forest", "hill" or "hills",
/// "march" (the marsh), "mountain", "plains", "desert", "ocean", "river" and "sea" (the
/// lake). Every other name, "lake" and "marsh" among them, is plains.
TerrainType GetTerrainFromName(const char* name);

/// The name the data files write for a type 0..8: the first the reader takes for it
/// ("hill" for hills, "march" for the marsh, "sea" for the lake); null outside 0..8.
const char* GetTerrainFileName(int type);

/// The display name of a type; null for a number outside 0..8.
const char* GetTerrainName(int type);
/// The display description of a type; null for a number outside 0..8.
const char* GetTerrainDescription(int type);
