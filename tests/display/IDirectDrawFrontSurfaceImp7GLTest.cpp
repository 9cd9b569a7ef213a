/** @file IDirectDrawFrontSurfaceImp7GLTest.cpp The screen on a real display: the modes set, the frame flipped into the window, the mode list. */
#include "platform/ddraw/CurrentDevice.h"
#include "platform/ddraw/IDirectDrawFrontSurfaceImp7.h"

#include "display/DirectDrawScreen.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace Windows;

using FrontSurfaceGLTest = DirectDrawScreen;

// Creating a primary with zero sizes puts the wrapper at 800 by 600; OpenGameScreen then has to
// change the client area itself, which is why the Win32 rectangle is checked as well as the
// surface's description.
TEST_F(FrontSurfaceGLTest, TheFirstPrimaryOpensTheWindowAt800By600AndTheGamesModeAt1024By768)
{
    IDirectDrawSurface7* first = Create(DDSCAPS_PRIMARYSURFACE, 0, 0);
    EXPECT_EQ(Wrapper().Now().mWide, 800);
    EXPECT_EQ(Wrapper().Now().mHigh, 600);
    first->Release();
    // Read after the release, so a device must outlast the surface it came with. The pointer is
    // kept only for comparison with the later device and is never followed.
    Tarsk::IDirect3DDeviceImp7* firstDevice = Tarsk::GetCurrentDevice();
    ASSERT_NE(firstDevice, nullptr);

    IDirectDrawSurface7* screen = OpenGameScreen();
    ASSERT_NE(dynamic_cast<Tarsk::IDirectDrawFrontSurfaceImp7*>(screen), nullptr);
    RECT client;
    ASSERT_EQ(GetClientRect(window_, &client), 1);
    EXPECT_EQ(client.right, 1024);
    EXPECT_EQ(client.bottom, 768);
    DDSURFACEDESC2 description;
    // By DirectDraw's convention the caller states the structure's size before the call that fills
    // it in.
    description.dwSize = sizeof(description);
    screen->GetSurfaceDesc(&description);
    EXPECT_EQ(description.dwWidth, 1024U);
    EXPECT_EQ(description.dwHeight, 768U);
    EXPECT_NE(Tarsk::GetCurrentDevice(), firstDevice);
    screen->Release();
}

TEST_F(FrontSurfaceGLTest, AFlippedFrameShowsEveryChannelAndTheCursorWithItsFirstRowOnTop)
{
    IDirectDrawSurface7* screen = OpenGameScreen();
    ASSERT_NE(screen, nullptr);
    // Pixels are RGB555: 0x7C00 is red 31, 0x03E0 green 31, 0x001F blue 31. Four different
    // quadrants meeting at (512, 384) expose swapped channels, a mirrored picture or one upside
    // down.
    PaintSurface(screen, [](int x, int y) -> std::uint16_t {
        if (y == 0) {
            return 0x2108; // 8, 8, 8: the first row
        }
        if (y < 384) {
            return x < 512 ? 0x7C00 : 0x03E0;
        }
        return x < 512 ? 0x001F : 0x7FFF;
    });
    // The cursor: its left half the transparent green, its right half magenta.
    IDirectDrawSurface7* cursor = Create(DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY, 8, 8);
    PaintSurface(cursor, [](int x, int) -> std::uint16_t { return x < 4 ? 0x03E0 : 0x7C1F; });
    DDCOLORKEY key;
    // Equal low and high ends make the key one exact colour. It is painted over the red quadrant,
    // so a key that was ignored would show as green.
    key.dwColorSpaceLowValue = key.dwColorSpaceHighValue = 0x03E0;
    ASSERT_EQ(cursor->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
    RECT whole{0, 0, 8, 8};
    ASSERT_EQ(screen->BltFast(100, 100, cursor, &whole, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT), DD_OK);

    EXPECT_EQ(screen->Flip(nullptr, DDFLIP_WAIT), DD_OK);

    struct Point {
        int x, y;
        std::array<int, 3> channels;
    };
    // The points sit on edges: (511, 383) and (512, 384) straddle the centre, rows 0 and 767 are
    // the outermost. The cursor covers 100 to 107, so (101, 104) is its transparent column 1,
    // (107, 107) its last magenta pixel and (108, 104) already background.
    const Point points[] = {
        {10, 10, {31, 0, 0}},   {1000, 10, {0, 31, 0}}, {10, 700, {0, 0, 31}},   {1000, 700, {31, 31, 31}},
        {511, 383, {31, 0, 0}}, {512, 384, {31, 31, 31}}, {300, 0, {8, 8, 8}},    {300, 767, {0, 0, 31}},
        {101, 104, {31, 0, 0}}, {105, 104, {31, 0, 31}}, {107, 107, {31, 0, 31}}, {108, 104, {31, 0, 0}},
    };
    for (const Point& point : points) {
        EXPECT_EQ(Shown5(point.x, point.y), point.channels) << point.x << ", " << point.y;
    }
    cursor->Release();
    screen->Release();
}

TEST_F(FrontSurfaceGLTest, TheTestServerListsItsOneModeAt32Bits)
{
    struct Reported {
        int calls = 0;
        DDSURFACEDESC2 mode;
    } reported;
    // Without captures the lambda converts to a plain callback pointer, so its results travel
    // through the context argument.
    const auto report = [](DDSURFACEDESC2* mode, void* context) -> HRESULT {
        auto* into = static_cast<Reported*>(context);
        ++into->calls;
        into->mode = *mode;
        // This value asks for the enumeration to go on, so a count of 1 means the list ended
        // there, not that the callback stopped it.
        return DDENUMRET_OK;
    };
    ASSERT_EQ(directDraw2_->EnumDisplayModes(0, nullptr, &reported, report), DD_OK);
    ASSERT_EQ(reported.calls, 1);
    EXPECT_EQ(reported.mode.dwWidth, 1024U);
    EXPECT_EQ(reported.mode.dwHeight, 768U);
    EXPECT_EQ(reported.mode.ddpfPixelFormat.dwRGBBitCount, 32U);
}

} // namespace
