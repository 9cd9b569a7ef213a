/** @file CSpriteWorldMapTest.cpp Tests of the map sprites: their definition block, their drawing on the map view and their hit tests. */
#include "graphics/CSpriteWorld.h"

#include "data/CScriptReader.h"
#include "data/KeywordTable.h"
#include "drawing/CImageBase.h"
#include "drawing/CPaletteDB.h"
#include "graphics/CImageNode.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "world/CGameMapBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr std::uint16_t kPaper = 0x1234;

/// An 8-bit strip of `width` x 2 pixels, top rows first, each row padded to 4 bytes;
/// colour v of the table is grey v.
std::string Strip(std::int32_t width, const std::string& topDownRows)
{
    BitmapBytes file;
    file.width = width;
    file.height = 2;
    file.bits = 8;
    for (int i = 0; i < 256; ++i) {
        file.table += std::string(3, static_cast<char>(i)) + '\0';
    }
    const std::size_t padded = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    for (int row = 1; row >= 0; --row) {
        std::string line = topDownRows.substr(static_cast<std::size_t>(row * width), static_cast<std::size_t>(width));
        line.resize(padded, '\0');
        file.pixels += line;
    }
    return file.Encode();
}

/// A 64 x 48 screen whose map view spans (16, 0) to (48, 32) and shows map (96, 192) at its
/// corner at full size, (64, 128) zoomed out once.
class CSpriteWorldMapTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        BuildKeywordTree();
        // Four frames of 2 x 2, all of colour 200.
        folder_.Write("gfx/map/units/bmp/walk.bmp", Strip(8, std::string(16, '\xC8')));
        CGameMapBase::SetDisplayRect(16, 0, 48, 32);
        CGameMapBase::CenterMapOn(112, 208);
        CVideo::GetDrawingImage()->Fill(kPaper);
    }
    void TearDown() override
    {
        reader_.Close();
        FreeKeywordTree();
        CGameMapBase::ResetMapView();
    }

    /// A map sprite read from the block.
    std::unique_ptr<CSpriteWorld> Read(const std::string& block)
    {
        reader_.Close();
        folder_.Write("gfx/map/units/walk.spr", block + " ");
        reader_.Open("gfx\\map\\units\\walk.spr", "r");
        auto sprite = std::make_unique<CSpriteWorld>();
        EXPECT_EQ(sprite->Read(reader_), 0);
        return sprite;
    }
    std::uint16_t Screen(std::int32_t x, std::int32_t y) { return PixelAt(*CVideo::GetDrawingImage(), x, y); }

    TempDataFolder folder_;
    StandInVideo video_{64, 48};
    CScriptReader reader_;
};

TEST_F(CSpriteWorldMapTest, ABlockWithoutOriginDrawsFromTheFramesCorner)
{
    const auto sprite = Read("sprite = { bitmap = walk.bmp frames = 4 speed = 9 }");
    EXPECT_EQ(sprite->GetOriginX(), 0);
    EXPECT_EQ(sprite->GetOriginY(), 0);
    EXPECT_EQ(sprite->GetFrameCount(), 4);
    EXPECT_EQ(sprite->GetWidth(), 2);
    EXPECT_EQ(sprite->GetSpeed(), 9);
    EXPECT_TRUE(sprite->GetImage()->HasFrames());
    EXPECT_FALSE(sprite->IsStatic());

    // "frames = 0" counts as one frame.
    const auto single = Read("sprite = { bitmap = walk.bmp frames = 0 origin = { x = 3 y = 1 } }");
    EXPECT_EQ(single->GetFrameCount(), 1);
    EXPECT_EQ(single->GetWidth(), 8);
    EXPECT_EQ(single->GetOriginX(), 3);
    EXPECT_EQ(single->GetOriginY(), 1);
}

