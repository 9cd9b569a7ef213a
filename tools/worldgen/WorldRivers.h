/** @file WorldRivers.h The rivers of the demo world: each runs from high ground down to the sea or a lake. */
#pragma once

#include "WorldRelief.h"

#include <cstdint>

/// Lets the land drain to the sea and the lakes, and lays up to `count` rivers along
/// the drainage from high ground to the water: long enough to cross a few provinces,
/// apart from each other and from the coasts but at their mouths. A river is its
/// middle line and the cells east, south and south-east of it, two cells wide, a
/// little wider at the mouth; its cells become river cells of the relief.
void PlanRivers(WorldRelief& relief, std::uint64_t seed, int count);
