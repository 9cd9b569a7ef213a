/** @file CharacterValueCounts.h How many traits and religions a character's numbers may name. */
#pragma once

/// Traits are numbered 0..71.
constexpr int kTraitCount = 72;
/// Religions are numbered 0..5: the five faiths and any other.
constexpr int kReligionIndexCount = 6;

// Trait and religion numbers come from data files, saves and other machines: callers
// check them first.
constexpr bool IsTraitIndex(int index)
{
    return index >= 0 && index < kTraitCount;
}
constexpr bool IsReligionIndex(int index)
{
    return index >= 0 && index < kReligionIndexCount;
}
