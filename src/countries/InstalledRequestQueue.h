/** @file InstalledRequestQueue.h Where the countries reach the game's queue of open requests. */
#pragma once

#include <cstdint>

/// Stand-in until the request queue arrives: a country that moves to another slot
/// renumbers the queued requests that name it. Without a queue there is nothing to do.
void ReplaceRequestCountryIds(std::int32_t oldSlot, std::int32_t newSlot);