TEST_F(CSpriteWorldMapTest, TransparencyAndOpacityChooseTheFramesStyle)
{
    struct Case {
        const char* keys;
        std::int32_t kind;
        std::int32_t opacity;
    };
    const Case cases[] = {
        {"transparency = 1", CImageBase::kLight, 31},
        {"transparency = 1 opacity = 40", CImageBase::kSystemMemory, 0},
        {"transparency = 1 opacity = 16", CImageBase::kBlend, 16},
        {"transparency = 2", CImageBase::kMultiply, 31},
    };
    for (const Case& c : cases) {
        // Each case its own file: the cache shares one picture among the sprites of a file.
        const std::string name = std::string("style") + std::to_string(&c - cases) + ".bmp";
        folder_.Write("gfx/map/units/bmp/" + name, Strip(8, std::string(16, '\xC8')));
        const auto sprite = Read("sprite = { bitmap = " + name + " frames = 4 " + c.keys + " }");
        EXPECT_EQ(sprite->GetImage()->GetMemoryKind(), c.kind) << c.keys;
        EXPECT_EQ(sprite->GetImage()->GetOpacity(), c.opacity) << c.keys;
    }
}

TEST_F(CSpriteWorldMapTest, OnTheMapTheSpriteDrawsAtItsScreenPointAtTheMapsZoom)
{
    const auto sprite = Read("sprite = { bitmap = walk.bmp frames = 4 origin = { x = 2 y = 0 } }");
    // Map (100, 206) less the origin is 2, 14 from the view's corner: screen (18, 14).
    sprite->SetMapPosition(100, 206);
    EXPECT_EQ(sprite->Draw(0), 0);
    EXPECT_NE(Screen(18, 14), kPaper);
    EXPECT_NE(Screen(19, 15), kPaper);
    EXPECT_EQ(Screen(20, 14), kPaper);
    EXPECT_EQ(Screen(17, 14), kPaper);
    EXPECT_EQ(Screen(18, 16), kPaper);

    // Drawn within the view's sides and top, down to the screen's bottom.
    CVideo::GetDrawingImage()->Fill(kPaper);
    sprite->SetClip(0, 0, 64, 48);
    sprite->SetMapPosition(96, 232); // screen (14, 40): left of the view, below it
    sprite->Draw(0);
    EXPECT_EQ(Screen(14, 40), kPaper);
    EXPECT_EQ(Screen(15, 41), kPaper);
    sprite->SetMapPosition(98, 232); // screen (16, 40)
    sprite->Draw(0);
    EXPECT_NE(Screen(16, 40), kPaper);
    EXPECT_NE(Screen(17, 41), kPaper);

    // Zoomed out once: 2, 9 from the corner, one pixel.
    CVideo::GetDrawingImage()->Fill(kPaper);
    CGameMapBase::SetMapZoom(1);
    sprite->SetMapPosition(70, 146);
    sprite->Draw(2);
    EXPECT_NE(Screen(18, 9), kPaper);
    EXPECT_EQ(Screen(19, 9), kPaper);
    EXPECT_EQ(Screen(18, 10), kPaper);
    // The map's zoom and the sprite's add up to at most 4.
    CGameMapBase::SetMapZoom(2);
    sprite->SetZoom(3);
    sprite->Draw(0);
    EXPECT_EQ(sprite->GetImage()->GetZoomShift(), 4);
}

TEST_F(CSpriteWorldMapTest, PassSixPutsTheFramesCornerAtTheMapPointOnItsOwnSurface)
{
    const auto sprite = Read("sprite = { bitmap = walk.bmp frames = 4 origin = { x = 3 y = 1 } }");
    CImage own(16, 16, 16, 1);
    own.Fill(kPaper);
    sprite->SetSurface(&own);
    sprite->SetClip(0, 0, 16, 16);
    sprite->SetMapPosition(4, 6);
    sprite->Draw(6);
    EXPECT_NE(PixelAt(own, 4, 6), kPaper);
    EXPECT_NE(PixelAt(own, 5, 7), kPaper);
    EXPECT_EQ(PixelAt(own, 3, 6), kPaper);
    EXPECT_EQ(PixelAt(own, 4, 5), kPaper);
    EXPECT_EQ(PixelAt(own, 6, 6), kPaper);
    EXPECT_EQ(Screen(18, 14), kPaper);
}

