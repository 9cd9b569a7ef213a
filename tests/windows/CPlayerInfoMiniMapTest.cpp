/** @file CPlayerInfoMiniMapTest.cpp Tests of the marked province: the dot it shows on the mini map, the mode it gives back and when it goes. */
#include "windows/CPlayerInfoMiniMap.h"

#include "PlayerInfoWorld.h"

#include "drawing/CImage.h"
#include "widgets/CShowDots.h"
#include "world/CGameMap.h"

#include <gtest/gtest.h>

namespace {

/// The player's dots with a red dot picture of 3 x 3, on a mini map of 148 x 94 where
/// the province at map point (4736, 3008) lies at (166, 717).
class PlayerInfoMiniMapTest : public PlayerInfoWorld {
protected:
    static constexpr CPoint kOnMiniMap{166, 717};
    static constexpr TestColour kRed{200, 0, 0};

    void SetUp() override
    {
        PlayerInfoWorld::SetUp();
        saved_ = MiniMapSize();
        MiniMapSize() = CPoint{148, 94};
        PlaceProvince(CPoint{4736, 3008});
        folder_.Write("gfx/interface/dot_red.bmp", FlatBitmap(3, 3, kRed));
        GetInterface()->SetShowDots(std::make_unique<CShowDots>(nullptr));
    }
    void TearDown() override
    {
        MiniMapSize() = saved_;
        PlayerInfoWorld::TearDown();
    }
    static CShowDots& Dots() { return *GetInterface()->GetShowDots(); }
    /// Whether the dots as drawn now mark the province.
    static bool Marked()
    {
        CImage& screen = *CVideo::GetDrawingImage();
        screen.Fill(0);
        Dots().Draw(0);
        return PixelAt(screen, kOnMiniMap.x + 1, kOnMiniMap.y + 1) == kRed.Packed();
    }

    CPoint saved_;
};

TEST_F(PlayerInfoMiniMapTest, ItMarksTheProvinceAndGivesTheDotsBackTheirModeWhenItGoes)
{
    Dots().SetMode(CShowDots::kNeighbourMode);
    {
        const CPlayerInfoMiniMap mark(kProvince, CDate());
        EXPECT_STREQ(mark.GetName(), "info-dot");
        EXPECT_EQ(mark.GetModeBefore(), CShowDots::kNeighbourMode);
        EXPECT_EQ(Dots().GetMode(), CShowDots::kMarkMode);
        EXPECT_TRUE(Marked());
    }
    EXPECT_EQ(Dots().GetMode(), CShowDots::kNeighbourMode);
    EXPECT_FALSE(Marked()) << "the mode set afresh, without the mark";

    // Made in the mark mode, it leaves the dots as they are, its own dot with them.
    Dots().SetMode(CShowDots::kMarkMode);
    { const CPlayerInfoMiniMap mark(kProvince, CDate()); }
    EXPECT_EQ(Dots().GetMode(), CShowDots::kMarkMode);
    EXPECT_TRUE(Marked());
}

TEST_F(PlayerInfoMiniMapTest, ItGoesAfterItsDateOrAtTheRemovalEventButNeverByTicks)
{
    auto tick = Event(kTickLoop);
    auto remove = Event(kRemovePlayerInfo);
    CPlayerInfoMiniMap monthly(kProvince, CDate(0, 1, 0));
    CPlayerInfoMiniMap lasting(kProvince, CDate(3, 0, 0));
    GetTimer()->CheckRunning();
    PassTicks(100000);
    GetTimer()->SetDate(CDate(0, 5, 1200));
    EXPECT_EQ(monthly.HandleEvent(tick.get()), 0) << "its last day";
    GetTimer()->SetDate(CDate(1, 5, 1200));
    EXPECT_EQ(monthly.HandleEvent(tick.get()), 1);
    EXPECT_EQ(lasting.HandleEvent(tick.get()), 0);
    EXPECT_EQ(lasting.HandleEvent(remove.get()), 1);
}

} // namespace
