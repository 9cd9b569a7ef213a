/** @file CTitleBoxEntryTest.cpp Tests of a title's entry in an overlap box: its arms, its text, and the realm a click on its arms shows on the map. */
#include "widgets/CTitleBoxEntry.h"

#include "events/EventTypes.h"
#include "graphics/CImageNode.h"
#include "graphics/SpriteHandles.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "support/StandInVideo.h"
#include "widgets/CTQBtn.h"
#include "world/CGameMap.h"
#include "world/MapModeRecord.h"

#include "countries/RealmWorld.h"
#include "widgets/ArmsPictures.h"
#include "widgets/BoxInput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

/// The realm world with the arms of ids 2, 3 and 9 loaded, the map
/// object made and its view centred far from every capital; country 2's capital is
/// province 7, whose box is centred on (4050, 3050).
class TitleBoxEntryTest : public RealmWorld {
protected:
    void SetUp() override
    {
        RealmWorld::SetUp();
        ASSERT_TRUE(video_.Ok());
        // The sample player is shared by all buttons; this one does nothing, so the clicks sent
        // here play no sound.
        CTQBtn::SetSamplePlayer([](int) {});
        InstallSpriteMaker();
        pictures_.emplace(folder_);
        // The values 80, 88 and 96 keep the three arms apart, so a picture taken from the wrong id
        // cannot pass for that of id 2. The pictures have to be written before the arms are
        // loaded.
        pictures_->WriteArms(2, 80);
        pictures_->WriteArms(3, 88);
        pictures_->WriteArms(9, 96);
        LoadCoatOfArmsImages();
        CGameMap::ResetMapState();
        CreateGameMap();
        P(7).SetBoundingBox({4000, 3000, 4100, 3100});
        Country(2).SetCapitalId(7);
        CGameMapBase::CenterMapOn(1000, 1000);
    }
    // The sprite maker, the sample player, the image cache and the map state are not the fixture's
    // own and would reach the next test. The base goes last, as the pictures were made from its
    // folder.
    void TearDown() override
    {
        DeleteGameMap();
        CGameMap::ResetMapState();
        pictures_.reset();
        SetSpriteMaker({});
        CTQBtn::SetSamplePlayer(nullptr);
        CSprite::ClearImageCache();
        RealmWorld::TearDown();
    }

    static bool ViewCentredOnProvince7()
    {
        // The view's origin comes to a multiple of 32: its centre within a tile of the box's.
        const CPoint centre = CGameMapBase::GetViewCentre();
        // Centres from x 4019 to 4081 and y 3019 to 3081 pass. The start at (1000, 1000) is over
        // 2000 off both ways, so a view that was not moved cannot pass.
        return std::abs(centre.x - 4050) < 32 && std::abs(centre.y - 3050) < 32;
    }

    StandInVideo video_{320, 240};
    std::optional<ArmsPictures> pictures_;
};

TEST_F(TitleBoxEntryTest, TheArmsAreTheIndexsAsItsHolderWouldBearThem)
{
    CTitle title(2);
    // The table is given the address of a local title, so the entry is put back to null before the
    // title goes out of scope.
    SetTitleAt(2, &title);
    CCharacter holder;
    const struct {
        const char* what;
        bool held;
        std::int32_t culture;
        std::int32_t religion;
        ArmsLook look;
    } cases[] = {
        {"no holder: the county's pair", false, 0, 0, ArmsLook::kCounty},
        {"a Catholic holder: the county's pair", true, 0, 0, ArmsLook::kCounty},
        {"a Moslem Persian holder: the Muslim pair", true, 35, 2, ArmsLook::kMuslim},
        {"a Jewish Mongol holder: the Turkish pair", true, 36, 3, ArmsLook::kTurkish},
    };
    // The entry is made anew in each round, after the holder is set, so its arms are those of the
    // current holder. The last case shows that the Turkish pair does not call for the Muslim
    // religion.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        holder.SetCulture(c.culture);
        holder.SetReligion(c.religion);
        title.SetHolder(c.held ? &holder : nullptr);
        CTitleBoxEntry entry(2);
        ASSERT_NE(entry.GetDrawable(), nullptr);
        CImageNode& image = *entry.GetDrawable()->GetImage();
        EXPECT_EQ(entry.GetDrawable()->GetWidth(), 128);
        // The four points are one well inside the picture, one by its top edge, one by its left
        // edge and one in the corner; together they tell both the arms and the pair that frames
        // them.
        const ArmsPictures::Seen seen{PixelAt(image, 50, 50), PixelAt(image, 50, 2), PixelAt(image, 2, 50),
                                      PixelAt(image, 2, 2)};
        EXPECT_EQ(seen, ArmsPictures::Expected(80, c.look));
    }
    title.SetHolder(nullptr);
    SetTitleAt(2, nullptr);
}

TEST_F(TitleBoxEntryTest, TheEntryIsNamedByItsTitle)
{
    CTitle title(2);
    SetTitleAt(2, &title);
    CTitleBoxEntry entry(2);
    EXPECT_EQ(std::string(entry.GetTooltip({0, 0})), std::string(title.GetName()));
    EXPECT_EQ(entry.GetDropDownText({0, 0}), nullptr);
    EXPECT_EQ(CTitleBoxEntry(9).GetTooltip({0, 0}), nullptr) << "no title at the index";
    SetTitleAt(2, nullptr);
}

TEST_F(TitleBoxEntryTest, AClickOnTheArmsSelectsTheRealmsCapitalAndCentresTheMapOnIt)
{
    // The arms are 128 wide, so x 10 is on them and x 130 is beside them. A click on them is taken
    // even when there is nowhere to go, as for country 3 without a capital and for index 9.
    const struct {
        const char* what;
        std::uint32_t index;
        std::uint32_t press;
        std::uint32_t release;
        std::int32_t x;
        int answer;
        bool shown;
    } cases[] = {
        {"a click on a country's arms", 2, CTQEVT_MOUSELBDOWN, CTQEVT_MOUSELBUP, 10, kTaken, true},
        {"a click beside the arms", 2, CTQEVT_MOUSELBDOWN, CTQEVT_MOUSELBUP, 130, 0, false},
        {"the mouse passing over", 2, CTQEVT_MOUSEMOVE, CTQEVT_MOUSEMOVE, 10, 0, false},
        {"a click on a country's arms without a capital", 3, CTQEVT_MOUSELBDOWN, CTQEVT_MOUSELBUP, 10, kTaken, false},
        {"a click where no country is", 9, CTQEVT_MOUSELBDOWN, CTQEVT_MOUSELBUP, 10, kTaken, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // View and selection belong to the map, not to the entry, so both are put back; otherwise
        // the first case's jump to province 7 would show up in the later ones.
        CGameMapBase::CenterMapOn(1000, 1000);
        GetGameMap()->ClearSelectedProvince();
        CTitleBoxEntry entry(c.index);
        SendInput(entry, c.press, c.x, 10);
        EXPECT_EQ(SendInput(entry, c.release, c.x, 10), c.answer) << "never 1, which would remove the entry";
        EXPECT_EQ(GetSelectedProvince(), c.shown ? 7 : 0);
        EXPECT_EQ(ViewCentredOnProvince7(), c.shown);
    }
}

} // namespace
