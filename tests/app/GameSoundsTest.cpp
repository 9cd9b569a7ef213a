/** @file GameSoundsTest.cpp Tests of the game's sound effects: the 36 samples by their numbers, loaded by the program and not by the start-up it shares with the runner. */
#include "app/GameSounds.h"

#include "AppFixture.h"
#include "app/StartUp.h"
#include "app/StartUpSettings.h"
#include "platform/sound/CMusicPlayList.h"
#include "platform/sound/CSimpleSound.h"

#include "support/WaveBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Runs the program's sound loading against files in the fixture's folder and asks the sound object
// which slots were filled. One test writes a small wave file for each number, one loads the demo
// data and starts its music as well, and one runs the shared start-up alone. The sound object is
// reached through GetSound and outlives a test body, so the tests that load it also delete it; the
// last one relies on finding none.
class GameSoundsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // SDL reads this variable when it opens audio, so it has to be set before LoadGameSounds;
        // the dummy driver gives a device on machines without sound hardware. The final 1 replaces
        // a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(GameSoundsTest, TheThirtySixSamplesAreLoadedIntoTheSlotsOfTheirNumbersAsTheirFilesAreNamed)
{
    // The spellings count: Combat_SeigeLost beside Combat_SiegeWon, or the prefixes Even_ and
    // Uni_, are the names the loader must ask for. A file written under a tidied name would leave
    // its slot empty.
    const struct {
        std::int32_t id;
        const char* path;
    } samples[] = {
        {1, "sfx\\wave\\Combat_Advance.wav"},
        {2, "sfx\\wave\\Combat_BatteringRam.wav"},
        {3, "sfx\\wave\\Combat_BattleLost.wav"},
        {4, "sfx\\wave\\Combat_BattleWon.wav"},
        {5, "sfx\\wave\\Combat_Catapult.wav"},
        {6, "sfx\\wave\\Combat_Flank.wav"},
        {7, "sfx\\wave\\Combat_Front.wav"},
        {8, "sfx\\wave\\Combat_Maneuver.wav"},
        {9, "sfx\\wave\\Combat_Pursue.wav"},
        {10, "sfx\\wave\\Combat_Retreat.wav"},
        {11, "sfx\\wave\\Combat_SeigeLost.wav"},
        {12, "sfx\\wave\\Combat_SiegeWon.wav"},
        {13, "sfx\\wave\\Combat_Skirmish.wav"},
        {14, "sfx\\wave\\Events_TechDiscovered.wav"},
        {15, "sfx\\wave\\Event_Attention.wav"},
        {16, "sfx\\wave\\Event_BuildingFinished.wav"},
        {17, "sfx\\wave\\Event_Crusades.wav"},
        {18, "sfx\\wave\\Event_DeclerationOfWar.wav"},
        {19, "sfx\\wave\\Event_MajorEvent.wav"},
        {20, "sfx\\wave\\Event_minorBlip.wav"},
        {21, "sfx\\wave\\Event_Mongol.wav"},
        {22, "sfx\\wave\\Event_Peaxe.wav"},
        {23, "sfx\\wave\\Event_Plague.wav"},
        {24, "sfx\\wave\\Even_Revolt.wav"},
        {25, "sfx\\wave\\Interface_ChatMessage.wav"},
        {26, "sfx\\wave\\Interface_CoatOfArms.wav"},
        {27, "sfx\\wave\\Interface_ErrorClick.wav"},
        {28, "sfx\\wave\\Interface_FailureBlip.wav"},
        {29, "sfx\\wave\\Interface_PortraitClick.wav"},
        {30, "sfx\\wave\\Interface_ProvinceClick.wav"},
        {31, "sfx\\wave\\Interface_SuccessBlip.wav"},
        {32, "sfx\\wave\\Interface_ValidClick.wav"},
        {33, "sfx\\wave\\Unit_ArmyDisbanded.wav"},
        {34, "sfx\\wave\\Unit_ArmyMove.wav"},
        {35, "sfx\\wave\\Unit_ArmySelected.wav"},
        {36, "sfx\\wave\\Uni_ArmyRecruited.wav"},
    };
    for (const auto& sample : samples) {
        // On a POSIX system a backslash is an ordinary character in a file name, so
        // "sfx\\wave\\Combat_Flank.wav" is written as "sfx/wave/Combat_Flank.wav" to land in its
        // folders.
        std::string path = sample.path;
        std::replace(path.begin(), path.end(), '\\', '/');
        folder_.Write(path, wave::Stereo16({1, 2, 3}));
    }
    LoadGameSounds();
    CSimpleSound* sound = GetSound();
    ASSERT_NE(sound, nullptr);
    // Checked first, so that a missing device is not reported as 36 missing samples.
    ASSERT_TRUE(sound->HasDevice());
    for (const auto& sample : samples) {
        EXPECT_TRUE(sound->IsLoaded(sample.id)) << sample.id << " " << sample.path;
    }
    // Numbers 0 and 37 border the range 1 to 36 on either side.
    EXPECT_FALSE(sound->IsLoaded(0)) << "number 0 is never loaded";
    EXPECT_FALSE(sound->IsLoaded(37));
    DeleteSound();
}

TEST_F(GameSoundsTest, TheDemoDataHoldsEverySampleAndAPlayListOfTwoTracksTheFirstOfWhichPlaysFirst)
{
    folder_.CopyDataFrom(BRANNOCH_DEMO_DATA);
    LoadGameSounds();
    CSimpleSound* sound = GetSound();
    ASSERT_NE(sound, nullptr);
    for (std::int32_t id = 1; id <= 36; ++id) {
        EXPECT_TRUE(sound->IsLoaded(id)) << id;
    }
    ReadMusicFile("music.ini");
    StartGameMusic();
    ASSERT_NE(GetMusicPlayList(), nullptr);
    EXPECT_EQ(GetMusicPlayList()->GetTracks(0), (std::vector<std::string>{"Low tone", "High tone"}));
    EXPECT_TRUE(sound->IsMusicPlaying());
    // The play list and the music query go while the sound object still exists.
    DestroyMusicPlayList();
    SetMusicQuery(nullptr);
    DeleteSound();
}

TEST_F(GameSoundsTest, TheStartUpTheRunnerSharesMakesNoSound)
{
    // With the wave files in place, a null sound object cannot be put down to missing data.
    folder_.CopyDataFrom(BRANNOCH_DEMO_DATA);
    StartUp();
    EXPECT_EQ(GetSound(), nullptr);
    ShutDown();
}

} // namespace
