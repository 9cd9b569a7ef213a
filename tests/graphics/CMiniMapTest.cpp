/** @file CMiniMapTest.cpp Tests of the mini map: its conversions and clicks, the events it takes, its picture and the frame of the view. */
#include "graphics/CMiniMap.h"

#include "drawing/CImage.h"
#include "graphics/CGameMapDrawable.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "world/CGameMap.h"
#include "world/CGameMapBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace {

/// A point as a pair, which the checks can compare and print.
std::pair<std::int32_t, std::int32_t> XY(CPoint point)
{
    return {point.x, point.y};
}

constexpr std::uint16_t kWhite = 0xFFFF;

/// The picture's pixel: its row in the high byte, its column in the low one.
std::uint16_t PicturePixel(std::int32_t x, std::int32_t y)
{
    return static_cast<std::uint16_t>(((y + 1) << 8) | (x + 1));
}

/// The drawing image's pixel before anything is drawn over it.
std::uint16_t Paper(std::int32_t x, std::int32_t y)
{
    return static_cast<std::uint16_t>((x * 7 + y * 13) & 0x7FFF);
}

/// A bitmap of the size and depth, bottom row first, holding PicturePixel (16 bits) or index 2.
std::string Picture(std::int32_t width, std::int32_t height, std::uint16_t bits)
{
    BitmapBytes file;
    file.width = width;
    file.height = height;
    file.bits = bits;
    if (bits == 8) {
        file.table = std::string(256 * 4, '\x40');
    }
    const std::int32_t row = (width * (bits / 8) + 3) / 4 * 4;
    for (std::int32_t y = height - 1; y >= 0; --y) {
        std::string line;
        for (std::int32_t x = 0; x < width; ++x) {
            if (bits == 8) {
                line += '\x02';
            } else {
                line += Bytes({PicturePixel(x, y) & 0xFF, PicturePixel(x, y) >> 8});
            }
        }
        line.resize(static_cast<std::size_t>(row), '\0');
        file.pixels += line;
    }
    return file.Encode();
}

CTQInputEvent Mouse(std::uint32_t type, std::int32_t x, std::int32_t y)
{
    CTQInputEvent event;
    event.SetType(type);
    event.Set(CTQInputEventData::x, x);
    event.Set(CTQInputEventData::y, y);
    return event;
}

/// The view on no display: a centring keeps its point as it is. A screen 1024 wide and
/// of the height.
class MiniMapTest : public testing::Test {
protected:
    explicit MiniMapTest(std::int32_t height = 768) : video_(1024, height) {}

    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        CGameMapBase::ResetMapView();
    }
    void TearDown() override { CGameMapBase::ResetMapView(); }

    void WritePicture(std::int32_t width, std::int32_t height, std::uint16_t bits = 16)
    {
        folder_.Write("gfx/interface/minimap.bmp", Picture(width, height, bits));
    }
    static void FillPaper()
    {
        CImage& screen = *CVideo::GetDrawingImage();
        for (std::int32_t y = 660; y < screen.GetHeight(); ++y) {
            for (std::int32_t x = 80; x < 260; ++x) {
                SetPixelAt(screen, x, y, Paper(x, y));
            }
        }
    }
    static std::uint16_t ScreenAt(std::int32_t x, std::int32_t y) { return PixelAt(*CVideo::GetDrawingImage(), x, y); }

    TempDataFolder folder_;
    StandInVideo video_;
};

class SmallScreenMiniMapTest : public MiniMapTest {
protected:
    SmallScreenMiniMapTest() : MiniMapTest(720) {}
};

