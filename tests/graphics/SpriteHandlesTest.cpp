/** @file SpriteHandlesTest.cpp Tests of the display's sprites behind the game state's handles: the kinds made and a coat of arms drawn through them. */
#include "graphics/SpriteHandles.h"

#include "countries/CTQCountry.h"
#include "countries/CoatOfArmsImages.h"
#include "drawing/CImage.h"
#include "drawing/CPalette.h"
#include "graphics/CImageNode.h"
#include "graphics/CSprite.h"
#include "graphics/CSpriteWorld.h"
#include "support/StandInVideo.h"
#include "world/CGameMapBase.h"

#include "countries/TagTestFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks sprite handles from both sides: a call goes in through the handle, and the result is read
// from the sprite behind it, reached by a cast to SpriteHandle. The installed maker decides which
// kind of sprite a handle gets, so it is set before each test body and taken out afterwards. The
// drawing tests build their pictures from small bitmaps written to the folder or from blank
// sprites, then compare single pixels with colours worked out by hand.
class SpriteHandlesTest : public testing::Test {
protected:
    void SetUp() override { InstallSpriteMaker(); }
    void TearDown() override
    {
        // The maker and the image cache are shared by the whole program, so both are reset here.
        // TearDown runs before the fixture's members are destroyed, so the video still exists
        // while the cache is emptied.
        SetSpriteMaker({});
        CSprite::ClearImageCache();
    }

    TagTestFolder folder_;
    StandInVideo video_{64, 48};
};

TEST_F(SpriteHandlesTest, ScreenSpritesArePlainAndMapSpritesWorldSprites)
{
    // The test writes no such picture, yet a handle must come back that remembers the name it was
    // asked for.
    const auto screen = MakeSprite("gfx\\none.bmp");
    const auto map = MakeSprite("gfx\\none.bmp", CSpriteHandle::Kind::kMap);
    const auto blank = MakeBlankSprite(8, 6, 16, CSpriteHandle::Kind::kMap);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(dynamic_cast<CSpriteWorld*>(&static_cast<SpriteHandle&>(*screen).GetSprite()), nullptr);
    EXPECT_NE(dynamic_cast<CSpriteWorld*>(&static_cast<SpriteHandle&>(*map).GetSprite()), nullptr);
    // Both kinds must point to the same image node, so a picture asked for twice under one name is
    // held once.
    EXPECT_EQ(static_cast<SpriteHandle&>(*map).GetSprite().GetImage(), static_cast<SpriteHandle&>(*screen).GetSprite().GetImage())
        << "one file, one picture";
    const auto screenBlank = MakeBlankSprite(8, 6, 16);
    EXPECT_NE(dynamic_cast<CSpriteWorld*>(&static_cast<SpriteHandle&>(*blank).GetSprite()), nullptr);
    EXPECT_EQ(dynamic_cast<CSpriteWorld*>(&static_cast<SpriteHandle&>(*screenBlank).GetSprite()), nullptr);
    EXPECT_EQ(blank->GetWidth(), 8);
    EXPECT_EQ(blank->GetHeight(), 6);
    EXPECT_STREQ(screen->GetImageName(), "gfx\\none.bmp");
}

TEST_F(SpriteHandlesTest, TheHandleAsksAndSetsItsSprite)
{
    // The strip is 40 pixels wide, so four frames make each one 10 wide, which is the width the
    // handle reports below.
    folder_.Write("gfx/strip.bmp", EightBitBitmap(40, 4, [](int, int) { return 2; }));
    const auto handle = MakeSprite("gfx\\strip.bmp");
    CSprite& sprite = static_cast<SpriteHandle&>(*handle).GetSprite();
    handle->SetFrameCount(4);
    EXPECT_EQ(sprite.GetFrameCount(), 4);
    EXPECT_EQ(handle->GetFrameCount(), 4);
    EXPECT_EQ(handle->GetWidth(), 10);
    EXPECT_EQ(handle->GetHeight(), 4);
    handle->SetFrame(2);
    EXPECT_EQ(sprite.GetFrame(), 2);
    EXPECT_EQ(handle->GetFrame(), 2);
    // At one tick per frame a single Animate call is enough to move from frame 2 to frame 3.
    handle->SetAnimationSpeed(1);
    EXPECT_EQ(sprite.GetTicksPerFrame(), 1);
    EXPECT_EQ(handle->GetAnimationSpeed(), 1);
    handle->Animate();
    EXPECT_EQ(sprite.GetFrame(), 3);
    const CPalette palette;
    handle->SetPalette(&palette);
    EXPECT_EQ(sprite.GetPalette(), &palette);
    EXPECT_EQ(handle->GetPalette(), &palette);
    handle->SetPosition(5, 6);
    EXPECT_EQ(sprite.GetX(), 5);
    EXPECT_EQ(handle->GetX(), 5);
    EXPECT_EQ(handle->GetY(), 6);
    // Zoom level 1 halves the size, so the width of 10 becomes 5. From x = 5 the sprite then
    // covers 5 to 9, which is why the hit test at 10 misses; at full size it would hit.
    handle->SetZoom(1);
    EXPECT_EQ(sprite.GetZoom(), 1);
    EXPECT_EQ(handle->GetZoom(), 1);
    EXPECT_EQ(handle->GetWidth(), 5);
    EXPECT_TRUE(handle->HitTest(5, 6));
    EXPECT_FALSE(handle->HitTest(10, 6));

    // Drawn into another, it keeps its own surface and clip.
    const auto target = MakeBlankSprite(16, 16, 16);
    // The target is 16 by 16, so a surface or clip left over from this call would show up in the
    // checks below, which expect the 64 by 48 screen.
    handle->DrawInto(*target);
    EXPECT_EQ(sprite.GetSurface(), CVideo::GetDrawingImage());
    EXPECT_EQ(sprite.GetClipRect().right, 64);
    EXPECT_EQ(sprite.GetClipRect().bottom, 48);
}

