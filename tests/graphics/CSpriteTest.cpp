/** @file CSpriteTest.cpp Tests of sprites: shared and private pictures, frames, animation, hit tests, zoom and drawing. */
#include "graphics/CSprite.h"

#include "drawing/CPalette.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "graphics/CImageCache.h"
#include "graphics/CImageNode.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// An 8-bit bitmap of the rows, top first, each row padded to 4 bytes.
std::string EightBit(const std::vector<std::string>& rows)
{
    BitmapBytes file;
    // The first row sets the width, so there must be at least one row and all must be equally
    // long.
    file.width = static_cast<std::int32_t>(rows.front().size());
    file.height = static_cast<std::int32_t>(rows.size());
    file.bits = 8;
    // Bitmaps store their bottom row first, so the rows are appended in reverse.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::string stored = *row;
        // Rounds up to a multiple of 4: a row of 6 pixels is stored as 8 bytes, one of 8 stays as
        // it is.
        stored.resize((stored.size() + 3) / 4 * 4, '\0');
        file.pixels += stored;
    }
    return file.Encode();
}

/// A row of the width, every pixel the index.
std::string Row(std::size_t width, char index)
{
    return std::string(width, index);
}

/// The video of a 64 x 48 display over a fresh data folder.
class SpriteTest : public testing::Test {
protected:
    // The image cache outlives a single test, and several tests use the same file names; clearing
    // it keeps a picture from one test's folder out of the next.
    void TearDown() override { CSprite::ClearImageCache(); }

    TempDataFolder folder_;
    StandInVideo video_{64, 48};
};

TEST_F(SpriteTest, TheImageNameHashIgnoresCaseAndTakesBytesUnsigned)
{
    // The bucket is the sum of the lowered bytes modulo 511. For "zzzzz" that is 610 % 511 = 99;
    // for the two high bytes it is 201 + 233 = 434, where signed bytes would sum to -78.
    const struct {
        const char* name;
        std::size_t bucket;
    } cases[] = {
        {"abc", (97 + 98 + 99) % 511},
        {"ABC", (97 + 98 + 99) % 511},
        {"\xC9\xE9", (0xC9 + 0xE9) % 511}, // above 0x7F: no negative bucket
        {"zzzzz", (5 * 122) % 511},
        {"", 0},
        // The edges of the fold: only A-Z are lowered.
        {"@", 64}, {"A", 97}, {"Z", 122}, {"[", 91}, {"`", 96}, {"a", 97}, {"z", 122}, {"{", 123},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CImageCache::Hash(c.name), c.bucket) << c.name;
    }
}

TEST_F(SpriteTest, OneFileInTwoCasesSharesOnePictureThatGoesWithTheLastSprite)
{
    folder_.Write("gfx/Arms.bmp", EightBit({Row(8, 2), Row(8, 2)}));
    CImageCache& cache = GetImageCache();
    auto lower = std::make_unique<CSprite>("gfx\\arms.bmp");
    auto upper = std::make_unique<CSprite>("GFX\\ARMS.BMP");
    ASSERT_NE(lower->GetImage(), nullptr);
    EXPECT_EQ(lower->GetImage(), upper->GetImage());
    // Two sprites give a count of 2, so the cache's own entry is not counted; this is what lets
    // the picture go with its last sprite.
    EXPECT_EQ(lower->GetImage()->GetReferenceCount(), 2);
    EXPECT_EQ(cache.GetCount(), 1U);
    EXPECT_EQ(lower->GetWidth(), 8);

    lower.reset();
    EXPECT_EQ(upper->GetImage()->GetReferenceCount(), 1);
    EXPECT_EQ(cache.Find("Gfx\\Arms.bmp"), upper->GetImage());
    upper.reset();
    EXPECT_EQ(cache.GetCount(), 0U);
    EXPECT_EQ(cache.Find("gfx\\arms.bmp"), nullptr);
}

