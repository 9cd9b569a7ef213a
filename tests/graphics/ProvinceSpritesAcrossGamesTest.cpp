/** @file ProvinceSpritesAcrossGamesTest.cpp Two games in a row with the display's figures: what one game leaves on the map is gone before the next. */
#include "core/CountrySlots.h"
#include "drawing/CPaletteDB.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "game/CTQGame.h"
#include "game/HeadlessSteps.h"
#include "graphics/CDisplayList.h"
#include "graphics/CSprite.h"
#include "graphics/CUnitSprite.h"
#include "graphics/SpriteHandles.h"
#include "graphics/UnitDisplayMaker.h"
#include "military/CTQUnit.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "support/StandInVideo.h"
#include "world/CProvince.h"
#include "world/CTQPort.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ProvinceSpritesAcrossGamesTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root());
        // The pictures and animation files of the figures.
        std::filesystem::copy(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx", folder_.Root() / "gfx",
                              std::filesystem::copy_options::recursive);
    }

    static std::int32_t CountPortFigures()
    {
        std::int32_t figures = 0;
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            const CTQPort* port = GetProvince(id)->GetPort();
            figures += port != nullptr && port->GetFigure() != nullptr && port->GetFigure()->FindTemplate() ? 1 : 0;
        }
        return figures;
    }

    /// Deletes the first army of the first country that has one: its figure is copied
    /// to fade where it stood.
    static bool DeleteAnArmy()
    {
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            CTQCountry* country = GetCountryAt(slot);
            if (country != nullptr && !country->GetUnits().IsEmpty()) {
                country->DeleteUnit((*country->GetUnits().begin())->GetId());
                return true;
            }
        }
        return false;
    }
};

TEST_F(ProvinceSpritesAcrossGamesTest, TwoGamesInARowLeaveAsManyFiguresAsTheyFound)
{
    StandInVideo video(1024, 768);
    ASSERT_TRUE(video.Ok());
    InstallSpriteMaker();
    InstallUnitDisplay();
    CreateDisplayList();
    // As at start-up: the global data's kept figure reads the looks.
    GetGlobal()->Init();
    const std::int32_t start = CUnitSprite::CountLive();
    ASSERT_GT(start, 1) << "the kept figure and the looks";

    for (int game = 1; game <= 2; ++game) {
        CTQGame* played = CreateGame("scenarios\\small.tqg", 0);
        ASSERT_NE(played, nullptr);
        EXPECT_GT(CountPortFigures(), 0) << "game " << game << ": the ports show their quay";
        const std::uint32_t before = GetDisplayList()->GetCount();
        ASSERT_TRUE(DeleteAnArmy());
        EXPECT_EQ(GetDisplayList()->GetCount(), before + 1) << "game " << game << ": the army's copy fades";
        StartGameTimer(*played);
        for (int day = 0; day < 10; ++day) {
            StepOneDay(*played);
        }
        DeleteGame();
        EXPECT_EQ(GetDisplayList()->GetCount(), before) << "game " << game;
        EXPECT_EQ(CUnitSprite::CountLive(), start) << "game " << game;
    }

    GetGlobal()->Release();
    EXPECT_EQ(CUnitSprite::CountLive(), 0) << "the looks and the kept figure gone";
    DeleteDisplayList();
    SetUnitDisplayMaker({});
    SetSpriteMaker({});
    CSprite::ClearImageCache();
    // The demo's palettes must not colour the pictures of the tests after this one.
    GetPaletteDatabase().DeleteAll();
}

} // namespace