TEST_F(MiniMapTest, ClicksInsideThePictureCentreTheViewAndLeftPressesOverItAreTaken)
{
    WritePicture(20, 10);
    CMiniMap mini;
    ASSERT_EQ(mini.GetWidth(), 20);
    EXPECT_EQ(XY(MiniMapSize()), XY({20, 10})) << "the game map's conversions scale by the picture";
    EXPECT_EQ(XY(mini.MapToScreen(4736, 3008)), XY({102, 675}));
    EXPECT_EQ(XY(mini.ScreenToMap(102, 675)), XY({4736, 3008}));

    const struct {
        std::uint32_t type;
        std::int32_t x;
        std::int32_t y;
        int answer;
        CPoint centre; // where the view is centred after the event
    } cases[] = {
        {CTQEVT_MOUSELBUP, 92, 670, 3, {0, 0}},
        {CTQEVT_MOUSELBUP, 102, 675, 3, {4736, 3008}},
        {CTQEVT_MOUSELBUP, 112, 670, 0, {4736, 3008}}, // the right edge is outside for a click
        {CTQEVT_MOUSELBDOWN, 112, 670, 3, {4736, 3008}}, // but on the mini map
        {CTQEVT_MOUSELBHELD, 112, 680, 3, {4736, 3008}},
        {CTQEVT_MOUSELBDOUBLECLICK, 92, 670, 3, {4736, 3008}},
        {CTQEVT_MOUSELBDOWN, 113, 670, 0, {4736, 3008}},
        {CTQEVT_MOUSELBDOWN, 91, 670, 0, {4736, 3008}},
        {CTQEVT_MOUSERBDOWN, 100, 675, 0, {4736, 3008}},
        {CTQEVT_MOUSERBUP, 100, 675, 0, {4736, 3008}},
    };
    for (const auto& c : cases) {
        CTQInputEvent event = Mouse(c.type, c.x, c.y);
        EXPECT_EQ(mini.HandleEvent(&event), c.answer) << c.type << " at " << c.x << ", " << c.y;
        EXPECT_EQ(XY(CGameMapBase::GetViewCentre()), XY(c.centre)) << c.type << " at " << c.x << ", " << c.y;
    }

    mini.SetShown(false);
    CTQInputEvent release = Mouse(CTQEVT_MOUSELBUP, 92, 670);
    EXPECT_EQ(mini.HandleEvent(&release), 0) << "a hidden mini map takes no click";
    CTQInputEvent press = Mouse(CTQEVT_MOUSELBDOWN, 92, 670);
    EXPECT_EQ(mini.HandleEvent(&press), 3) << "but keeps the presses over it from the map";
}

TEST_F(MiniMapTest, AnEmptyPictureTakesNoClickAndDividesByNothing)
{
    // No picture at all: the reader leaves it empty.
    CMiniMap mini;
    EXPECT_EQ(mini.GetWidth(), 0);
    EXPECT_FALSE(mini.Contains(92, 670));
    EXPECT_FALSE(mini.Click({92, 670}));
    CTQInputEvent press = Mouse(CTQEVT_MOUSELBDOWN, 92, 670);
    EXPECT_EQ(mini.HandleEvent(&press), 0);
    EXPECT_EQ(XY(mini.ScreenToMap(100, 700)), XY({0, 0}));
    FillPaper();
    mini.Draw(0);
    mini.DrawViewport(4736, 3008, 0, {192, 0, 1024, 768});
    EXPECT_EQ(ScreenAt(92, 670), Paper(92, 670)) << "nothing drawn";
}

TEST_F(MiniMapTest, TheFirstDrawCopiesASixteenBitPictureAndLeavesAnyOtherBlack)
{
    WritePicture(20, 10);
    {
        CMiniMap mini;
        FillPaper();
        mini.Draw(0);
        for (const CPoint at : {CPoint{0, 0}, CPoint{19, 0}, CPoint{5, 9}, CPoint{19, 9}}) {
            EXPECT_EQ(ScreenAt(92 + at.x, 670 + at.y), PicturePixel(at.x, at.y)) << at.x << ", " << at.y;
        }
        EXPECT_EQ(ScreenAt(112, 670), Paper(112, 670)) << "nothing right of the picture";
    }
    WritePicture(20, 10, 8);
    CMiniMap mini;
    FillPaper();
    mini.Draw(0);
    EXPECT_EQ(ScreenAt(92, 670), 0);
    EXPECT_EQ(ScreenAt(111, 679), 0);
}

