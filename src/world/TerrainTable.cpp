/** @file TerrainTable.cpp The terrain names, their texts and the reader of the movement costs. */
#include "world/TerrainTable.h"

#include "data/CExcelParse.h"
#include "data/CFile.h"
#include "data/CNewText.h"
#include "data/FatalError.h"
#include "platform/win32/WinStrings.h"

std::array<double, kTerrainTypeCount> TerrainCost = {};

namespace {

constexpr const char* kTerrainFile = "db\\terrain.csv";

/// The text keys of each type's name and description, in type order.
constexpr const char* kNameKeys[kTerrainTypeCount] = {
    "FOREST_NAME", "HILL_NAME", "MARSH_NAME", "MOUNTAIN_NAME", "PLAINS_NAME",
    "DESERT_NAME", "OCEAN_NAME", "RIVER_NAME", "LAKE_NAME",
};
constexpr const char* kDescriptionKeys[kTerrainTypeCount] = {
    "FOREST_DESC", "HILL_DESC", "MARSH_DESC", "MOUNTAIN_DESC", "PLAINS_DESC",
    "DESERT_DESC", "OCEAN_DESC", "RIVER_DESC", "LAKE_DESC",
};

/// The names the data files use, in the order they are tried.
struct STerrainName {
    const char* name;
    TerrainType type;
};
constexpr STerrainName kTerrainNames[] = {
    {"mountain", kTerrainMountain}, {"hill", kTerrainHill}, {"hills", kTerrainHill},
    {"forest", kTerrainForest}, {"plains", kTerrainPlains}, {"march", kTerrainMarsh},
    {"ocean", kTerrainOcean}, {"desert", kTerrainDesert}, {"sea", kTerrainLake},
    {"river", kTerrainRiver},
};

bool IsTerrainType(int type)
{
    return type >= 0 && type < kTerrainTypeCount;
}

} // namespace

void LoadTerrainTable()
{
    if (!CFile::Exists(kTerrainFile)) {
        FatalError("Couldn't open file:%s\n", kTerrainFile);
    }
    std::array<double, kTerrainTypeCount> costs = {};
    CExcelParse table(kTerrainFile);
    table.SkipLines(1);
    for (int type = 0; type < kTerrainTypeCount; ++type) {
        table.SkipFields(1);
        // The record the cost is read from: a third field shifts the fields, not this.
        const int record = table.GetRecordEnds() + 1;
        // The text of the field, so that the last one counts without a line end behind it.
        char field[CExcelParse::kFieldBuffer];
        table.ReadString(field, sizeof(field));
        float cost = 0.0F;
        CExcelParse::FieldToFloat(field, cost);
        costs[type] = cost;
        // Path finding adds these costs up and keeps the cheapest sum: a cost of 0 or
        // less would make a step free or a detour a gain.
        if (!(costs[type] > 0.0)) {
            FatalError("%s : record %d (terrain type %d) has no movement cost above 0", kTerrainFile, record, type);
        }
    }
    TerrainCost = costs;
}

void UnloadTerrainTable()
{
    TerrainCost = {};
}

TerrainType GetTerrainFromName(const char* name)
{
    if (name != nullptr) {
        for (const STerrainName& entry : kTerrainNames) {
            if (Windows::stricmp(name, entry.name) == 0) {
                return entry.type;
            }
        }
    }
    return kTerrainPlains;
}

const char* GetTerrainFileName(int type)
{
    for (const STerrainName& entry : kTerrainNames) {
        if (entry.type == type) {
            return entry.name;
        }
    }
    return nullptr;
}

const char* GetTerrainName(int type)
{
    return IsTerrainType(type) ? LookupText(kNameKeys[type]) : nullptr;
}

const char* GetTerrainDescription(int type)
{
    return IsTerrainType(type) ? LookupText(kDescriptionKeys[type]) : nullptr;
}
