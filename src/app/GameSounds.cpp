/** @file GameSounds.cpp The game's sound. */
#include "app/GameSounds.h"

#include "app/StartUpSettings.h"
#include "core/CConfig.h"
#include "core/GameState.h"
#include "events/CTQTimer.h"
#include "platform/sound/CMusicPlayList.h"
#include "platform/sound/CSimpleSound.h"

#include <cstdint>

namespace {

/// The samples in the order of their numbers, from 1: the game plays each by its number.
/// The names are the sound files' own, misspellings included.
constexpr const char* kSamples[] = {
    "sfx\\wave\\Combat_Advance.wav",         "sfx\\wave\\Combat_BatteringRam.wav",
    "sfx\\wave\\Combat_BattleLost.wav",      "sfx\\wave\\Combat_BattleWon.wav",
    "sfx\\wave\\Combat_Catapult.wav",        "sfx\\wave\\Combat_Flank.wav",
    "sfx\\wave\\Combat_Front.wav",           "sfx\\wave\\Combat_Maneuver.wav",
    "sfx\\wave\\Combat_Pursue.wav",          "sfx\\wave\\Combat_Retreat.wav",
    "sfx\\wave\\Combat_SeigeLost.wav",       "sfx\\wave\\Combat_SiegeWon.wav",
    "sfx\\wave\\Combat_Skirmish.wav",        "sfx\\wave\\Events_TechDiscovered.wav",
    "sfx\\wave\\Event_Attention.wav",        "sfx\\wave\\Event_BuildingFinished.wav",
    "sfx\\wave\\Event_Crusades.wav",         "sfx\\wave\\Event_DeclerationOfWar.wav",
    "sfx\\wave\\Event_MajorEvent.wav",       "sfx\\wave\\Event_minorBlip.wav",
    "sfx\\wave\\Event_Mongol.wav",           "sfx\\wave\\Event_Peaxe.wav",
    "sfx\\wave\\Event_Plague.wav",           "sfx\\wave\\Even_Revolt.wav",
    "sfx\\wave\\Interface_ChatMessage.wav",  "sfx\\wave\\Interface_CoatOfArms.wav",
    "sfx\\wave\\Interface_ErrorClick.wav",   "sfx\\wave\\Interface_FailureBlip.wav",
    "sfx\\wave\\Interface_PortraitClick.wav", "sfx\\wave\\Interface_ProvinceClick.wav",
    "sfx\\wave\\Interface_SuccessBlip.wav",  "sfx\\wave\\Interface_ValidClick.wav",
    "sfx\\wave\\Unit_ArmyDisbanded.wav",     "sfx\\wave\\Unit_ArmyMove.wav",
    "sfx\\wave\\Unit_ArmySelected.wav",      "sfx\\wave\\Uni_ArmyRecruited.wav",
};

} // namespace

void LoadGameSounds()
{
    CSimpleSound* sound = CreateSound();
    std::int32_t id = 1;
    for (const char* path : kSamples) {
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
