/** @file CombatData.cpp The six tables of db\combat.txt and the names of the equipment the troop types start with. */
#include "military/CombatData.h"

#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "military/TroopTypes.h"

#include <array>
#include <cstdint>

namespace {

enum CombatTable : int { kUpkeep, kMorale, kShock, kDefence, kAttack, kSize, kCombatTableCount };

/// The key of each table in the file, by table.
constexpr std::array<std::uint32_t, kCombatTableCount> kTableKeys = {kw_upkeep, kw_morale, kw_shock,
                                                                     kw_defence, kw_attack, kw_size};

/// The six tables, by table. The daily walks read them thousands of times a day: a
/// plain table costs them no guard of a first use.
std::array<CMilitaryComposition, kCombatTableCount> tables;

/// The table a key names; kCombatTableCount for any other key.
int TableOfKey(std::uint32_t key)
{
    int table = 0;
    while (table < kCombatTableCount && kTableKeys[static_cast<std::size_t>(table)] != key) {
        ++table;
    }
    return table;
}

float Value(CombatTable table, int type)
{
    return static_cast<float>(tables[table].GetCount(type));
}

struct EquipmentNames {
    const char* weapon;
    const char* armor;
};

/// By troop type number.
constexpr EquipmentNames kBaseEquipment[kTroopTypeCount] = {
    {"HEAVY_CAV_BASE_WEAPON_NAME", "HEAVY_CAV_BASE_ARMOR_NAME"},
    {"LIGHT_CAV_BASE_WEAPON_NAME", "LIGHT_CAV_BASE_ARMOR_NAME"},
    {"ARCHERS_CAV_BASE_WEAPON_NAME", "ARCHERS_CAV_BASE_ARMOR_NAME"},
    {"PIKEMEN_BASE_WEAPON_NAME", "PIKEMEN_BASE_ARMOR_NAME"},
    {"HEAVY_INF_BASE_WEAPON_NAME", "HEAVY_INF_BASE_ARMOR_NAME"},
    {"ARCHERS_BASE_WEAPON_NAME", "ARCHERS_BASE_ARMOR_NAME"},
    {"MILITIA_BASE_WEAPON_NAME", "MILITIA_BASE_ARMOR_NAME"},
};

} // namespace

void LoadCombatData()
{
    ResetCombatData();
    ReadCombatData("db\\combat.txt");
}

void ReadCombatData(const char* path)
{
    CScriptReader reader;
    reader.Open(path, "r");
    while (ReadTopLevelStatement(reader, "combatstats file")) {
        const int table = TableOfKey(reader.GetLhs().id);
        if (table == kCombatTableCount) {
            reader.ScriptError("unknown lhs in combatstats file");
        }
        RequireBlock(reader);
        tables[static_cast<std::size_t>(table)].Read(reader);
    }
    reader.Close();
}

void ResetCombatData()
{
    tables.fill(CMilitaryComposition());
}

int GetCompanySize(int type)
{
    return tables[kSize].GetCount(type);
}

float GetBaseAttack(int type)
{
    return Value(kAttack, type);
}

float GetBaseDefence(int type)
{
    return Value(kDefence, type);
}

float GetUpkeepWeight(int type)
{
    return Value(kUpkeep, type);
}

float GetBaseShock(int type)
{
    return Value(kShock, type);
}

float GetBaseMorale(int type)
{
    return Value(kMorale, type);
}

const char* GetBaseWeaponName(int type)
{
    return IsTroopType(type) ? LookupText(kBaseEquipment[type].weapon) : "";
}

const char* GetBaseArmorName(int type)
{
    return IsTroopType(type) ? LookupText(kBaseEquipment[type].armor) : "";
}