TEST_F(MiniMapTest, TheDemoPictureShowsTheWorldInAbout154By98Pixels)
{
    std::ifstream demo(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx/interface/minimap.bmp", std::ios::binary);
    folder_.Write("gfx/interface/minimap.bmp",
                  std::string(std::istreambuf_iterator<char>(demo), std::istreambuf_iterator<char>()));
    CMiniMap mini;
    EXPECT_EQ(mini.GetWidth(), 154);
    EXPECT_EQ(mini.GetHeight(), 98);
    mini.Draw(0);
    EXPECT_EQ(ScreenAt(92, 670), CVideo::MakeColor(40, 70, 140)) << "the sea in the north-west corner";
}

TEST_F(MiniMapTest, TheFrameOutlinesTheViewAndGivesBackWhatItCovered)
{
    WritePicture(154, 98);
    CMiniMap mini;
    FillPaper();
    const Windows::RECT view{192, 0, 1024, 768};
    // Scales 154 / 9461 and 98 / 6012: half sizes 6 and 6 about (169, 719).
    mini.DrawViewport(4736, 3008, 0, view);
    for (const CPoint at : {CPoint{163, 713}, CPoint{175, 713}, CPoint{169, 713}, CPoint{163, 725}, CPoint{175, 725},
                            CPoint{163, 719}, CPoint{175, 719}}) {
        EXPECT_EQ(ScreenAt(at.x, at.y), kWhite) << at.x << ", " << at.y;
    }
    for (const CPoint at : {CPoint{169, 719}, CPoint{162, 713}, CPoint{176, 719}, CPoint{169, 712}, CPoint{169, 726}}) {
        EXPECT_EQ(ScreenAt(at.x, at.y), Paper(at.x, at.y)) << at.x << ", " << at.y;
    }

    // Zoomed out one step the frame is twice as wide and high.
    mini.DrawViewport(4736, 3008, 1, view);
    EXPECT_EQ(ScreenAt(163, 713), Paper(163, 713)) << "the last frame given back";
    EXPECT_EQ(ScreenAt(175, 725), Paper(175, 725));
    EXPECT_EQ(ScreenAt(157, 707), kWhite);
    EXPECT_EQ(ScreenAt(181, 731), kWhite);
    EXPECT_EQ(ScreenAt(156, 719), Paper(156, 719));

    // A view at the west edge reaches left of the mini map: its left side is at 92.
    mini.DrawViewport(0, 3008, 0, view);
    EXPECT_EQ(ScreenAt(157, 707), Paper(157, 707));
    EXPECT_EQ(ScreenAt(92, 719), kWhite);
    EXPECT_EQ(ScreenAt(98, 713), kWhite);
    EXPECT_EQ(ScreenAt(91, 719), Paper(91, 719));
    EXPECT_EQ(ScreenAt(86, 713), Paper(86, 713));
}

TEST_F(MiniMapTest, TheMapClosingItsFrameDrawsTheMiniMapThenTheFrameOfItsView)
{
    WritePicture(154, 98);
    CreateMiniMap();
    {
        CGameMapDrawable map; // the view right of 192 over the whole screen
        CGameMapBase::CenterMapOn(4736, 3008);
        map.Draw(2); // the map's copy to the screen
        map.Draw(3); // the frame closes
        EXPECT_EQ(ScreenAt(92, 670), PicturePixel(0, 0));
        EXPECT_EQ(ScreenAt(169, 713), kWhite);
        EXPECT_EQ(ScreenAt(169, 719), PicturePixel(169 - 92, 719 - 670));
    }
    DeleteMiniMap();
    EXPECT_EQ(GetMiniMap(), nullptr);
    EXPECT_EQ(XY(MiniMapSize()), XY({0, 0}));
}

TEST_F(SmallScreenMiniMapTest, AFrameBelowTheDrawingImageIsCutAtItsEdge)
{
    WritePicture(154, 98);
    CMiniMap mini;
    FillPaper();
    mini.Draw(0);
    // Rows 713..725 of the frame; the image ends at row 719.
    mini.DrawViewport(4736, 3008, 0, {192, 0, 1024, 768});
    EXPECT_EQ(ScreenAt(169, 713), kWhite);
    EXPECT_EQ(ScreenAt(163, 716), kWhite);
    EXPECT_EQ(ScreenAt(169, 719), kWhite) << "its last row closes the frame";
    mini.DrawViewport(2000, 1000, 0, {192, 0, 1024, 768});
    EXPECT_EQ(ScreenAt(169, 713), PicturePixel(169 - 92, 713 - 670));
    EXPECT_EQ(ScreenAt(169, 719), PicturePixel(169 - 92, 719 - 670));
}

} // namespace
