/** @file ProvinceEffectTable.h The 15 province effects: their keywords, their text keys, the type table and the effect file. */
#pragma once

#include <cstdint>

class CProvinceEffectType;

/// Effects are numbered 0..14; 15 stands for none.
constexpr int kProvinceEffectCount = 15;
constexpr int kNoProvinceEffect = kProvinceEffectCount;

/// Effect numbers arrive from data files, saves and other machines: callers check first.
constexpr bool IsProvinceEffectIndex(int index)
{
    return index >= 0 && index < kProvinceEffectCount;
}

/// The effect a keyword names, 0..14; kNoProvinceEffect for every other token.
int GetEffectIndexFromToken(std::uint32_t token);
/// The keyword of effect 0..14; 0 for any other number.
std::uint32_t GetEffectToken(int index);
/// The text keys of an effect's name ("PE_...") and explanation ("PEX_..."); null
/// outside 0..14.
const char* GetEffectNameKey(int index);
const char* GetEffectExplanationKey(int index);

/// The type of effect 0..14, which lives for the whole run; null for any other number.
CProvinceEffectType* GetProvinceEffectType(int index);

/// Makes every type neutral again and reads "db\ProvinceEffects.txt" into them
/// (start-up calls it once, with the other global data files). A key that is no
/// effect, or no "effects" inside an effect's block, is fatal.
void LoadProvinceEffects();
/// Makes every type neutral again, as before start-up (shutdown, and tests, which share
/// the one table of the process).
void UnloadProvinceEffects();