TEST_F(SpriteTest, LoadingAnotherPictureDropsTheHotSpotAndTheFrames)
{
    folder_.Write("gfx/strip.bmp", EightBit({Row(8, 2)}));
    folder_.Write("gfx/other.bmp", EightBit({Row(6, 2), Row(6, 2)}));
    CSprite sprite("gfx\\strip.bmp");
    // Frames and hot spot are set to values other than the defaults, so the checks after loading
    // can tell that they were reset. A frame count left at 4 would give a width of 6 / 4 = 1
    // instead of 6.
    sprite.SetFrameCount(4);
    sprite.SetOrigin(3, 5);
    ASSERT_EQ(sprite.LoadImage("gfx\\other.bmp"), 1);
    EXPECT_EQ(sprite.GetOriginX(), 0);
    EXPECT_EQ(sprite.GetOriginY(), 0);
    EXPECT_EQ(sprite.GetFrameCount(), 1);
    EXPECT_EQ(sprite.GetWidth(), 6);
    EXPECT_EQ(GetImageCache().Find("gfx\\strip.bmp"), nullptr) << "its last sprite let go of it";
}

TEST_F(SpriteTest, AClearedCacheLeavesThePicturesWithTheirSprites)
{
    folder_.Write("gfx/strip.bmp", EightBit({Row(8, 2)}));
    const CSprite before("gfx\\strip.bmp");
    // Clearing only forgets the entries: the first sprite keeps its picture and size, while the
    // next request for the same name finds nothing cached and loads a second picture.
    CSprite::ClearImageCache();
    EXPECT_EQ(GetImageCache().GetCount(), 0U);
    EXPECT_EQ(before.GetWidth(), 8);
    const CSprite after("gfx\\strip.bmp");
    EXPECT_NE(after.GetImage(), before.GetImage());
}

TEST_F(SpriteTest, AReloadedPictureIsPrivate)
{
    folder_.Write("gfx/arms.bmp", EightBit({Row(4, 2)}));
    const CSprite shared("gfx\\arms.bmp");
    auto own = std::make_unique<CSprite>("gfx\\arms.bmp");
    // The sprite leaves the shared picture for a copy of its own, so the shared count falls from 2
    // to 1 and the cache entry still names the shared one.
    ASSERT_EQ(own->ReloadImage(), 1);
    ASSERT_NE(own->GetImage(), shared.GetImage());
    EXPECT_STREQ(own->GetImageName(), "gfx\\arms.bmp");
    EXPECT_EQ(shared.GetImage()->GetReferenceCount(), 1);
    EXPECT_EQ(GetImageCache().Find("gfx\\arms.bmp"), shared.GetImage());

    SetByteAt(*own->GetImage(), 0, 0, 9);
    EXPECT_EQ(ByteAt(*shared.GetImage(), 0, 0), 2) << "drawing into it leaves the others";
    // The private picture has the same name as the cached one, so its end must not remove the
    // cache entry by name.
    own.reset();
    EXPECT_EQ(GetImageCache().Find("gfx\\arms.bmp"), shared.GetImage());
    EXPECT_EQ(GetImageCache().GetCount(), 1U);

    CSprite blank(4, 4, 16);
    EXPECT_EQ(blank.ReloadImage(), 0) << "a blank picture has no file";
    EXPECT_NE(blank.GetImage(), nullptr);
}

TEST_F(SpriteTest, AMissingBitmapShowsTheDummyUnderItsOwnName)
{
    // The size of 6 x 3 identifies the dummy in the checks, as no other picture exists in this
    // folder.
    folder_.Write("gfx/dummy.bmp", EightBit({Row(6, 2), Row(6, 2), Row(6, 2)}));
    const CSprite missing("gfx\\missing.bmp");
    EXPECT_EQ(missing.GetWidth(), 6);
    EXPECT_EQ(missing.GetHeight(), 3);
    EXPECT_STREQ(missing.GetImageName(), "gfx\\missing.bmp");
    // A sprite made without a name shows the dummy as well.
    const CSprite dummy;
    EXPECT_EQ(dummy.GetWidth(), 6);
}

TEST_F(SpriteTest, FramesDivideTheWidthAndTooFewCountAsOne)
{
    folder_.Write("gfx/strip.bmp", EightBit({Row(100, 2)}));
    CSprite sprite("gfx\\strip.bmp");
    // 100 / 3 is rounded down to 33, so frame 2 covers columns 66 to 98 and column 99 is left
    // over.
    sprite.SetFrameCount(3);
    EXPECT_EQ(sprite.GetWidth(), 33);
    sprite.SetFrame(2);
    const Windows::RECT& rect = sprite.GetFrameRect();
    EXPECT_EQ(rect.left, 66);
    EXPECT_EQ(rect.right, 99) << "the last column never shows";
    EXPECT_EQ(rect.bottom, 1);
    for (const std::int32_t count : {0, -4}) {
        sprite.SetFrameCount(count);
        EXPECT_EQ(sprite.GetFrameCount(), 1) << count;
        EXPECT_EQ(sprite.GetWidth(), 100) << count;
    }
}