TEST_F(SpriteHandlesTest, TheCoatOfArmsIsUnderlayArmsAtAQuarterInTheMiddleAndOverlay)
{
    // Different markers for the two palettes make an expected colour tell which palette was used
    // as well as which index.
    constexpr int kScreenMarker = 40;
    constexpr int kArmsMarker = 200;
    folder_.Write("gfx/palette/screen.bmp", PaletteBitmap(kScreenMarker));
    folder_.Write("gfx/palette/coa.bmp", PaletteBitmap(kArmsMarker));
    folder_.Write("gfx/palette/mask.bmp", PaletteBitmap(kArmsMarker));
    CVideo::SetGlobalPalette("screen.bmp");
    folder_.Write("gfx/dummy.bmp", EightBitBitmap(2, 2, [](int, int) { return 0; }));
    // Index 0 leaves a pixel open. The underlay fills only its left half, and the overlay only its
    // top row.
    folder_.Write("gfx/interface/control_underlay.bmp", EightBitBitmap(64, 64, [](int x, int) { return x < 32 ? 8 : 0; }));
    folder_.Write("gfx/interface/control_overlay.bmp", EightBitBitmap(64, 64, [](int, int y) { return y == 0 ? 64 : 0; }));
    // At a quarter, 128 pixels become 32, centred in 64 from 16 to 47. The colour change at source
    // column 64 lands at 16 + 16 = 32.
    folder_.Write("gfx/coa/NONE.bmp", EightBitBitmap(128, 128, [](int x, int) { return x < 64 ? 16 : 32; }));
    LoadCoatOfArmsImages();
    CTQCountry country(1401);
    country.BuildCoatOfArms();
    ASSERT_NE(country.GetCoatOfArms(), nullptr);
    CImageNode& marker = *static_cast<const SpriteHandle&>(*country.GetCoatOfArms()).GetSprite().GetImage();
    ASSERT_EQ(marker.GetWidth(), 64);
    ASSERT_EQ(marker.GetHeight(), 64);
    for (std::int32_t y = 0; y < 64; ++y) {
        for (std::int32_t x = 0; x < 64; ++x) {
            // The tests below follow the order of the layers, a later one replacing an earlier
            // one. Pixel (20, 20) goes from underlay 8 to arms 16, (40, 0) ends as overlay 64, and
            // (40, 5) keeps the key.
            std::uint16_t expected = 0x03E0; // the colour key shows what lies beneath
            if (x < 32) {
                expected = MarkedColour(kScreenMarker, 8);
            }
            if (x >= 16 && x < 48 && y >= 16 && y < 48) {
                expected = MarkedColour(kArmsMarker, x < 32 ? 16 : 32);
            }
            if (y == 0) {
                expected = MarkedColour(kScreenMarker, 64);
            }
            ASSERT_EQ(PixelAt(marker, x, y), expected) << x << ", " << y;
        }
    }
    FreeCoatOfArmsImages();
}

TEST_F(SpriteHandlesTest, ABlankMapSpriteDrawnOnTheMapLeavesTheMapWhereItHoldsTheKey)
{
    constexpr std::uint16_t kKey = 0x03E0;
    constexpr std::uint16_t kMap = 0x1111;
    constexpr std::uint16_t kRed = 0x7C00;
    constexpr std::uint16_t kBlue = 0x001F;
    // The map view is shared state, so it is reset before use and again at the end of the test.
    CGameMapBase::ResetMapView();
    CGameMapBase::SetDisplayRect(0, 0, 64, 48);
    CGameMapBase::CenterMapOn(0, 0); // the view's corner at map point (0, 0)
    CImage& screen = *CVideo::GetDrawingImage();
    screen.Fill(kMap);
    // A new blank sprite holds the key in every pixel, so only the three pixels set below may
    // reach the screen.
    const auto arms = MakeBlankSprite(4, 2, 16, CSpriteHandle::Kind::kMap);
    CImageNode& picture = *static_cast<SpriteHandle&>(*arms).GetSprite().GetImage();
    SetPixelAt(picture, 1, 0, kRed);
    SetPixelAt(picture, 0, 1, kBlue);
    SetPixelAt(picture, 3, 1, kRed);
    arms->SetPosition(12, 5); // its centre: the corner at (10, 4)
    MapViewSurface map;
    arms->DrawInto(map);
    // The window covers columns 9 to 14 and rows 4 and 5, one column more than the picture on
    // either side. Picture pixel (1, 0) lands on screen at (11, 4), which is expected[0][2].
    const std::uint16_t expected[2][6] = {{kMap, kMap, kRed, kMap, kMap, kMap},
                                          {kMap, kBlue, kMap, kMap, kRed, kMap}};
    for (std::int32_t y = 0; y < 2; ++y) {
        for (std::int32_t x = 0; x < 6; ++x) {
            EXPECT_EQ(PixelAt(screen, 9 + x, 4 + y), expected[y][x]) << 9 + x << ", " << 4 + y;
        }
    }
    EXPECT_EQ(PixelAt(picture, 0, 0), kKey);
    CGameMapBase::ResetMapView();
}

} // namespace
