/** @file CUnitSpriteTest.cpp Tests of the unit figure: its looks from the animation files, its direction, its animation and variants, and its hit test. */
#include "graphics/CUnitSprite.h"

#include "core/GameRandom.h"
#include "data/KeywordTable.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "world/CGameMapBase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

/// An 8-bit strip of the size, every pixel index 2.
std::string Picture(std::int32_t width, std::int32_t height)
{
    BitmapBytes file;
    file.width = width;
    file.height = height;
    file.bits = 8;
    file.table = std::string(256 * 4, '\x40');
    // Bitmap rows are padded to a multiple of four bytes, so a strip 51 wide takes 52 bytes a row
    // and 520 bytes for 10 rows. With the unpadded size the data would be too short for its own
    // header.
    file.pixels = std::string(static_cast<std::size_t>((width + 3) / 4 * 4 * height), '\x02');
    return file.Encode();
}

/// The looks of the tests' animation files; the set is read by the first figure of a test.
class UnitSpriteTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        BuildKeywordTree();
        // With the view at the screen's corner, no scroll and no zoom, a map point and its screen
        // point have the same coordinates. The hit tests rely on this when they pass plain
        // numbers.
        MapViewRect() = {0, 0, 640, 480};
        MapViewOrigin() = {};
        MapZoomShift() = 0;
    }
    void TearDown() override
    {
        // The looks come from this test's own folder. Kept, they would still serve the figures of
        // the next test, which must read its own files.
        CUnitSprite::FreeSpriteSet();
        CSprite::ClearImageCache();
        FreeKeywordTree();
        MapViewRect() = {0, 0, 0, 0};
    }

    /// An animation file of the name whose look is the picture, in frames of the speed.
    void Look(const std::string& name, const std::string& picture, std::int32_t width, std::int32_t frames,
              std::int32_t speed, const std::string& more = "")
    {
        // The frames lie side by side, so the strip is width x frames wide. The height is fixed at
        // 10; a test that needs another writes the picture again after this call.
        folder_.Write("gfx/map/units/bmp/" + picture, Picture(width * frames, 10));
        folder_.Write("GFX/Map/Units/" + name, "sprite = { bitmap = \"" + picture + "\" frames = " +
                                                   std::to_string(frames) + " speed = " + std::to_string(speed) +
                                                   " " + more + " } ");
    }
    static std::string LookOf(const CUnitSprite& figure) { return figure.GetSprite().GetImageName(); }
    static int Tick(CUnitSprite& figure, std::uint32_t ticks)
    {
        CTQAnimTickEvent event;
        event.SetType(CTQEVT_TICK_ANIMATIONS);
        event.Set(CTQAnimTickEventData::ticks, ticks);
        return figure.HandleEvent(&event);
    }

    TempDataFolder folder_;
    StandInVideo video_{640, 480};
};

TEST_F(UnitSpriteTest, ANewFigureTakesTheLookOfTheFileWithoutKeyParts)
{
    // This name holds no key part, so its look stands under the key a new figure starts with. The
    // second file, with 4 frames instead of 2, shows that the choice is made by key and not by
    // being the only look.
    Look("default.spr", "default.bmp", 8, 2, 5);
    Look("T-ARMY A-WALK.SPR", "walk.bmp", 8, 4, 5);
    const CUnitSprite figure;
    EXPECT_EQ(figure.GetKey(), (SAnimationKey{5, 0, 3, 10, 1}));
    EXPECT_TRUE(figure.FindTemplate());
    EXPECT_EQ(LookOf(figure), "gfx\\map\\units\\bmp\\default.bmp");
    EXPECT_EQ(figure.GetSprite().GetFrameCount(), 2);
    EXPECT_EQ(figure.GetSprite().GetFrame(), 0);
    EXPECT_EQ(CUnitSprite::CountLive(), 3) << "the figure and its two looks";
}

TEST_F(UnitSpriteTest, OfTwoFilesWithOneKeyTheLaterNameWins)
{
    // The trailing 1 and 2 are no key parts. Both names give the key of a walking army and differ
    // only in their order.
    Look("t-army a-walk 1.spr", "first.bmp", 8, 1, 5);
    Look("t-army a-walk 2.spr", "second.bmp", 8, 1, 5);
    CUnitSprite figure;
    figure.SetKey(0, 0, UnitFigure::kWalk, UnitFigure::kNoDirection, 1);
    EXPECT_EQ(LookOf(figure), "gfx\\map\\units\\bmp\\second.bmp");
}

