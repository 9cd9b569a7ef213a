/** @file VideoOnScreenGLTest.cpp The game's video on a real display: the window's two sizes, the mode list and a frame presented. */
#include "drawing/CDirectDraw.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "platform/ddraw/DisplayState.h"

#include "display/GameWindowFixture.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

/// The game window; the video made on it is gone again before the window.
class VideoOnScreenGLTest : public GameWindowFixture {
protected:
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        Tarsk::ResetDisplayState();
    }
    void TearDown() override
    {
        CVideo::Release();
        Tarsk::ResetDisplayState();
        GameWindowFixture::TearDown();
    }

    TempDataFolder folder_;
};

TEST_F(VideoOnScreenGLTest, TheWindowOpensAt800By600ThenTakesTheGamesModeAndShowsItsFrame)
{
    CVideo::CVideoDevice(false);
    ASSERT_NE(CVideo::GetDevice(), nullptr);
    // The device makes its screen before it sets a mode.
    EXPECT_EQ(Wrapper().Now().mWide, 800);
    EXPECT_EQ(Wrapper().Now().mHigh, 600);
    // The test server's one mode, at the bits it stores a pixel in.
    ASSERT_EQ(CVideo::ListModes(0), 1);
    EXPECT_EQ(CVideo::GetMode(0, 0), (SModeRecord{1024, 768, 32}));

    ASSERT_EQ(CVideo::SetVideoMode(1024, 768, 16), 1);
    EXPECT_EQ(Wrapper().Now().mWide, 1024);
    EXPECT_EQ(Wrapper().Now().mHigh, 768);
    EXPECT_EQ(CVideo::GetPixelFormat(), CVideo::kRGB555);

    CImage* frame = CVideo::GetDrawingImage();
    ASSERT_NE(frame, nullptr);
    std::uint8_t* pixels = frame->Lock();
    ASSERT_NE(pixels, nullptr);
    for (int y = 0; y < frame->GetHeight(); ++y) {
        const std::uint16_t colour = y < 384 ? CVideo::MakeColor(255, 0, 0) : CVideo::MakeColor(0, 0, 255);
        for (int x = 0; x < frame->GetWidth(); ++x) {
            std::memcpy(pixels + static_cast<std::ptrdiff_t>(y) * frame->GetPitch() + x * 2, &colour, 2);
        }
    }
    frame->Unlock();
    CVideo::Present();

    EXPECT_EQ(Shown(10, 10), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Shown(1000, 383), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Shown(10, 384), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(Shown(1000, 767), (std::array<int, 3>{0, 0, 255}));
}

} // namespace
