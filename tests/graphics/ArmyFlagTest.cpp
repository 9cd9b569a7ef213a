/** @file ArmyFlagTest.cpp Tests of the flag an army raised in play waves over the map, drawn by the display's own sprites. */
#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "drawing/CImage.h"
#include "drawing/CPaletteDB.h"
#include "graphics/CImageNode.h"
#include "graphics/CSprite.h"
#include "graphics/CUnitSprite.h"
#include "graphics/SpriteHandles.h"
#include "graphics/UnitDisplayMaker.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "military/UnitDisplay.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "support/StandInVideo.h"
#include "world/CProvince.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

/// The normal flag is a strip of 31 frames side by side.
constexpr std::int32_t kFlagFrames = 31;
constexpr std::uint16_t kPaper = 0x1234;
constexpr std::int32_t kFigureX = 300;
constexpr std::int32_t kFigureY = 400;

class ArmyFlagTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root());
        std::filesystem::copy(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx", folder_.Root() / "gfx",
                              std::filesystem::copy_options::recursive);
        // The palettes are kept by name: the demo's must neither meet another test's nor stay.
        GetPaletteDatabase().DeleteAll();
        video_ = std::make_unique<StandInVideo>(1024, 768);
        InstallSpriteMaker();
        InstallUnitDisplay();
    }
    void TearDown() override
    {
        DeleteGame();
        SetUnitDisplayMaker({});
        SetSpriteMaker({});
        CUnitSprite::FreeSpriteSet();
        CSprite::ClearImageCache();
        video_.reset();
        GetPaletteDatabase().DeleteAll();
        GameWorld::TearDown();
    }

    /// The columns of the picture where anything but the paper was drawn: the first and
    /// how many from it to the last.
    static std::pair<std::int32_t, std::int32_t> DrawnColumns(CImage& picture)
    {
        std::int32_t first = -1;
        std::int32_t last = -1;
        for (std::int32_t x = 0; x < picture.GetWidth(); ++x) {
            for (std::int32_t y = 0; y < picture.GetHeight(); ++y) {
                if (PixelAt(picture, x, y) != kPaper) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        }
        return {first, first < 0 ? 0 : last - first + 1};
    }

    std::unique_ptr<StandInVideo> video_;
};

TEST_F(ArmyFlagTest, AnArmyRaisedInPlayWavesOneFrameOfItsOwnersFlag)
{
    ASSERT_TRUE(video_->Ok());
    ASSERT_NE(CreateGame("scenarios\\small.tqg", 0), nullptr);
    CTQCountry* country = nullptr;
    for (std::int32_t slot = 0; slot < kCountrySlotCount && country == nullptr; ++slot) {
        CTQCountry* candidate = GetCountryAt(slot);
        country = candidate != nullptr && candidate->GetCapital() != nullptr ? candidate : nullptr;
    }
    ASSERT_NE(country, nullptr);
    CProvince& capital = *country->GetCapital();
    const CTQID id = NewDynamicId();
    country->PostCreateArmyEvent(id, capital.GetProvinceId());
    CTQUnit* army = country->FindUnit(id);
    ASSERT_NE(army, nullptr);

    ASSERT_NE(army->GetFlag(), nullptr);
    EXPECT_EQ(army->GetFlag()->GetFrameCount(), kFlagFrames);
    EXPECT_EQ(army->GetFlag()->GetAnimationSpeed(), 10);
    EXPECT_EQ(army->GetFlag()->GetPalette(), country->GetFlagPalette());

    // Alone on a surface of paper, at a point of the surface, through the display's own
    // drawing of a province's armies: the pole stands within the flag's columns.
    std::unique_ptr<CSpriteHandle> surface = MakeBlankSprite(1024, 768, 16, CSpriteHandle::Kind::kMap);
    CImage& picture = *static_cast<SpriteHandle&>(*surface).GetSprite().GetImage();
    picture.Fill(kPaper);
    CTQUnitList armies;
    armies.AddTail(army);
    army->GetFigure()->SetPosition(kFigureX, kFigureY);
    DrawUnits(armies, *surface, false);
    armies.RemoveAll();

    // The demo's strip is 496 columns wide: a flag of one frame drew all of it.
    const std::int32_t strip = static_cast<SpriteHandle&>(*army->GetFlag()).GetSprite().GetImage()->GetWidth();
    ASSERT_EQ(strip, 16 * kFlagFrames);
    const std::pair<std::int32_t, std::int32_t> drawn = DrawnColumns(picture);
    EXPECT_EQ(drawn.second, 16) << "one frame of the demo's 16-column flag, from column " << drawn.first;
}

} // namespace
