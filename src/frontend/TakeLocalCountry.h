/** @file TakeLocalCountry.h The country a menu page gives the player at this machine as it leaves for a game. */
#pragma once

#include <cstdint>

/// The country becomes the player's at this machine and every other the computer's (the
/// rebels their own); in a session his slot names it, and the others are told when it
/// did not already.
void TakeLocalCountry(std::int32_t country);
