/** @file StartUpTest.cpp Tests of what start-up loads for the whole run on the demo data: the sound samples by their numbers. */
#include "app/StartUp.h"

#include "AppFixture.h"
#include "platform/sound/CSimpleSound.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the whole start-up on a copy of the demo data and compares the samples that the sound
// player lists as loaded with a fixed table of numbers and paths. The list has to be taken between
// StartUp and ShutDown, because the player is gone after the shutdown.
class StartUpTest : public AppFixture {
protected:
    void SetUp() override
    {
        // The fixture's own set-up comes first; the data must be in the folder before the test
        // calls StartUp.
        AppFixture::SetUp();
        folder_.CopyDataFrom(BRANNOCH_DEMO_DATA);
    }
};

TEST_F(StartUpTest, TheSoundIsAskedForTheThirtySixSamplesAsTheirFilesAreNamed)
{
    StartUp();
    ASSERT_NE(GetSound(), nullptr);
    // A copy, not a reference: the player that hands out the list no longer exists when the list
    // is compared below.
    const std::vector<CSimpleSound::Sample> loaded = GetSound()->GetLoaded();
    ShutDown();
    EXPECT_EQ(GetSound(), nullptr) << "shutdown lets the sample player go";

    // The order counts as well as the content: entry i holds number i + 1, so index 31 is sample
    // 32, Interface_ValidClick.wav. Paths are compared character by character, so spellings such
    // as "Even_Revolt" and "Uni_ArmyRecruited" have to stay as the files have them.
    const std::vector<CSimpleSound::Sample> expected = {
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
    // Ends the test when the sizes differ, since the loop below would otherwise read past the end
    // of a shorter list.
    ASSERT_EQ(loaded.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(loaded[i].id, expected[i].id) << i;
        EXPECT_EQ(loaded[i].path, expected[i].path) << i;
    }
}

} // namespace
