/** @file CharacterValueCounts.h How many traits, religions and court positions a character's numbers may name. */
#pragma once

/// Traits are numbered 0..71.
constexpr int kTraitCount = 72;
/// Religions are numbered 0..5: the five faiths and any other.
constexpr int kReligionIndexCount = 6;
/// Court positions are numbered 0..6: not at court, courtier, then the five offices.
constexpr int kCourtPositionCount = 7;

// Trait, religion and court position numbers come from data files, saves and other machines: callers
// check them first.
constexpr bool IsTraitIndex(int index)
{
    return index >= 0 && index < kTraitCount;
}
constexpr bool IsReligionIndex(int index)
{
    return index >= 0 && index < kReligionIndexCount;
}
constexpr bool IsCourtPosition(int position)
{
    return position >= 0 && position < kCourtPositionCount;
}
