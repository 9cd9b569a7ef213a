/** @file LivingCounts.h Where the characters find how many live and how many of them are women. */
#pragma once

#include <cstdint>

/// The living characters that are not reserved, and the women among them, as the
/// global data counted them in its daily pass.
struct LivingCounts {
    std::uint32_t living = 0;
    std::uint32_t women = 0;
};

/// The global data, which counts the living every day, stands above the characters: it
/// installs its count when it is made and removes it (null) when it goes.
using LivingCountsQuery = LivingCounts (*)();
void SetLivingCountsQuery(LivingCountsQuery query);
/// The installed count; none living while no global data exists.
LivingCounts GetLivingCounts();

/// A woman made in play counts among the living at once, before the next daily count,
/// so that the next draw of a sex sees her. The global data installs the counter with
/// its count and removes it (null) when it goes; without one nobody is counted.
using LivingWomanCounter = void (*)();
void SetLivingWomanCounter(LivingWomanCounter counter);
void CountNewLivingWoman();
