/** @file CultureTable.h The 50 fixed cultures: their names in the data files, texts, groups, religions and export words. */
#pragma once

#include <cstdint>

/// Cultures are indexes 0..49; index 0 is "none", the culture of nobody in particular.
constexpr int kCultureCount = 50;

/// Culture numbers come from files, saves and other machines.
constexpr bool IsCultureIndex(int index)
{
    return index >= 0 && index < kCultureCount;
}

/// The index of the first culture whose name equals the text without regard to case;
/// 0 ("none") when none does, a null text included.
int GetCultureIndex(const char* name);

// The look-ups below take a culture outside 0..49 for culture 0.
/// The name the data files, scenarios and saves write for a culture.
const char* GetCultureKeyword(int index);
/// The culture's name as the player reads it: the text of its text key.
const char* GetCultureName(int index);
/// The culture whose group the culture belongs to (culture 0 for culture 0).
int GetCultureGroup(int index);
/// The religion the culture implies.
std::int32_t GetCultureReligion(int index);

/// The word of the culture's group in an exported game; "none" outside 0..49.
const char* GetCultureExportGroupWord(int index);
/// The culture an exported game gives in its place; a culture above 49 stays as it is.
int GetCultureExportCulture(int index);
