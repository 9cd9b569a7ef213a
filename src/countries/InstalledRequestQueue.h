/** @file InstalledRequestQueue.h Where the countries reach the game's queue of open requests. */
#pragma once

#include "countries/CRequestQueue.h"

#include <cstdint>

/// The game object, which keeps the queue, stands above the countries: the global data
/// installs the queue when the game makes it and removes it (null) before it goes.
void SetInstalledRequestQueue(CRequestQueue* queue);
/// The installed queue; null while no game runs.
CRequestQueue* GetInstalledRequestQueue();

/// A country that moves to another slot renumbers the queued requests that name it;
/// without a queue there is nothing to do.
void ReplaceRequestCountryIds(std::int32_t oldSlot, std::int32_t newSlot);
