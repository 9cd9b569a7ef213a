/** @file SpriteMakerGameTest.cpp A game played with the display's sprites ends as one played without them. */
#include "core/GameRandom.h"
#include "countries/CTQCountry.h"
#include "countries/CoatOfArmsImages.h"
#include "countries/CountryTable.h"
#include "drawing/CSpriteHandle.h"
#include "game/CTQGame.h"
#include "game/HeadlessSteps.h"
#include "graphics/SpriteHandles.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "support/StandInVideo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Plays the small scenario twice from the same seed, first without a sprite maker and then with
// one, and requires the two saves to be equal byte for byte. Each run sets up, plays and tears
// down its own game and returns the save as a string, because both runs write to the same file
// name. A game decision that depended on a sprite would make the saves differ.
constexpr std::uint32_t kSeed = 1066;
constexpr int kDays = 60;

class SpriteMakerGameTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root());
        std::filesystem::create_directories(folder_.Root() / "scenarios" / "save games");
        std::filesystem::copy(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx", folder_.Root() / "gfx",
                              std::filesystem::copy_options::recursive);
    }

    /// The save of the small scenario after its first days, played with the display's
    /// sprites made for the countries, provinces and armies, or with none.
    std::string Play(bool withSprites)
    {
        // Declared first, the video is destroyed last, after the game, the images and the maker
        // are gone. Without sprites it stays null.
        std::unique_ptr<StandInVideo> video;
        if (withSprites) {
            video = std::make_unique<StandInVideo>(1024, 768);
            InstallSpriteMaker();
        }
        LoadCoatOfArmsImages();
        // Both generators are seeded again in each run, before CreateGame, so that numbers drawn
        // while the scenario loads also agree.
        GameSrand(kSeed);
        SeedRandom(kSeed);
        CTQGame* game = CreateGame("scenarios\\small.tqg", 0);
        bool marked = false;
        // One coat of arms proves that sprites were made. Without this check two runs lacking
        // sprites would agree and prove nothing.
        for (std::int32_t slot = 0; slot < kCountrySlotCount && !marked; ++slot) {
            const CTQCountry* country = GetCountryAt(slot);
            marked = country != nullptr && country->GetCoatOfArms() != nullptr;
        }
        EXPECT_EQ(marked, withSprites);
        StartGameTimer(*game);
        for (int day = 0; day < kDays; ++day) {
            StepOneDay(*game);
        }
        EXPECT_EQ(game->SaveAs("scenarios\\save games\\run.tqg"), 1);
        DeleteGame();
        FreeCoatOfArmsImages();
        SetSpriteMaker({});
        return folder_.Read("scenarios/save games/run.tqg");
    }
};

TEST_F(SpriteMakerGameTest, NothingTheGameDecidesReadsASprite)
{
    const std::string without = Play(false);
    const std::string with = Play(true);
    ASSERT_FALSE(without.empty());
    // Comparing inside EXPECT_TRUE keeps whole saves out of the failure text. The mismatch call
    // takes both ends, so it stops at the shorter save.
    EXPECT_TRUE(with == without) << "the saves part at byte "
                                 << std::mismatch(with.begin(), with.end(), without.begin(), without.end()).first -
                                        with.begin();
}

} // namespace
