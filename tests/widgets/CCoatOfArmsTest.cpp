/** @file CCoatOfArmsTest.cpp Tests of the coat of arms: the frame and mask its tier or its holder's faith and culture choose, the order of its layers, and its one look as a button. */
#include "widgets/CCoatOfArms.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "graphics/CImageNode.h"
#include "graphics/SpriteHandles.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"
#include "support/ButtonFixture.h"
#include "widgets/CStatelessButton.h"

#include "widgets/ArmsPictures.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class CoatOfArmsTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        InstallSpriteMaker();
    }
    void TearDown() override
    {
        pictures_.reset();
        SetSpriteMaker({});
        ButtonFixture::TearDown();
    }

    /// The pictures with the arms of each id in its own index, then loaded.
    void Load(std::initializer_list<std::pair<std::int32_t, int>> arms)
    {
        pictures_.emplace(folder_);
        for (const auto& [id, index] : arms) {
            pictures_->WriteArms(id, index);
        }
        LoadCoatOfArmsImages();
    }

    static ArmsPictures::Seen Seen(CCoatOfArms& coat)
    {
        CImageNode& image = *coat.GetImage();
        return {PixelAt(image, 50, 50), PixelAt(image, 50, 0), PixelAt(image, 0, 50), PixelAt(image, 0, 0)};
    }

    std::optional<ArmsPictures> pictures_;
};

