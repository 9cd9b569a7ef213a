/** @file PortraitGenes.h How a character's portrait genes are read, and how a child's come from two parents' genes. */
#pragma once

#include <cstddef>
#include <cstdint>

/// Seven pairs of digits, one for each face part.
constexpr std::size_t kPortraitPairs = 7;
/// The digits of the genes, without the terminator.
constexpr std::size_t kPortraitDigits = 2 * kPortraitPairs;

/// The number 0..99 of one pair of the genes. Genes shorter than 14 characters are
/// completed from the default face "01020304050607" at the same places, and whatever
/// follows the 14th character is never read; a character that is not a digit counts as 0
/// for its place. Pairs from 7 on read as 0.
int PortraitGenePair(const char* genes, std::size_t pair);

/// Writes the child's 14 portrait digits and a terminator from the two parents' genes
/// (14 digits each) and the seed. Each pair comes whole from the second parent (48 in 100),
/// from the first (48 in 100) or is two new digits (4 in 100), drawn from the game's
/// generator after reseeding it with the seed, so that what is drawn afterwards follows
/// from the seed on every machine.
void InheritPortrait(char* child, const char* first, const char* second, std::uint32_t seed);
