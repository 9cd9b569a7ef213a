/** @file GameSounds.cpp The game's sound. */
#include "app/GameSounds.h"

#include "app/StartUpSettings.h"
#include "core/CConfig.h"
#include "core/GameState.h"
#include "events/CTQTimer.h"
#include "platform/sound/CMusicPlayList.h"
#include "platform/sound/CSimpleSound.h"
#include "platform/sound/GameSampleFiles.h"

#include <cstdint>

// Sets up a run's sound effects and its music, each taking its volume from the configuration if
// there is one. The sample volume is applied once, after loading, while the music gets a query
// that reads its values at each call.
void LoadGameSounds()
{
    CSimpleSound* sound = CreateSound();
    // Slots count from 1 in table order, so moving a path renumbers its neighbours.
    std::int32_t id = 1;
    for (const char* path : kGameSampleFiles) {
        sound->Load(id++, path, 0);
    }
    if (const CConfig* config = GetConfig()) {
        sound->SetVolume(static_cast<std::uint32_t>(config->GetBlock().GetSoundVolume()));
    }
}

void StartGameMusic()
{
    SetMusicQuery([] {
        MusicContext context;
        if (IsGameRunning() && GetTimer() != nullptr) {
            context.year = GetCurrentDate().year;
        }
        if (const CConfig* config = GetConfig()) {
            context.volume = static_cast<std::uint32_t>(config->GetBlock().GetMusicVolume());
        }
        return context;
    });
    CreateMusicPlayList(GetStartUpSettings().musicFolder);
}
