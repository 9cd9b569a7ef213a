/** @file CombatData.h The base values of the troop types read from db\combat.txt: upkeep, morale, shock, defence, attack and company size. */
#pragma once

#include "military/CMilitaryComposition.h"

/// Reads the six per-type tables from "db\combat.txt" into zeroed tables, once at
/// start-up. A missing file, an unknown table key or a word that stands where a
/// statement belongs is fatal.
void LoadCombatData();
/// Reads the six tables from a data file over what they hold: a table named twice
/// keeps the types its first block named and the second did not.
void ReadCombatData(const char* path);
/// Every table back to zero, as before the file was read.
void ResetCombatData();

// Per troop type 0..6 (callers guarantee the range); every value is truncated toward
// zero to a whole number, as the tables are read whole.
/// How many soldiers of the type make one company.
int GetCompanySize(int type);
/// The attack of the type without a weapon advance.
float GetBaseAttack(int type);
/// The defence of the type without an armour advance.
float GetBaseDefence(int type);
/// The upkeep weight of one soldier of the type.
float GetUpkeepWeight(int type);
float GetBaseShock(int type);
/// The morale points one soldier of the type adds to his division.
float GetBaseMorale(int type);

/// The name of the weapon the type carries without advances ("HEAVY_CAV_BASE_WEAPON_NAME"
/// ...); "" outside 0..6.
const char* GetBaseWeaponName(int type);
/// The name of the armour the type wears without advances; "" outside 0..6.
const char* GetBaseArmorName(int type);
