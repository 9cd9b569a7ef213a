/** @file SoundVolumes.cpp The volumes of the sound effects and of the music. */
#include "platform/sound/SoundVolumes.h"

#include "platform/sound/CMusicPlayList.h"
#include "platform/sound/CSimpleSound.h"

#include <algorithm>
#include <cstdint>

namespace {

// Each setter stores the volume as given, then passes on a copy with negatives raised to 0: -5 is
// remembered as -5 but sent as 0, where a bare cast to unsigned would give a huge value, meaning
// full volume.
std::uint32_t Volume(int volume)
{
    return static_cast<std::uint32_t>(std::max(volume, 0));
}

} // namespace

SoundVolumes& GetSoundVolumes()
{
    static SoundVolumes volumes;
    return volumes;
}

void SetEffectsVolume(int volume)
{
    GetSoundVolumes().effects = volume;
    if (CSimpleSound* sound = GetSound()) {
        sound->SetVolume(Volume(volume));
    }
}

void SetMusicVolume(int volume)
{
    GetSoundVolumes().music = volume;
    SetMusicVolumeLevel(Volume(volume));
}
