/** @file CultureTable.h The 50 fixed cultures, found by the names the data files use. */
#pragma once

/// Cultures are indexes 0..49; index 0 is "none", the culture of nobody in particular.
constexpr int kCultureCount = 50;

/// The index of the first culture whose name equals the text without regard to case;
/// 0 ("none") when none does, a null text included.
int GetCultureIndex(const char* name);

/// The name the data files write for a culture 0..49; null for any other index.
const char* GetCultureName(int index);
/// The name a save writes for a culture: as GetCultureName, "none" for any other index.
const char* GetCultureKeyword(int index);
