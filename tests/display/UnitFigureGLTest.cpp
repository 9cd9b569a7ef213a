/** @file UnitFigureGLTest.cpp A unit figure on a real display: drawn where its map point shows on the screen. */
#include "data/KeywordTable.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "graphics/CUnitSprite.h"
#include "platform/ddraw/DisplayState.h"
#include "world/CGameMapBase.h"

#include "display/GameWindowFixture.h"
#include "support/BitmapBytes.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Puts one sprite through the whole path, from files in a temporary folder to pixels read back
// from the window.
class UnitFigureGLTest : public GameWindowFixture {
protected:
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        Tarsk::ResetDisplayState();
        BuildKeywordTree();
    }
    // Sprites, cached images, keywords and the map view are shared by the whole process, so each
    // is put back for the next test. The video goes before the window it was made on.
    void TearDown() override
    {
        CUnitSprite::FreeSpriteSet();
        CSprite::ClearImageCache();
        FreeKeywordTree();
        MapViewRect() = {0, 0, 0, 0};
        MapViewOrigin() = {};
        CVideo::Release();
        Tarsk::ResetDisplayState();
        GameWindowFixture::TearDown();
    }

    TempDataFolder folder_;
};

TEST_F(UnitFigureGLTest, AFigureShowsWhereItsMapPointLiesOnTheScreen)
{
    CVideo::CVideoDevice(false);
    ASSERT_EQ(CVideo::SetVideoMode(1024, 768, 16), 1);
    // A look of 4 x 4 red pixels whose hot spot is its top left corner.
    BitmapBytes red;
    red.width = 4;
    red.height = 4;
    red.bits = 24;
    // The length 3 is given because the text holds zero bytes, at which a plain literal would end.
    // A 24 bit bitmap stores blue, green, red, so these bytes are red.
    for (int i = 0; i < 16; ++i) {
        red.pixels += std::string("\x00\x00\xFF", 3);
    }
    folder_.Write("gfx/map/units/bmp/red.bmp", red.Encode());
    folder_.Write("GFX/Map/Units/default.spr", "sprite = { bitmap = \"red.bmp\" origin = { x = 0 y = 0 } } ");
    MapViewRect() = {0, 0, 1024, 768};
    // The figure at (1100, 600) lies 100 units right of and below this origin, well inside the
    // view, so nothing of it is clipped.
    MapViewOrigin() = {1000, 500};
    MapZoomShift() = 0;

    CUnitSprite figure;
    ASSERT_TRUE(figure.FindTemplate());
    figure.SetPosition(1100, 600);
    const CPoint at = MapToScreen(1100, 600);
    // A black ground gives the pixels around the figure a known colour.
    CVideo::GetDrawingImage()->Fill(CVideo::MakeColor(0, 0, 0));
    figure.Draw(0);
    CVideo::Present();

    // The look covers x to x + 3 and y to y + 3. The probes take its first and last pixel, then
    // the first ones past the right and bottom edges and the one before the corner, so a shift by
    // one pixel fails.
    EXPECT_EQ(Shown(at.x, at.y), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Shown(at.x + 3, at.y + 3), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Shown(at.x + 4, at.y), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Shown(at.x, at.y + 4), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Shown(at.x - 1, at.y - 1), (std::array<int, 3>{0, 0, 0}));
}

} // namespace
