/** @file PlayingSamples.h The run's sound object on a device that plays into nothing, with samples long enough to be asked about while they play. */
#pragma once

#include "platform/sound/CSimpleSound.h"
#include "support/TempDataFolder.h"
#include "support/WaveBytes.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <vector>

/// Makes the run's sound object on SDL's dummy driver (it plays in real time into
/// nothing) and loads a sample of half a second into each slot; deletes it again.
class PlayingSamples {
public:
    PlayingSamples(const TempDataFolder& folder, std::initializer_list<std::int32_t> slots)
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder.Write("sfx/long.wav", wave::Stereo16(std::vector<std::int16_t>(22050, 4000)));
        CSimpleSound* sound = CreateSound();
        for (const std::int32_t slot : slots) {
            loaded_ = sound->Load(slot, "sfx\\long.wav", 0) == 1 && sound->IsLoaded(slot) && loaded_;
        }
        loaded_ = loaded_ && sound->HasDevice();
    }
    ~PlayingSamples()
    {
        DeleteSound();
        unsetenv("SDL_AUDIODRIVER");
    }
    PlayingSamples(const PlayingSamples&) = delete;
    PlayingSamples& operator=(const PlayingSamples&) = delete;

    /// Whether every slot holds its sample and a device plays them.
    bool Loaded() const { return loaded_; }

    /// Waits, at most two seconds, until the slot's sample has played out.
    static void PlayOut(std::int32_t slot)
    {
        for (int wait = 0; wait < 200 && GetSound()->IsPlaying(slot); ++wait) {
            SDL_Delay(10);
        }
    }

private:
    bool loaded_ = true;
};
