/** @file LoadingBarOnScreenGLTest.cpp The loading bar on a real display: its strip reaches the window at once, outside the frame's presentation. */
#include "widgets/CLoadingBar.h"

#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "platform/ddraw/DisplayState.h"

#include "display/GameWindowFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class LoadingBarOnScreenGLTest : public GameWindowFixture {
protected:
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        Tarsk::ResetDisplayState();
        CVideo::CVideoDevice(false);
        ASSERT_EQ(CVideo::SetVideoMode(1024, 768, 16), 1);
    }
    void TearDown() override
    {
        CVideo::Release();
        Tarsk::ResetDisplayState();
        GameWindowFixture::TearDown();
    }
};

TEST_F(LoadingBarOnScreenGLTest, EachDrawingShowsTheGaugeOverTheKeptStripAndNothingAboveIt)
{
    CImage& screen = *CVideo::GetDrawingImage();
    screen.Fill(CVideo::MakeColor(255, 0, 0));
    CVideo::Present();
    CLoadingBar bar;
    bar.SaveBackground();
    // Drawn since, but never presented: the bar shows its strip alone.
    screen.Fill(CVideo::MakeColor(0, 0, 255));
    bar.SetProgress(50);
    bar.Show();

    // The gauge: half of 1024 columns, rows 624 to 636, in (26, 101, 0) as the display's
    // 5 bits a channel keep it; the strip's rows from 518 kept red.
    const std::array<int, 3> gauge = Shown(0, 624);
    EXPECT_EQ(Shown(511, 636), gauge);
    EXPECT_NEAR(gauge[0], 26, 8);
    EXPECT_NEAR(gauge[1], 101, 8);
    EXPECT_EQ(gauge[2], 0);
    EXPECT_EQ(Shown(512, 624), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Shown(0, 637), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Shown(1023, 767), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Shown(0, 518), (std::array<int, 3>{255, 0, 0}));
    // Above the strip the window still shows the last frame presented.
    EXPECT_EQ(Shown(0, 517), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Shown(500, 100), (std::array<int, 3>{255, 0, 0}));
}

} // namespace