TEST_F(SpriteTest, AnimationWrapsAndStopsAtTheEndWhenAsked)
{
    folder_.Write("gfx/strip.bmp", EightBit({Row(8, 2)}));
    // With 4 frames of 25 ticks, 30 ticks make one step and leave 5 on the counter: frame 3 wraps
    // to 0 and finishes the cycle. When stopping at the end, the same step also zeroes the speed
    // and the counter. 100 ticks make 4 steps, from frame 2 round to 2 again, which still counts
    // as a finished cycle.
    const struct {
        std::int32_t frame;
        std::int32_t ticks;
        bool stopAtEnd;
        std::int32_t shown;
        bool finished;
        std::int32_t counter;
        std::int32_t ticksPerFrame;
    } cases[] = {
        {3, 30, false, 0, true, 5, 25},
        {3, 30, true, 0, true, 0, 0},
        {1, 30, true, 2, false, 5, 25},
        {0, 24, false, 0, false, 24, 25},
        {2, 100, false, 2, true, 0, 25}, // a whole cycle comes back to the same frame
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " + " << c.ticks << (c.stopAtEnd ? " stopping" : ""));
        CSprite sprite("gfx\\strip.bmp");
        sprite.SetFrameCount(4);
        sprite.SetTicksPerFrame(25);
        sprite.SetStopAtEnd(c.stopAtEnd);
        sprite.SetFrame(c.frame);
        sprite.AnimateTicks(c.ticks);
        EXPECT_EQ(sprite.GetFrame(), c.shown);
        // The strip is 8 pixels wide, so each of its 4 frames is 2 wide.
        EXPECT_EQ(sprite.GetFrameRect().left, c.shown * 2);
        EXPECT_EQ(sprite.IsCycleFinished(), c.finished);
        EXPECT_EQ(sprite.GetTickCounter(), c.counter);
        EXPECT_EQ(sprite.GetTicksPerFrame(), c.ticksPerFrame);
    }
}

TEST_F(SpriteTest, OneTickAtATimeTheLastFrameGoesBackToTheFirst)
{
    folder_.Write("gfx/strip.bmp", EightBit({Row(8, 2)}));
    CSprite sprite("gfx\\strip.bmp");
    sprite.SetFrameCount(4);
    sprite.Animate();
    EXPECT_EQ(sprite.GetFrame(), 0) << "no speed, no animation";
    EXPECT_EQ(sprite.GetTickCounter(), 1) << "the ticks count all the same";
    sprite.SetTicksPerFrame(3);
    // Neither the new speed nor the new frame resets the counter, which still holds the 1 from
    // before. The next tick makes it 2, below 3, and the one after reaches 3 and wraps the frame.
    sprite.SetFrame(3);
    sprite.Animate();
    EXPECT_EQ(sprite.GetFrame(), 3);
    sprite.Animate();
    EXPECT_EQ(sprite.GetFrame(), 0);
    EXPECT_TRUE(sprite.IsCycleFinished());
    EXPECT_EQ(sprite.GetTickCounter(), 0);
}

TEST_F(SpriteTest, TheTickEventAnimatesAndAFinishedCycleAsksToBeDeleted)
{
    folder_.Write("gfx/strip.bmp", EightBit({Row(8, 2)}));
    CSprite sprite("gfx\\strip.bmp");
    sprite.SetFrameCount(4);
    CTQAnimTickEvent ticks;
    ticks.SetType(CTQEVT_TICK_ANIMATIONS);
    // At 5 ticks per frame each such event is two steps: the first goes from frame 0 to 2, the
    // second from 2 past the end to 0, which finishes the cycle.
    ticks.Set(CTQAnimTickEventData::ticks, 10U);
    EXPECT_EQ(sprite.HandleEvent(&ticks), 0);
    EXPECT_EQ(sprite.GetTickCounter(), 0) << "not animated: the event is not looked at";

    sprite.SetTicksPerFrame(5);
    // Makes a finished cycle answer 1, the value on which a sprite list deletes its member.
    sprite.SetReportFinished(true);
    EXPECT_EQ(sprite.HandleEvent(&ticks), 0);
    EXPECT_EQ(sprite.GetFrame(), 2);
    EXPECT_EQ(sprite.HandleEvent(&ticks), 1) << "the cycle played";
    CTQAnimTickEvent other;
    // Only the type differs: even after a finished cycle, an event that is not the animation tick
    // is answered with 0.
    other.SetType(CTQEVT_TIMER_DAY);
    EXPECT_EQ(sprite.HandleEvent(&other), 0);
}

