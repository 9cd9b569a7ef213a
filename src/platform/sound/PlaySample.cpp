/** @file PlaySample.cpp The game's short sounds. */
#include "platform/sound/PlaySample.h"

#include "platform/sound/CSimpleSound.h"

// Each request is noted in one shared record before the sound object is looked up, so the count
// covers repeats and requests that nothing could sound.
PlayedSamples& GetPlayedSamples()
{
    static PlayedSamples played;
    return played;
}

void PlaySample(int sample)
{
    PlayedSamples& played = GetPlayedSamples();
    played.last = sample;
    ++played.count;
    if (CSimpleSound* sound = GetSound()) {
        sound->PlaySound(sample);
    }
}

bool IsSamplePlaying(int sample)
{
    CSimpleSound* sound = GetSound();
    return sound != nullptr && sound->IsPlaying(sample);
}
