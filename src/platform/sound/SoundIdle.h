/** @file SoundIdle.h Playback time for the sound and music during a long load. */
#pragma once

/// Stand-in until the sound system arrives: the real call lets the sound and music play
/// on between the steps of a long load and does nothing while sound is off. No sound
/// system exists yet, so there is nothing to give time to.
inline void SoundIdle() {}
