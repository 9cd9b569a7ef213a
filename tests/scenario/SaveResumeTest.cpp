/** @file SaveResumeTest.cpp A save loaded by a process that has played a game builds the game that a fresh process builds from it: nothing of the game before stays behind. */
#include "data/CFlags.h"
#include "data/CTQID.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"
#include "game/HeadlessSteps.h"
#include "military/CMilitaryComposition.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include "support/SmallComputerGame.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

constexpr const char* kSave = "scenarios\\save games\\resume.tqg";

/// The small game saved as it stands, then left running: what the test changes in it
/// afterwards is what the game before leaves in the process when the save is loaded.
class SaveResumeTest : public SmallComputerGame {
protected:
    void Save()
    {
        std::filesystem::create_directories(folder_.Root() / "scenarios" / "save games");
        ASSERT_NE(game_->SaveAs(kSave), 0);
    }
    void LoadSave()
    {
        game_ = CreateGame(kSave, 0);
        StartGameTimer(*game_);
    }
};

/// Troop counts in troop type order.
using Troops = std::array<float, kTroopTypeCount>;

Troops Values(float heavyCav, float lightCav, float archers, float heavyInf, float militia)
{
    return CMilitaryComposition::CMilitaryCompositionOf(heavyCav, lightCav, 0.0F, archers, heavyInf, 0.0F, militia)
        .GetValues();
}

TEST_F(SaveResumeTest, AProvinceTakesItsDivisionAndLevyFromTheSaveAloneNotFromTheGameBefore)
{
    // Saved: province 450 without a division or levy, 445 with a levy of 5 militia alone.
    CProvince& bare = *GetProvince(450);
    CProvince& militia = *GetProvince(445);
    const auto levy = [](float archers, float heavyInf, float militia) {
        return CMilitaryComposition::FromValues(Values(0, 0, archers, heavyInf, militia));
    };
    const CMilitaryComposition maximum = levy(100, 100, 100);
    bare.SetDivisionId(CTQID{});
    bare.SetRegimentSizes(maximum, levy(0, 0, 0));
    militia.SetRegimentSizes(maximum, levy(0, 0, 5));
    Save();

    // The game before ends with a division of 450's and a levy under one man there, and
    // 7 heavy infantry more in 445.
    bare.SetDivisionId(CTQID{4712, 999});
    bare.SetRegimentSizes(maximum, levy(0.25F, 0, 0.5F));
    militia.SetRegimentSizes(maximum, levy(0, 7, 5));
    LoadSave();

    EXPECT_EQ(bare.GetDivisionId(), CTQID{});
    EXPECT_EQ(bare.GetCurrentRegimentSize().GetValues(), Values(0, 0, 0, 0, 0));
    EXPECT_EQ(militia.GetCurrentRegimentSize().GetValues(), Values(0, 0, 0, 0, 5));
}

TEST_F(SaveResumeTest, TheScriptFlagsAreTheSavesAloneNotThoseTheGameBeforeSet)
{
    CFlags& flags = GetGlobal()->GetFlags();
    flags.Set("harvest_feast", 2);
    Save();
    flags.Set("raided_the_coast", 1);
    flags.Set("harvest_feast", 5);
    LoadSave();

    EXPECT_EQ(flags.Exists("raided_the_coast"), 0);
    EXPECT_EQ(flags.AtLeast("harvest_feast", 2), 1);
    EXPECT_EQ(flags.AtLeast("harvest_feast", 3), 0);
}

} // namespace
