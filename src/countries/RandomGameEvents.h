/** @file RandomGameEvents.h How a country asks the game-event server for its random game event when play starts. */
#pragma once

#include <cstdint>
#include <functional>

/// The game-event server's scheduling of a random game event for a country slot;
/// the server installs it while it exists.
using RandomGameEventScheduler = std::function<void(std::int32_t country)>;

/// Installs the scheduler; null takes it away.
void SetRandomGameEventScheduler(RandomGameEventScheduler scheduler);
/// Asks the installed scheduler for the country slot; nothing without one.
void ScheduleRandomGameEvent(std::int32_t country);
