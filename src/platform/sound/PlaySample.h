/** @file PlaySample.h The game's short sounds: a sample of the run's sound object by its number. */
#pragma once

/// What the game has asked to play: the last sample and how many in all, so that what
/// it sounds can be checked where no sound is heard.
struct PlayedSamples {
    int last = -1;
    int count = 0;
};
PlayedSamples& GetPlayedSamples();

/// Plays the sample of that number at the sound object's volume; without a sound object
/// (the runner, most tests) nothing is heard, but the request is noted all the same.
void PlaySample(int sample);

/// Whether the sample of that number still plays; without a sound object none does.
bool IsSamplePlaying(int sample);

/// The sound of a peace of the local player's country.
constexpr int kPeaceSample = 22;