TEST_F(CSpriteWorldMapTest, AStaticSpriteDrawsIntoTheMapViewsImage)
{
    BitmapBytes palette;
    palette.table = std::string(256 * 4, '\x40');
    palette.pixels = std::string(4, '\0');
    folder_.Write("gfx/palette/units.bmp", palette.Encode());
    CImage view(32, 16, 16, 1);
    CGameMapBase::SetMapImage(&view);
    CSpriteWorld sprite;
    EXPECT_EQ(sprite.GetSurface(), CVideo::GetDrawingImage()); // made for the map view
    reader_.Close();
    folder_.Write("gfx/map/units/walk.spr", "sprite = { bitmap = walk.bmp static = yes palette = units.bmp } "
                                            "sprite = { bitmap = walk.bmp } ");
    reader_.Open("gfx\\map\\units\\walk.spr", "r");
    sprite.Read(reader_);
    EXPECT_TRUE(sprite.IsStatic());
    EXPECT_EQ(sprite.GetSurface(), &view);
    EXPECT_EQ(sprite.GetClipRect().right, 32);
    EXPECT_EQ(sprite.GetClipRect().bottom, 16);
    EXPECT_EQ(sprite.GetPalette(), GetPalette("units.bmp"));
    // Read again without "static", it draws on the map view.
    sprite.Read(reader_);
    EXPECT_FALSE(sprite.IsStatic());
    EXPECT_EQ(sprite.GetSurface(), CVideo::GetDrawingImage());
    EXPECT_EQ(sprite.GetClipRect().left, 16);
    EXPECT_EQ(sprite.GetClipRect().top, 0);
    EXPECT_EQ(sprite.GetClipRect().right, 48);
    EXPECT_EQ(sprite.GetClipRect().bottom, 32);
    GetPaletteDatabase().DeleteAll();
}

TEST_F(CSpriteWorldMapTest, TheScreenBoxCountsItsEdgesAndHitsShowTheFramesPixels)
{
    const auto sprite = Read("sprite = { bitmap = walk.bmp frames = 4 origin = { x = 3 y = 2 } }");
    sprite->SetMapPosition(101, 208); // box (18, 14) to (20, 16)
    struct Case {
        Windows::RECT rect;
        bool meets;
    };
    const Case cases[] = {
        {{20, 16, 30, 30}, true},  {{21, 14, 30, 30}, false}, {{0, 0, 18, 14}, true},
        {{0, 0, 17, 30}, false},   {{0, 17, 30, 30}, false},  {{19, 15, 19, 15}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sprite->IntersectsRect(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom), c.meets)
            << c.rect.left << ", " << c.rect.top << ", " << c.rect.right << ", " << c.rect.bottom;
    }
    EXPECT_TRUE(sprite->HitTestMap(18, 14, false));
    EXPECT_TRUE(sprite->HitTestMap(19, 15, false));
    EXPECT_FALSE(sprite->HitTestMap(20, 14, false));
    EXPECT_FALSE(sprite->HitTestMap(17, 14, false));
    EXPECT_FALSE(sprite->HitTestMap(18, 16, false));
    EXPECT_FALSE(sprite->HitTestMap(18, 13, false));

    // A plain strip of 2 frames 4 wide: frame 1 is 5 5 0 0 in both rows. At zoom 1 the
    // second screen pixel of the box shows picture column 2 of the frame, transparent.
    folder_.Write("gfx/strip.bmp", Strip(8, std::string("\x05\x05\x05\x05\x05\x05\x00\x00\x05\x05\x05\x05\x05\x05\x00\x00", 16)));
    CSpriteWorld plain("gfx\\strip.bmp");
    plain.SetFrameCount(2);
    plain.SetFrame(1);
    plain.SetOrigin(0, 0);
    plain.SetMapPosition(58, 146);
    CGameMapBase::SetMapZoom(1); // box (13, 9) to (15, 10)
    EXPECT_TRUE(plain.HitTestMap(13, 9, false));
    EXPECT_FALSE(plain.HitTestMap(14, 9, false));
    plain.SetWholeBox(true);
    EXPECT_TRUE(plain.HitTestMap(14, 9, false));
    // Placed: the map point is taken as the screen point of the plain hit test.
    CGameMapBase::SetMapZoom(0);
    plain.SetWholeBox(false);
    EXPECT_TRUE(plain.HitTestMap(58, 147, true));
    EXPECT_FALSE(plain.HitTestMap(60, 146, true));
}

} // namespace
