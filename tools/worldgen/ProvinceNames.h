/** @file ProvinceNames.h Invented place names for the demo world, made of seeded syllables. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Makes count different names from the seed: two or three syllables, capitalised.
/// The same seed gives the same names in the same order.
std::vector<std::string> MakePlaceNames(std::uint64_t seed, int count);
