/** @file CSpriteWorldTest.cpp Tests of map sprites: the hot spot at the frame's centre, the random start frame, the map point. */
#include "graphics/CSpriteWorld.h"

#include "core/GameRandom.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

/// An 8-bit bitmap of the size, every pixel index 2.
std::string Picture(std::int32_t width, std::int32_t height)
{
    BitmapBytes file;
    file.width = width;
    file.height = height;
    file.bits = 8;
    // Rows are padded to a multiple of 4 bytes, dividing before multiplying: width 17 gives 20
    // bytes a row, so 140 for 7 rows.
    file.pixels = std::string(static_cast<std::size_t>((width + 3) / 4 * 4 * height), '\x02');
    return file.Encode();
}

class SpriteWorldTest : public testing::Test {
protected:
    // The tests write gfx/strip.bmp in different sizes under one name, so a picture left in the
    // shared cache could reach the next test.
    void TearDown() override { CSprite::ClearImageCache(); }

    TempDataFolder folder_;
    StandInVideo video_{64, 48};
};

TEST_F(SpriteWorldTest, TheHotSpotIsTheFramesCentre)
{
    folder_.Write("gfx/strip.bmp", Picture(17, 7));
    CSpriteWorld sprite("gfx\\strip.bmp");
    // Halves round down: 17 / 2 is 8 and 7 / 2 is 3.
    EXPECT_EQ(sprite.GetOriginX(), 8);
    EXPECT_EQ(sprite.GetOriginY(), 3);
    EXPECT_EQ(sprite.GetSpeed(), CSpriteWorld::kDefaultSpeed);
    EXPECT_FALSE(sprite.IsStatic());
    // Changing the frame count moves the hot spot to the new frame's centre: 17 / 4 gives frames 4
    // wide, so x becomes 2 while y stays.
    sprite.SetFrameCount(4);
    EXPECT_EQ(sprite.GetWidth(), 4);
    EXPECT_EQ(sprite.GetOriginX(), 2);
    EXPECT_EQ(sprite.GetOriginY(), 3);
    const CSpriteWorld blank(10, 6, 16);
    EXPECT_EQ(blank.GetOriginX(), 5);
    EXPECT_EQ(blank.GetOriginY(), 3);
    // A sprite made without arguments takes its size from this picture, which must therefore exist
    // before the constructor runs.
    folder_.Write("gfx/dummy.bmp", Picture(6, 4));
    const CSpriteWorld dummy;
    EXPECT_EQ(dummy.GetOriginX(), 3);
    EXPECT_EQ(dummy.GetOriginY(), 2);

    // Another picture keeps the hot spot and shows one frame.
    folder_.Write("gfx/other.bmp", Picture(30, 2));
    // An x of 7 tells a kept hot spot from a recomputed one, which would be 30 / 2 = 15.
    sprite.SetOrigin(7, 1);
    ASSERT_EQ(sprite.LoadImage("gfx\\other.bmp"), 1);
    EXPECT_EQ(sprite.GetOriginX(), 7);
    EXPECT_EQ(sprite.GetOriginY(), 1);
    EXPECT_EQ(sprite.GetFrameCount(), 1);
    EXPECT_EQ(sprite.GetWidth(), 30);
}

TEST_F(SpriteWorldTest, TheStartFrameIsRandomWithoutTouchingTheGamesGenerators)
{
    folder_.Write("gfx/strip.bmp", Picture(40, 2));
    GameSrand(7);
    SeedRandom(7);
    std::srand(7);
    // The first value after seeding is noted for each generator; seeding again below rewinds them,
    // so a single draw by the sprites would change the values compared at the end.
    const int game = GameRand();
    const int other = Random();
    const int library = std::rand();
    GameSrand(7);
    SeedRandom(7);
    std::srand(7);
    std::set<std::int32_t> starts;
    for (int i = 0; i < 40; ++i) {
        CSpriteWorld sprite("gfx\\strip.bmp");
        sprite.SetFrameCount(5);
        ASSERT_GE(sprite.GetFrame(), 0);
        ASSERT_LT(sprite.GetFrame(), 5);
        // Five frames in 40 pixels are 8 wide each, so frame 3 starts at 24.
        EXPECT_EQ(sprite.GetFrameRect().left, sprite.GetFrame() * 8);
        starts.insert(sprite.GetFrame());
    }
    // One repeated start frame would pass the range checks, so at least two different ones must
    // turn up in 40 sprites.
    EXPECT_GT(starts.size(), 1U);
    EXPECT_EQ(GameRand(), game);
    EXPECT_EQ(Random(), other);
    EXPECT_EQ(std::rand(), library);
}

TEST_F(SpriteWorldTest, ItKeepsAMapPointOfItsOwn)
{
    CSpriteWorld sprite(4, 4, 16);
    sprite.SetMapPosition(100, 200);
    sprite.MoveMap(-5, 7);
    EXPECT_EQ(sprite.GetMapPosition().x, 95);
    EXPECT_EQ(sprite.GetMapPosition().y, 207);
    EXPECT_EQ(sprite.GetX(), 0) << "the screen position is another";
    sprite.SetSpeed(9);
    EXPECT_EQ(sprite.GetSpeed(), 9);
}

} // namespace