TEST_F(SpriteTest, AColourKeyPixelIsNoHitUnlessTheWholeBoxCounts)
{
    CSprite sprite(8, 4, 16); // blank: all colour key
    // Read by the unzoomed test: the point 113, 22 lies 2 right of and 1 below the box's corner at
    // 111, 21.
    SetPixelAt(*sprite.GetImage(), 2, 1, 0x1234);
    // Read by the zoomed test, where the point 112, 22 has the offset 1, 1 and so reads pixel 2,
    // 2.
    SetPixelAt(*sprite.GetImage(), 2, 2, 0x1234);
    sprite.SetPosition(10, 20);
    sprite.SetOrigin(1, 1);
    sprite.SetParentOffset(100, 0);
    // Box: x from 111 to 118, y from 21 to 24.
    EXPECT_TRUE(sprite.HitTest(113, 22));
    EXPECT_FALSE(sprite.HitTest(112, 22)) << "colour key";
    EXPECT_FALSE(sprite.HitTest(110, 22));
    EXPECT_FALSE(sprite.HitTest(119, 22));
    EXPECT_FALSE(sprite.HitTest(113, 25));
    // Now the pixels are not looked at: 112, 22, refused above for its colour key, counts, and
    // only the box's edges still decide.
    sprite.SetWholeBox(true);
    EXPECT_TRUE(sprite.HitTest(112, 22));
    EXPECT_TRUE(sprite.HitTest(118, 24));
    EXPECT_FALSE(sprite.HitTest(119, 24));
    EXPECT_EQ(sprite.GetPosition().x, 110) << "the hot spot is not taken off";

    // Zoomed, the box halves and the point reads the picture at twice its offset.
    sprite.SetWholeBox(false);
    // The box shrinks to 4 x 2, x from 111 to 114 and y from 21 to 22. The point 113, 22 is inside
    // but reads pixel 4, 2, which is colour key.
    sprite.SetZoom(1);
    EXPECT_TRUE(sprite.HitTest(112, 22));
    EXPECT_FALSE(sprite.HitTest(113, 22));
    EXPECT_FALSE(sprite.HitTest(115, 22)) << "outside the halved box";
    EXPECT_FALSE(sprite.HitTest(112, 23)) << "outside the halved box";
}

TEST_F(SpriteTest, ZoomSixDrawsAtFourWhileSizesShiftBySix)
{
    CSprite sprite(128, 64, 16);
    CImage surface(64, 48, 16, 1);
    sprite.SetSurface(&surface);
    // The sizes shift by the full 6, 128 to 2 and 64 to 1, but drawing hands the picture a shift
    // limited to the range 0 to 4, as the -3 below shows at the other end.
    sprite.SetZoom(6);
    EXPECT_EQ(sprite.GetWidth(), 2);
    EXPECT_EQ(sprite.GetHeight(), 1);
    sprite.Draw(0);
    EXPECT_EQ(sprite.GetImage()->GetZoomShift(), 4);
    sprite.SetZoom(-3);
    sprite.Draw(0);
    EXPECT_EQ(sprite.GetImage()->GetZoomShift(), 0);
}

TEST_F(SpriteTest, ABlankSpriteShowsTheColourKey)
{
    const CSprite sprite(4, 2, 16);
    // Two opposite corners stand for the whole picture, which is filled when the sprite is made;
    // having no file, it has an empty name.
    EXPECT_EQ(PixelAt(*sprite.GetImage(), 0, 0), 0x03E0);
    EXPECT_EQ(PixelAt(*sprite.GetImage(), 3, 1), 0x03E0);
    EXPECT_STREQ(sprite.GetImageName(), "");
}

