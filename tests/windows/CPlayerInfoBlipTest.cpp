/** @file CPlayerInfoBlipTest.cpp Tests of the blip on the mini map: its point, its rings' phases and tint, their pace on running game time, its sound and its end. */
#include "windows/CPlayerInfoBlip.h"

#include "PlayerInfoWorld.h"

#include "drawing/CImage.h"
#include "platform/sound/PlaySample.h"
#include "world/CGameMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A running clock and a mini map picture of 148 x 94, with the province at map point
/// (4736, 3008): on the mini map (4736 x 148 / 9472 + 92, 3008 x 94 / 6016 + 670).
class PlayerInfoBlipTest : public PlayerInfoWorld {
protected:
    static constexpr CPoint kOnMiniMap{166, 717};

    void SetUp() override
    {
        PlayerInfoWorld::SetUp();
        saved_ = MiniMapSize();
        MiniMapSize() = CPoint{148, 94};
        PlaceProvince(CPoint{4736, 3008});
        GetTimer()->CheckRunning();
    }
    void TearDown() override
    {
        MiniMapSize() = saved_;
        PlayerInfoWorld::TearDown();
    }
    /// An RGB565 pixel of the channels.
    static std::uint16_t Rgb565(unsigned red, unsigned green, unsigned blue)
    {
        return static_cast<std::uint16_t>(red << 11 | green << 5 | blue);
    }

    CPoint saved_;
};

TEST_F(PlayerInfoBlipTest, ItLiesAtTheProvincesMiniMapPointWithRingsFadingOutwards)
{
    const CPlayerInfoBlip blip(kProvince, 0);
    EXPECT_STREQ(blip.GetName(), "d");
    EXPECT_EQ(blip.GetPoint().x, kOnMiniMap.x);
    EXPECT_EQ(blip.GetPoint().y, kOnMiniMap.y);
    // Ring k at (10 - k) x 25.5, truncated.
    const std::int32_t phases[] = {255, 229, 204, 178, 153, 127, 102, 76, 51, 25};
    for (std::int32_t k = 0; k < CPlayerInfoBlip::kRings; ++k) {
        EXPECT_EQ(blip.GetPhase(k), phases[k]) << "ring " << k;
    }
}

TEST_F(PlayerInfoBlipTest, EachRingTintsTheOutlineOfItsSquareKeepingBlueAndItsPhaseOfGreenAndRed)
{
    CImage& screen = *CVideo::GetDrawingImage();
    screen.Fill(0xFFFF);
    CPlayerInfoBlip blip(kProvince, 0);
    EXPECT_EQ(blip.Draw(0), 0);
    // White is (31, 63, 31). Ring k's outline: rows y - k - 5 and y + k + 4, columns
    // x - k - 5 and x + k + 4. Ring 9 keeps 25 / 255 of green and red: 3 and 6; ring 1
    // 229 / 255: 27 and 56; ring 0 all. Corners lie under two bars and are tinted twice.
    const struct {
        std::int32_t dx;
        std::int32_t dy;
        std::uint16_t pixel;
    } cases[] = {
        {0, -14, Rgb565(3, 6, 31)},   // ring 9, top
        {0, 13, Rgb565(3, 6, 31)},    // ring 9, bottom
        {-14, 0, Rgb565(3, 6, 31)},   // ring 9, left
        {13, 0, Rgb565(3, 6, 31)},    // ring 9, right
        {-14, -14, Rgb565(0, 0, 31)}, // ring 9's corner: 3 and 6 tinted again
        {13, 13, Rgb565(0, 0, 31)},
        {0, -6, Rgb565(27, 56, 31)},  // ring 1, top
        {0, -5, 0xFFFF},              // ring 0 keeps everything
        {0, -4, 0xFFFF},              // inside the rings
        {0, 0, 0xFFFF},
        {0, -15, 0xFFFF},             // outside them
        {0, 14, 0xFFFF},
        {-15, 0, 0xFFFF},
        {14, 0, 0xFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PixelAt(screen, kOnMiniMap.x + c.dx, kOnMiniMap.y + c.dy), c.pixel) << c.dx << ", " << c.dy;
    }

    // Five running ticks on, ring 0 has started again at 20 and ring 9 stands at 45:
    // 20 / 255 keeps 2 and 4, 45 / 255 keeps 5 and 11.
    PassTicks(5);
    blip.Draw(0);
    screen.Fill(0xFFFF);
    blip.Draw(0);
    EXPECT_EQ(PixelAt(screen, kOnMiniMap.x, kOnMiniMap.y - 5), Rgb565(2, 4, 31)) << "ring 0";
    EXPECT_EQ(PixelAt(screen, kOnMiniMap.x, kOnMiniMap.y - 14), Rgb565(5, 11, 31)) << "ring 9";
}

