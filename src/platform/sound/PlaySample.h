/** @file PlaySample.h The game's short sounds: a sample of the global sound object by its number. */
#pragma once

/// What the stand-in below has been asked to play: the last sample and how many in all.
struct PlayedSamples {
    int last = -1;
    int count = 0;
};
inline PlayedSamples& GetPlayedSamples()
{
    static PlayedSamples played;
    return played;
}

/// Stand-in until the sound system arrives: the real call plays the sample of that
/// number at the default volume. No sound system exists yet, so nothing plays; the
/// request is noted, so that what the game would sound can be checked.
inline void PlaySample(int sample)
{
    PlayedSamples& played = GetPlayedSamples();
    played.last = sample;
    ++played.count;
}

/// The sound of a peace of the local player's country.
constexpr int kPeaceSample = 22;