TEST_F(CoatOfArmsTest, TheTierOrAnEasternHoldersFaithChoosesTheFrameAndMaskOverTheArms)
{
    Load({{500, 80}, {999, 88}, {1000, 96}, {1100, 104}, {1262, 112}, {1263, 128}, {1300, 136}});
    const struct {
        const char* what;
        std::int32_t id;
        std::int32_t culture;
        std::int32_t religion;
        int arms;
        ArmsLook look;
    } cases[] = {
        {"without country objects, 1300 is a kingdom", 1300, 0, 0, 136, ArmsLook::kKingdom},
        {"1263 the first kingdom", 1263, 0, 0, 128, ArmsLook::kKingdom},
        {"1262 the last duchy", 1262, 0, 0, 112, ArmsLook::kDuchy},
        {"1100 a duchy", 1100, 0, 0, 104, ArmsLook::kDuchy},
        {"1000 the first duchy", 1000, 0, 0, 96, ArmsLook::kDuchy},
        {"999 a county", 999, 0, 0, 88, ArmsLook::kCounty},
        {"500 a county", 500, 0, 0, 80, ArmsLook::kCounty},
        {"a Moslem Persian kingdom: the Muslim pair", 1300, 35, 2, 136, ArmsLook::kMuslim},
        {"a Moslem of the Muslim culture in a county", 500, 34, 2, 80, ArmsLook::kMuslim},
        {"a Catholic Turk: the tier's pair", 1300, 33, 0, 136, ArmsLook::kKingdom},
        {"an Orthodox of the Muslim culture: the tier's pair", 1100, 34, 1, 104, ArmsLook::kDuchy},
        {"a Jewish Mongol: the Turkish pair", 1300, 36, 3, 136, ArmsLook::kTurkish},
        {"a pagan Abghazian, the first eastern culture", 500, 29, 4, 80, ArmsLook::kTurkish},
        {"a pagan Pecheneg", 1100, 32, 2, 104, ArmsLook::kTurkish},
        {"a Moslem Turk", 1100, 33, 2, 104, ArmsLook::kTurkish},
        {"culture 28 is no eastern one", 1100, 28, 2, 104, ArmsLook::kDuchy},
        {"culture 37 is no eastern one", 1300, 37, 2, 136, ArmsLook::kKingdom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The map marker leaves the shared arms a quarter in size at (16, 16); a mask
        // may have been moved as well.
        GetCountryArmsImage(c.id)->SetZoom(2);
        GetCountryArmsImage(c.id)->SetPosition(16, 16);
        GetArmsMask(c.look)->SetPosition(5, 5);
        CSprite& shared = static_cast<SpriteHandle&>(*GetCountryArmsImage(c.id)).GetSprite();
        shared.SetClip(16, 16, 80, 80);
        {
            CCoatOfArms coat(c.id, c.culture, c.religion);
            // Arms beneath, the frame's band over them, the mask's band over both.
            EXPECT_EQ(Seen(coat), ArmsPictures::Expected(c.arms, c.look));
            // The arms whole: from (0, 0) to the far corner, at their full size.
            const std::uint16_t arms = MarkedColour(ArmsPictures::kArmsMarker, c.arms);
            EXPECT_EQ(PixelAt(*coat.GetImage(), 10, 10), arms);
            EXPECT_EQ(PixelAt(*coat.GetImage(), 127, 127), arms);
        }
        // The shared arms draw where they drew before, not into a picture that has gone.
        EXPECT_EQ(shared.GetSurface(), CVideo::GetDrawingImage());
        EXPECT_EQ(shared.GetClipRect().left, 16);
        EXPECT_EQ(shared.GetClipRect().bottom, 80);
    }
}

TEST_F(CoatOfArmsTest, AHolderShowsHisCountrysArmsAndTierAndWithoutACountryThoseOfIdZero)
{
    Load({{0, 80}, {1100, 104}});
    CTQCountry realm(1100);
    realm.SetTier(GetKingdomTier()); // the country's own tier, not its id's range
    SetCountryAt(1100, &realm);
    const struct {
        const char* what;
        CTQCountry* country;
        std::int32_t culture;
        std::int32_t religion;
        int arms;
        ArmsLook look;
    } cases[] = {
        {"a Catholic king", &realm, 0, 0, 104, ArmsLook::kKingdom},
        {"a Moslem of the Muslim culture", &realm, 34, 2, 104, ArmsLook::kMuslim},
        {"a courtier of no country", nullptr, 0, 0, 80, ArmsLook::kCounty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCharacter holder;
        holder.SetCountry(c.country);
        holder.SetCulture(c.culture);
        holder.SetReligion(c.religion);
        CCoatOfArms coat(holder);
        EXPECT_EQ(Seen(coat), ArmsPictures::Expected(c.arms, c.look));
    }
    SetCountryAt(1100, nullptr);
}

TEST_F(CoatOfArmsTest, WithoutItsPicturesACoatOfArmsStaysBlank)
{
    CStatelessButton blank(CCoatOfArms::kSize, CCoatOfArms::kSize, 16);
    const std::uint16_t empty = PixelAt(*blank.GetImage(), 50, 50);
    CCoatOfArms coat(1300, 35, 2);
    EXPECT_EQ(Seen(coat), (ArmsPictures::Seen{empty, empty, empty, empty}));
}

TEST_F(CoatOfArmsTest, ItIsABoxOfOneLookThatSoundsItsPressAndReportsTheClick)
{
    Load({{500, 80}});
    CCoatOfArms coat(500, 0, 0);
    EXPECT_EQ(coat.GetFrameCount(), 1);
    EXPECT_EQ(coat.GetWidth(), 128);
    EXPECT_EQ(coat.GetHeight(), 128);
    coat.SetZoom(2);
    EXPECT_EQ(coat.GetWidth(), 32);
    coat.SetPosition(4, 4);

    // Lit, pressed, clicked and disabled, it keeps the one picture.
    Tick(coat, 10, 10, false);
    EXPECT_EQ(coat.GetFrame(), 0) << "highlighted";
    coat.HandleEvent(Input(CTQEVT_MOUSELBDOWN, 10, 10).get());
    EXPECT_TRUE(coat.WasPressed());
    EXPECT_EQ(coat.GetFrame(), 0) << "pressed";
    EXPECT_EQ(Samples(), (std::vector<int>{CTQBtn::kClickSample, 26}));
    coat.HandleEvent(Input(CTQEVT_MOUSELBUP, 10, 10).get());
    EXPECT_TRUE(coat.WasReleased());
    Tick(coat, 10, 10, false);
    EXPECT_EQ(coat.GetFrame(), 0) << "up again";
    coat.Disable();
    EXPECT_EQ(coat.GetFrame(), 0) << "disabled";
}

} // namespace
