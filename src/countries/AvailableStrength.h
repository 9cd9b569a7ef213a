/** @file AvailableStrength.h Where a country reads the strength it has free for a new war. */
#pragma once

#include <cstdint>

/// The free strength of the country in the slot, as the global data measured it today.
using AvailableStrengthQuery = float (*)(std::int32_t slot);

/// The global data, which measures every country's free strength each day, stands
/// above the countries: it installs its answer when it is made and removes it (null)
/// when it goes.
void SetAvailableStrengthQuery(AvailableStrengthQuery query);
/// The installed answer for the slot; 0 while no global data exists.
float QueryAvailableStrength(std::int32_t slot);
