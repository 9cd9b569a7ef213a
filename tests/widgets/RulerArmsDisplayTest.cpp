/** @file RulerArmsDisplayTest.cpp Tests of the capitals' arms on the map: each owner's ruler's coat of arms, drawn at half size by the province's own map drawing. */
#include "widgets/RulerArmsDisplay.h"

#include "graphics/CImageNode.h"
#include "graphics/CSprite.h"
#include "graphics/SpriteHandles.h"
#include "realm/CCharacter.h"
#include "support/StandInVideo.h"
#include "world/MapModeRecord.h"
#include "world/RulerArms.h"

#include "widgets/ArmsPictures.h"
#include "world/ProvinceEventWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

/// Province 5 is the capital of country 1 (arms of index 80); country 2 bears arms of
/// index 88. The display's real sprites and coats of arms, on arms 128 a side.
class CapitalArmsTest : public ProvinceEventWorld {
protected:
    void SetUp() override
    {
        // The provinces size their arms sprite by "single.bmp" as the table makes them.
        InstallSpriteMaker();
        InstallRulerArms();
        pictures_ = std::make_unique<ArmsPictures>(folder_);
        pictures_->WriteArms(1, 80);
        pictures_->WriteArms(2, 88);
        folder_.Write("gfx/coa/single.bmp", EightBitBitmap(128, 128, [](int, int) { return 1; }));
        for (const char* palette : {"hammer_palette", "siege_v2_palette", "buildings_palette", "castle1_palette",
                                    "castle2_palette", "castle3_palette", "castle4_palette", "castle5_palette"}) {
            folder_.Write(std::string("gfx/palette/") + palette + ".bmp", PaletteBitmap(0));
        }
        ProvinceEventWorld::SetUp();
        LoadCoatOfArmsImages();
        p_ = &PlacedProvince(&a_);
        SetMapLayer(kArmsLayer, 1);
        a_.SetCapitalId(5);
    }
    void TearDown() override
    {
        GetMapModeRecord() = MapModeRecord();
        pictures_.reset();
        SetRulerArmsMaker({});
        SetSpriteMaker({});
        CSprite::ClearImageCache();
        ProvinceEventWorld::TearDown();
    }

    /// The province draws itself on a map; what its arms sprite then holds, at half the
    /// size of the coat of arms: arms at (25, 25), the frame's band at (25, 0), the
    /// mask's at (0, 25) and (0, 0).
    ArmsPictures::Seen DrawnArms()
    {
        const auto map = MakeBlankSprite(832, 768, 16, CSpriteHandle::Kind::kMap);
        p_->DrawOnMap(*map);
        CImageNode& arms = *static_cast<const SpriteHandle&>(*p_->GetArmsSprite()).GetSprite().GetImage();
        EXPECT_EQ(arms.GetWidth(), 64);
        return {PixelAt(arms, 25, 25), PixelAt(arms, 25, 0), PixelAt(arms, 0, 25), PixelAt(arms, 0, 0)};
    }

    StandInVideo video_{256, 256};
    std::unique_ptr<ArmsPictures> pictures_;
    CProvince* p_ = nullptr;
};

TEST_F(CapitalArmsTest, ACapitalsMapArmsChangeWithItsOwnersRuler)
{
    CCharacter heir;
    heir.SetCountry(&a_);
    heir.SetCulture(34);
    heir.SetReligion(2);
    const struct {
        const char* what;
        std::function<void()> change;
        int arms;
        ArmsLook look;
    } steps[] = {
        {"the first ruler", [] {}, 80, ArmsLook::kCounty},
        {"a Moslem heir of the Muslim culture", [&] { a_.SetRuler(&heir); }, 80, ArmsLook::kMuslim},
        {"a new owner", [&] {
             owners_.back().SetOwner(&b_);
             b_.SetCapitalId(5);
         }, 88, ArmsLook::kCounty},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(DrawnArms(), ArmsPictures::Expected(step.arms, step.look));
    }
    owners_.back().SetOwner(&a_);
    a_.SetRuler(&rulerA_);
}

} // namespace