TEST_F(SpriteTest, ItDrawsItsFrameAtThePositionLessTheHotSpotWithinTheClip)
{
    // Cut into two frames, the strip has index 2 throughout frame 0 and index 3 throughout frame
    // 1, so the colour drawn tells which frame was used.
    const std::string row("\x02\x02\x03\x03", 4);
    folder_.Write("gfx/strip.bmp", EightBit({row, row, row, row}));
    // The sprite keeps this palette's address, so the palette is declared first and outlives it.
    CPalette palette;
    palette.fullColours[2] = 0x0011;
    palette.fullColours[3] = 0x0022;
    CSprite sprite("gfx\\strip.bmp");
    sprite.SetPalette(&palette);
    EXPECT_EQ(sprite.GetPalette(), &palette);
    sprite.SetFrameCount(2);
    sprite.SetFrame(1);
    CImage surface(16, 8, 16, 1);
    sprite.SetSurface(&surface);
    // The frame's corner lands at x = 6 + 2 - 2 = 6 and y = 4 + 0 - 1 = 3. Being 2 x 4, it covers
    // columns 6 and 7 and rows 3 to 6; the zero checks sit just outside each side.
    sprite.SetPosition(6, 4);
    sprite.SetOrigin(2, 1);
    sprite.SetParentOffset(2, 0);
    sprite.Draw(0);
    EXPECT_EQ(PixelAt(surface, 6, 3), 0x0022);
    EXPECT_EQ(PixelAt(surface, 7, 6), 0x0022);
    EXPECT_EQ(PixelAt(surface, 5, 3), 0);
    EXPECT_EQ(PixelAt(surface, 8, 3), 0);
    EXPECT_EQ(PixelAt(surface, 6, 7), 0);
    EXPECT_EQ(PixelAt(surface, 6, 2), 0);

    // A fresh surface for each further drawing, so that pixels from the one before cannot satisfy
    // or spoil the checks.
    CImage clipped(16, 8, 16, 1);
    sprite.SetSurface(&clipped);
    // The clip starts at row 4, so the frame loses its top row, 3, and still shows from row 4 on.
    sprite.SetClip(0, 4, 16, 8);
    sprite.Draw(0);
    EXPECT_EQ(PixelAt(clipped, 6, 3), 0);
    EXPECT_EQ(PixelAt(clipped, 6, 4), 0x0022);

    CImage hidden(16, 8, 16, 1);
    sprite.SetSurface(&hidden);
    sprite.SetHidden(true);
    sprite.Draw(0);
    // This pixel lies inside both the frame and the clip, so only the hidden flag can have kept it
    // blank.
    EXPECT_EQ(PixelAt(hidden, 6, 4), 0);
}

TEST_F(SpriteTest, RunLengthFramesBlendAtTheSpritesOpacityUnlessLitOrMultiplied)
{
    folder_.Write("gfx/strip.bmp", EightBit({Row(4, 2)}));
    // An opacity below 32 turns the picture to blending at that value; from 32 on it is drawn as
    // plain system memory with opacity 0. Light and multiply keep their kind, and their opacity
    // becomes 31 whatever the sprite's own is.
    const struct {
        std::int32_t kind;
        std::int32_t opacity;
        std::int32_t drawnKind;
        std::int32_t drawnOpacity;
    } cases[] = {
        {CImageBase::kSystemMemory, 16, CImageBase::kBlend, 16},
        {CImageBase::kSystemMemory, 31, CImageBase::kBlend, 31},
        {CImageBase::kBlend, 32, CImageBase::kSystemMemory, 0},
        {CImageBase::kBlend, 40, CImageBase::kSystemMemory, 0},
        {CImageBase::kLight, 16, CImageBase::kLight, 31},
        {CImageBase::kMultiply, 40, CImageBase::kMultiply, 31},
    };
    for (const auto& c : cases) {
        CSprite sprite("gfx\\strip.bmp");
        // Encoding and changing the memory kind alter the picture itself, so the sprite first
        // takes a private one.
        ASSERT_EQ(sprite.ReloadImage(), 1);
        ASSERT_EQ(sprite.GetImage()->EncodeFrames(1), 1);
        sprite.GetImage()->SetMemoryKind(c.kind);
        sprite.SetOpacity(c.opacity);
        CImage surface(8, 2, 16, 1);
        sprite.SetSurface(&surface);
        // Drawing is what settles the picture's kind and opacity from the sprite's, so both are
        // read only afterwards.
        sprite.Draw(0);
        EXPECT_EQ(sprite.GetImage()->GetMemoryKind(), c.drawnKind) << c.kind << " at " << c.opacity;
        EXPECT_EQ(sprite.GetImage()->GetOpacity(), c.drawnOpacity) << c.kind << " at " << c.opacity;
    }
}

} // namespace