TEST_F(UnitSpriteTest, WithoutTheFolderNoFigureHasALookAndAKeyWithoutOneChangesNothing)
{
    // Nothing was written to the folder, so there is no look to find; making the figure must still
    // succeed.
    CUnitSprite figure;
    EXPECT_FALSE(figure.FindTemplate());
    const std::string before = LookOf(figure);
    figure.SetKeyPart(UnitFigure::kKind, 0);
    EXPECT_EQ(figure.GetKeyPart(UnitFigure::kKind), 0) << "the part keeps its new value";
    EXPECT_EQ(LookOf(figure), before);
    figure.SetKeyPart(9, 4);
    EXPECT_EQ(figure.GetKey(), (SAnimationKey{0, 0, 3, 10, 1})) << "no part 9";
    EXPECT_EQ(figure.GetKeyPart(9), 0);
}

TEST_F(UnitSpriteTest, DirectionsGoClockwiseFromNorthInSixteenthsOfATurn)
{
    // The borders between directions follow the tangent. At dx = 1000 one sixteenth of a turn lies
    // at dy = 1000 x tan 22.5 = 414.2, so 414 is still east and 415 is diagonal; three sixteenths
    // lie at 2414.2, between 2414 and 2415.
    const struct {
        std::int32_t dx;
        std::int32_t dy; // map y grows downwards
        std::int32_t direction;
    } cases[] = {
        {0, -10, 0},     {10, -10, 1},   {10, 0, 2},       {10, 10, 3},   {0, 10, 4},    {-10, 10, 5},
        {-10, 0, 6},     {-10, -10, 7},  {0, 0, 2},        // the same point faces east
        {1000, -415, 1}, {1000, -414, 2}, // just above and below one sixteenth of a turn
        {1000, -2414, 1}, {1000, -2415, 0}, // just below and above three sixteenths
        {1000, 414, 2},  {1000, 415, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CUnitSprite::GetDirectionOf(500, 500, 500 + c.dx, 500 + c.dy), c.direction) << c.dx << " " << c.dy;
    }
}

TEST_F(UnitSpriteTest, WalkToIdleRestartsAtTheFirstFrameAtTheIdleSpeed)
{
    Look("t-army a-walk.spr", "walk.bmp", 8, 4, 5);
    Look("t-army a-idle.spr", "idle.bmp", 8, 3, 9, "origin = { x = 4 y = 9 } static = yes");
    CUnitSprite figure;
    figure.SetKey(0, 0, UnitFigure::kWalk, UnitFigure::kNoDirection, 1);
    EXPECT_EQ(figure.GetSprite().GetTicksPerFrame(), 5);
    // Twelve ticks at 5 a frame are two frames with 2 ticks over, and the rest is kept for the
    // next event.
    EXPECT_EQ(Tick(figure, 12), 0);
    EXPECT_EQ(figure.GetSprite().GetTickCounter(), 2);
    EXPECT_EQ(Tick(figure, 100), 0) << "a walk loops without asking for a variant";

    // The walk was left in mid-cycle: 112 ticks are 22 frames and 2 ticks, and 22 mod 4 is 2.
    // Frame 0 and counter 0 below therefore come from the change of look.
    figure.SetKeyPart3(UnitFigure::kIdle);
    EXPECT_EQ(LookOf(figure), "gfx\\map\\units\\bmp\\idle.bmp");
    EXPECT_EQ(figure.GetSprite().GetFrame(), 0);
    EXPECT_EQ(figure.GetSprite().GetTickCounter(), 0);
    EXPECT_EQ(figure.GetSprite().GetTicksPerFrame(), 9);
    EXPECT_FALSE(figure.GetSprite().IsCycleFinished());
    EXPECT_EQ(figure.GetSprite().GetOriginX(), 4);
    EXPECT_EQ(figure.GetSprite().GetOriginY(), 9);
    EXPECT_TRUE(figure.GetSprite().IsStatic()) << "a static look draws into the map's own image";
    // The static flag belongs to the look, so going back to a look without it must clear it.
    figure.SetKeyPart3(UnitFigure::kWalk);
    EXPECT_FALSE(figure.GetSprite().IsStatic());
}

