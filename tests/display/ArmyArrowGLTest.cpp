/** @file ArmyArrowGLTest.cpp A selected army's movement arrow on a real display, where the map view puts its path. */
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "game/GameHooks.h"
#include "graphics/CDisplayList.h"
#include "graphics/CSprite.h"
#include "graphics/CTQArrowResources.h"
#include "military/CTQUnit.h"
#include "platform/ddraw/DisplayState.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include "display/GameWindowFixture.h"
#include "support/ArrowPictures.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

/// The game window with the video in the game's mode, the display list, the arrows
/// installed and their pictures made as a game's set-up makes them.
class ArmyArrowGLTest : public GameWindowFixture {
protected:
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        Tarsk::ResetDisplayState();
        ArrowPictures::Write(folder_);
        CVideo::CVideoDevice(false);
        ASSERT_EQ(CVideo::SetVideoMode(1024, 768, 16), 1);
        CreateDisplayList();
        InstallUnitArrows();
        GetGameHooks().arrowImages(true);
        CreateProvinceTable();
        // A whole view of its own, whatever zoom an earlier game left.
        CGameMapBase::ResetMapView();
        CGameMapBase::SetDisplayRect(0, 0, 1024, 768);
        CGameMapBase::CenterMapOn(612, 584); // the view's corner at map (96, 192)
    }
    void TearDown() override
    {
        DeleteProvinceTable();
        CGameMapBase::ResetMapView();
        if (GetGameHooks().arrowImages) {
            GetGameHooks().arrowImages(false);
        }
        RemoveUnitArrows();
        DeleteDisplayList();
        CSprite::ClearImageCache();
        CVideo::Release();
        Tarsk::ResetDisplayState();
        GameWindowFixture::TearDown();
    }

    TempDataFolder folder_;
};

TEST_F(ArmyArrowGLTest, ASelectedArmysArrowIsShownAlongItsPathOnTheScreen)
{
    GetProvince(1)->SetCentrePoint({300, 400});
    GetProvince(2)->SetCentrePoint({600, 400});
    GetProvince(3)->SetCentrePoint({900, 400});
    CTQUnit army;
    army.SetProvince(1);
    ASSERT_NE(army.GetArrow(), nullptr);
    army.ShowArrow();
    const std::uint16_t ids[] = {2, 3};
    army.SetPathFromIds(true, ids);

    // It grows from its start: the animation ticks reach it through the display list.
    CTQAnimTickEvent tick;
    tick.SetType(CTQEVT_TICK_ANIMATIONS);
    tick.Set(CTQAnimTickEventData::ticks, 40);
    GetDisplayList()->HandleEvent(&tick);
    CImage* frame = CVideo::GetDrawingImage();
    ASSERT_NE(frame, nullptr);
    frame->Fill(CVideo::MakeColor(0, 0, 255));
    GetDisplayList()->Draw(0);
    CVideo::Present();

    // Halfway to province 2 the ribbon's middle, 36 map pixels wide, stands at the
    // view's point of (450, 400): (354, 208), in the dark ramp (no step lit).
    CPoint middle;
    CGameMapBase::MapToScreen(450, 400, middle);
    ASSERT_EQ(middle.x, 354);
    ASSERT_EQ(middle.y, 208);
    const std::array<int, 3> ribbon = Shown(middle.x, middle.y);
    EXPECT_LT(ribbon[0], 16);
    EXPECT_GT(ribbon[1], 100);
    EXPECT_EQ(Shown(middle.x, middle.y - 19), (std::array<int, 3>{0, 0, 255})) << "above the ribbon";
    // Its shadow lies 4 right and 6 below: the blue halved.
    const std::array<int, 3> shadow = Shown(middle.x, middle.y + 22);
    EXPECT_EQ(shadow[0], 0);
    EXPECT_EQ(shadow[1], 0);
    EXPECT_GT(shadow[2], 100);
    EXPECT_LT(shadow[2], 140);
    // On to province 3 the path runs east: province 2's arrowhead, 4 x 4 and white,
    // faces east (frame 2); the ends have none.
    CPoint bend;
    CGameMapBase::MapToScreen(600, 400, bend);
    const std::array<int, 3> head = Shown(bend.x - 1, bend.y - 1);
    EXPECT_EQ(head[0], 255);
    EXPECT_EQ(head[1], 255);
    EXPECT_NEAR(head[2], 8 * 12, 8);
    CPoint start;
    CGameMapBase::MapToScreen(300, 400, start);
    EXPECT_NE(Shown(start.x, start.y)[0], 255);
}

} // namespace
