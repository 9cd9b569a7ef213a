/** @file ProvinceImprovementTable.h The 44 province improvements: their keywords, the type table and the two improvement files. */
#pragma once

#include <cstdint>

class CProvinceImprovementType;

/// Improvements are numbered 0..43; 44 stands for none.
constexpr int kProvinceImprovementCount = 44;
constexpr int kNoProvinceImprovement = kProvinceImprovementCount;

/// The fortifications, from the least to the largest; a siege reads them.
constexpr int kHillFort = 39;
constexpr int kSmallCastle = 40;
constexpr int kMediumCastle = 41;
constexpr int kLargeCastle = 42;
constexpr int kHugeCastle = 43;

/// Improvement numbers arrive from data files, saves and other machines: callers check first.
constexpr bool IsProvinceImprovementIndex(int index)
{
    return index >= 0 && index < kProvinceImprovementCount;
}

/// The improvement a keyword names, 0..43; kNoProvinceImprovement for every other token.
int GetImprovementIndexFromToken(std::uint32_t token);
/// The keyword of improvement 0..43; the keyword yes for any other number.
std::uint32_t GetImprovementToken(int index);
/// The thieves' guild, the smugglers' ring and the highway robbers (36, 37 and 38),
/// which no country builds for itself.
bool IsCriminalImprovement(int index);

/// The type of improvement 0..43, which lives for the whole run; null for any other number.
CProvinceImprovementType* GetProvinceImprovementType(int index);

/// Gives every type its defaults and its own under-construction icon, then reads
/// "db\provinceimprovements.txt" and "gfx\provinceimprovements.txt" into them, in that
/// order (start-up calls it once, with the other global data files and before the
/// province effects). A key that is no improvement or no key of an improvement's block
/// is fatal; so is a type that requires itself, directly or through others.
void LoadProvinceImprovements();
/// Gives every type its defaults again and frees its icons (shutdown).
void UnloadProvinceImprovements();
