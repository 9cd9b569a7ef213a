/** @file SoundVolumes.h The volumes of the sound effects and of the music, as the game settings page sets them: heard at once. */
#pragma once

/// The two volumes, 0 (silent) to 100 (full).
struct SoundVolumes {
    int effects = 100;
    int music = 100;
};

/// The volumes last set, so that what the player hears can be checked where no sound is.
SoundVolumes& GetSoundVolumes();

/// Every sample of the sound object at that volume.
void SetEffectsVolume(int volume);
/// The track playing at that volume (`SetMusicVolumeLevel`).
void SetMusicVolume(int volume);