TEST_F(UnitSpriteTest, AnIdleCycleDrawsAVariantFromTheDisplaysOwnGeneratorAndKeepsLoopingWithoutItsLook)
{
    Look("t-army a-idle.spr", "idle.bmp", 8, 2, 1);
    Look("t-army a-idle v-2.spr", "idle2.bmp", 8, 2, 1);
    CUnitSprite figure;
    figure.SetKey(0, 0, UnitFigure::kIdle, UnitFigure::kNoDirection, 1);
    // Notes the first number each shared generator gives for seed 7, then seeds both again. If the
    // figure drew from either during the loop, the numbers compared at the end would differ.
    GameSrand(7);
    SeedRandom(7);
    const int game = GameRand();
    const int other = Random();
    GameSrand(7);
    SeedRandom(7);
    std::set<std::int32_t> variants;
    std::string look = LookOf(figure);
    for (int i = 0; i < 60; ++i) {
        // Two frames of one tick each make a cycle of 2 ticks, so each event ends one cycle and
        // brings one draw of a variant.
        EXPECT_EQ(Tick(figure, 2), 0);
        const std::int32_t variant = figure.GetKeyPart(UnitFigure::kVariant);
        variants.insert(variant);
        // Variants 1 and 2 have looks of their own; the others leave the last one looping.
        if (variant <= 2) {
            look = variant == 1 ? "gfx\\map\\units\\bmp\\idle.bmp" : "gfx\\map\\units\\bmp\\idle2.bmp";
        }
        EXPECT_EQ(LookOf(figure), look) << variant;
        EXPECT_EQ(figure.GetSprite().GetTicksPerFrame(), 1) << "still animated";
    }
    // Sixty draws are enough to meet all five: if they are equally likely, one stays out about
    // once in 130,000 runs.
    EXPECT_EQ(variants, (std::set<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(GameRand(), game);
    EXPECT_EQ(Random(), other);
}

TEST_F(UnitSpriteTest, AWideFigureIsHitOnlyInTheFiftyPixelBoxAboutItsScaledHotSpot)
{
    // 100 x 10 with its hot spot at (50, 10): the box runs from 25 left of the point, 10 up.
    Look("t-army.spr", "wide.bmp", 100, 1, 5, "origin = { x = 50 y = 10 }");
    CUnitSprite wide;
    wide.SetKeyPart1(0);
    wide.SetPosition(200, 100);
    // The box is half-open: x runs from 175 to 224 and y from 90 to 99, so 225 and 100 already
    // miss. The picture is 10 high, below the limit of 70, and keeps its height.
    const struct {
        std::int32_t x;
        std::int32_t y;
        bool hit;
    } cases[] = {{175, 90, true}, {224, 99, true}, {174, 95, false}, {225, 95, false}, {200, 89, false}, {200, 100, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(wide.HitTest(c.x, c.y), c.hit) << c.x << " " << c.y;
    }
    // Zoomed out once the box is half as wide and high on the screen.
    MapZoomShift() = 1;
    const CPoint corner = MapToScreen(175, 90);
    // At shift 1 the 50 x 10 box covers 25 x 5 on the screen, so an offset of (24, 4) is its last
    // pixel and 25 is past it.
    EXPECT_TRUE(wide.HitTest(corner.x + 24, corner.y + 4));
    EXPECT_FALSE(wide.HitTest(corner.x + 25, corner.y));
}

TEST_F(UnitSpriteTest, ATallWideFigureIsHitInABoxSeventyHighItsHotSpotScaledToIt)
{
    // 60 x 75 with its hot spot at (30, 16): the box is 50 x 70, its hot spot at
    // (30 x 5000 / 60 / 100, 70 x 16 x 100 / 75 / 100) = (25, 14).
    Look("t-army.spr", "tall.bmp", 60, 1, 5, "origin = { x = 30 y = 16 }");
    // Replaces the picture of height 10 that the helper has just written. This must come before
    // the first figure is made, since that one reads the files.
    folder_.Write("gfx/map/units/bmp/tall.bmp", Picture(60, 75));
    CUnitSprite tall;
    tall.SetKeyPart1(0);
    tall.SetPosition(200, 100);
    // The scaled hot spot is cut, not rounded: 1120 / 75 = 14.93 gives 14. The box then spans y
    // from 100 - 14 = 86 to 155; with 15 it would start at 85, which the third case rules out.
    const struct {
        std::int32_t x;
        std::int32_t y;
        bool hit;
    } cases[] = {{175, 86, true}, {224, 155, true}, {175, 85, false}, {200, 156, false}, {174, 100, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(tall.HitTest(c.x, c.y), c.hit) << c.x << " " << c.y;
    }
}

TEST_F(UnitSpriteTest, AFigureFiftyOneWideIsHitInTheBoxAndFiftyWideOnItsFrame)
{
    // These two widths stand on either side of the limit: 51 is tested against the fixed box, 50
    // against its own frame. Both must accept x from 100 to 149.
    Look("t-army.spr", "wide.bmp", 51, 1, 5, "origin = { x = 0 y = 0 }");
    Look("t-arab.spr", "narrow.bmp", 50, 1, 5, "origin = { x = 0 y = 0 }");
    CUnitSprite wide;
    wide.SetKeyPart1(0);
    CUnitSprite narrow;
    narrow.SetKeyPart1(1);
    wide.SetPosition(100, 100);
    narrow.SetPosition(100, 100);
    EXPECT_TRUE(wide.HitTest(149, 109));
    EXPECT_FALSE(wide.HitTest(150, 105)) << "the 51st column lies outside the box";
    EXPECT_TRUE(narrow.HitTest(149, 109));
    EXPECT_FALSE(narrow.HitTest(150, 105));
}

} // namespace
