/** @file PortraitGenes.h How a child's portrait genes come from two parents' genes. */
#pragma once

#include <cstdint>

/// Writes the child's 14 portrait digits and a terminator from the two parents' genes
/// (14 digits each) and the seed, and reseeds the game's generator with the seed, so
/// that what is drawn afterwards follows from it on every machine.
///
/// Stand-in until the portraits arrive: the face parts (pairs of digits) come in turn
/// from the first and the second parent, without a draw.
void InheritPortrait(char* child, const char* first, const char* second, std::uint32_t seed);
