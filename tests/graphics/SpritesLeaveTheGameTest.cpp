/** @file SpritesLeaveTheGameTest.cpp A game played with the display's sprites and unit figures ends as one played without them. */
#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/DataPath.h"
#include "game/CTQGame.h"
#include "game/HeadlessSteps.h"
#include "graphics/CSprite.h"
#include "graphics/SpriteHandles.h"
#include "graphics/CUnitSprite.h"
#include "graphics/UnitDisplayMaker.h"
#include "military/CTQUnit.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "support/StandInVideo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

constexpr std::uint32_t kSeed = 1066;
constexpr int kDays = 60;

class SpritesLeaveTheGameTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root());
        // The pictures, palettes and animation files the sprites of provinces, countries
        // and armies ask for.
        std::filesystem::copy(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx", folder_.Root() / "gfx",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(folder_.Root() / "scenarios" / "save games");
    }

    /// The save after the days of the small scenario, from the same seeds; counts the
    /// countries that show a flag and the armies that show a figure with a look.
    static std::string Play(const char* save, int& flags, int& figures)
    {
        GameSrand(kSeed);
        SeedRandom(kSeed);
        CTQGame* game = CreateGame("scenarios\\small.tqg", 0);
        flags = 0;
        figures = 0;
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            const CTQCountry* country = GetCountryAt(slot);
            if (country == nullptr) {
                continue;
            }
            flags += country->GetFlagSprite() != nullptr ? 1 : 0;
            for (const CTQUnit* unit : country->GetUnits()) {
                figures += unit->GetFigure() != nullptr && unit->GetFigure()->FindTemplate() ? 1 : 0;
            }
        }
        StartGameTimer(*game);
        for (int day = 0; day < kDays && !game->HasEnded(); ++day) {
            StepOneDay(*game);
        }
        game->SaveAs(save);
        DeleteGame();
        const std::optional<std::string> path = ResolveDataPath(save, DataPathUse::Read);
        if (!path) {
            return {};
        }
        std::ifstream in(*path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(SpritesLeaveTheGameTest, SixtyDaysWithTheSpritesEndInTheSaveOfSixtyWithout)
{
    int flags = 0;
    int figures = 0;
    const std::string without = Play("scenarios\\save games\\without.tqg", flags, figures);
    ASSERT_FALSE(without.empty());
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(figures, 0);
    std::string with;
    {
        StandInVideo video(1024, 768);
        InstallSpriteMaker();
        InstallUnitDisplay();
        with = Play("scenarios\\save games\\with.tqg", flags, figures);
        EXPECT_GT(flags, 0) << "the countries showed their flags";
        EXPECT_GT(figures, 0) << "the armies showed their figures";
        SetUnitDisplayMaker({});
        SetSpriteMaker({});
        CUnitSprite::FreeSpriteSet();
        CSprite::ClearImageCache();
    }
    EXPECT_TRUE(with == without) << "the saves differ";
}

} // namespace
