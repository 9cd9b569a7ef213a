/** @file SoundVolumes.h The volumes of the sound effects and of the music that the sound layer plays at. */
#pragma once

/// The two volumes, 0 (silent) to 100 (full).
struct SoundVolumes {
    int effects = 100;
    int music = 100;
};

/// Stand-in until the sound system arrives: the real calls set the volume of the
/// samples and of the music being played. Nothing plays yet, so the volumes are only
/// kept, so that what the player would hear can be checked.
inline SoundVolumes& GetSoundVolumes()
{
    static SoundVolumes volumes;
    return volumes;
}

inline void SetEffectsVolume(int volume)
{
    GetSoundVolumes().effects = volume;
}

inline void SetMusicVolume(int volume)
{
    GetSoundVolumes().music = volume;
}
