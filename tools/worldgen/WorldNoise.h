/** @file WorldNoise.h Smooth value noise over the wrapping world, for coastlines and warped borders. */
#pragma once

#include <cstdint>

/// Smooth noise in [0, 1) at map point (x, y): random values on a lattice of the given
/// spacing, blended with a smooth step. The lattice has the given number of columns
/// around the world, so the noise wraps east to west when columns x spacing is the
/// map width.
double LatticeNoise(std::uint64_t seed, double x, double y, int columns, double spacing);
