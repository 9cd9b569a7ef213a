/** @file PlaySample.h The game's short sounds: a sample of the global sound object by its number. */
#pragma once

/// Stand-in until the sound system arrives: the real call plays the sample of that
/// number at the default volume. No sound system exists yet, so nothing plays.
inline void PlaySample(int) {}

/// The sound of a peace of the local player's country.
constexpr int kPeaceSample = 22;