TEST_F(PlayerInfoBlipTest, PhasesGainFourARunningTickAndRingZeroSoundsEachTimeItStartsAgain)
{
    CPlayerInfoBlip blip(kProvince, 0);
    const int soundsBefore = GetPlayedSamples().count;
    // No time passed: ring 0 stays at the top, 255, and does not start again.
    blip.Draw(0);
    EXPECT_EQ(blip.GetPhase(0), 255);
    EXPECT_EQ(GetPlayedSamples().count, soundsBefore);
    PassTicks(5);
    blip.Draw(0);
    // + 20: ring 0 passes 255 and starts again at 20, with its sound.
    EXPECT_EQ(blip.GetPhase(0), 20);
    EXPECT_EQ(blip.GetPhase(1), 249);
    EXPECT_EQ(blip.GetPhase(9), 45);
    EXPECT_EQ(GetPlayedSamples().count, soundsBefore + 1);
    EXPECT_EQ(GetPlayedSamples().last, CPlayerInfoBlip::kSound);

    // A drawing a tick: from 20 it passes 255 after 59 ticks (256 - 255 = 1), then
    // every 64 (257, 258).
    std::vector<int> soundedAt;
    for (int tick = 1; tick <= 200; ++tick) {
        const int before = GetPlayedSamples().count;
        PassTicks(1);
        blip.Draw(0);
        if (GetPlayedSamples().count != before) {
            soundedAt.push_back(tick);
        }
    }
    EXPECT_EQ(soundedAt, (std::vector<int>{59, 123, 187}));

    // Game time standing still, the rings stand still too.
    const std::int32_t phase = blip.GetPhase(3);
    GetTimer()->Stop();
    PassTicks(100);
    const int paused = GetPlayedSamples().count;
    blip.Draw(0);
    EXPECT_EQ(blip.GetPhase(3), phase);
    EXPECT_EQ(GetPlayedSamples().count, paused);
}

TEST_F(PlayerInfoBlipTest, ABlipOfSomeSecondsGoesAfterThatMuchRunningTimeAndOneOfNoneStays)
{
    auto tick = Event(kTickLoop);
    auto remove = Event(kRemovePlayerInfo);
    CPlayerInfoBlip timed(kProvince, 2);
    CPlayerInfoBlip lasting(kProvince, 0);
    PassTicks(139);
    EXPECT_EQ(timed.HandleEvent(tick.get()), 0);
    // Paused, the clock's total ticks go on but not the running ones it counts.
    GetTimer()->Stop();
    PassTicks(500);
    EXPECT_EQ(timed.HandleEvent(tick.get()), 0);
    GetTimer()->CheckRunning();
    PassTicks(1);
    EXPECT_EQ(timed.HandleEvent(tick.get()), 1) << "2 x 70 running ticks";
    // Nothing but its time takes a blip away.
    PassTicks(10000);
    EXPECT_EQ(lasting.HandleEvent(tick.get()), 0);
    EXPECT_EQ(lasting.HandleEvent(remove.get()), 0);
}

} // namespace
