/** @file TroopTypes.h The seven troop types of every army: numbers, keywords and display texts. */
#pragma once

#include <cstdint>

/// Every per-type table of the game is indexed by these numbers, and every loop over
/// troop types runs in this order.
enum TroopType : int {
    HEAVY_CAV = 0,
    LIGHT_CAV = 1,
    ARCHERS_CAV = 2,
    PIKEMEN = 3,
    HEAVY_INF = 4,
    ARCHERS = 5,
    MILITIA = 6,
};

constexpr int kTroopTypeCount = 7;

/// Troop types arrive from data files, saves and other machines: callers check first.
constexpr bool IsTroopType(int type)
{
    return type >= 0 && type < kTroopTypeCount;
}

/// The order in which the data files and saves name the troop types; it differs from
/// the number order for pikemen, heavy infantry and archers.
constexpr TroopType kTroopTypesInKeywordOrder[kTroopTypeCount] = {
    HEAVY_CAV, LIGHT_CAV, ARCHERS_CAV, ARCHERS, HEAVY_INF, PIKEMEN, MILITIA,
};

/// The keyword of a troop type ("heavy_cav" ...); 0 outside 0..6.
std::uint32_t GetTroopTypeKeyword(int type);
/// The troop type a keyword names; -1 for any other keyword.
int GetTroopTypeOfKeyword(std::uint32_t keyword);

/// The display name of a troop type ("TTYPE_HEAVCAV" ...); "" outside 0..6.
const char* GetTroopTypeName(int type);
/// The description of a troop type ("TTYPE_HEAVCAV_DESC" ...); "" outside 0..6.
const char* GetTroopTypeDescription(int type);
