/** @file IDirectDrawGLSurfaceImp7GLTest.cpp The GL surface on a real display: colour fills and blits drawn into the window. */
#include "platform/ddraw/IDirectDrawGLSurfaceImp7.h"
#include "platform/shell/GameWindowWrapper.h"

#include "display/DirectDrawScreen.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace Windows;

/// The game's screen opened, and a GL surface to blit onto.
class GLSurfaceGLTest : public DirectDrawScreen {
protected:
    void SetUp() override
    {
        DirectDrawScreen::SetUp();
        screen_ = OpenGameScreen();
        target_ = static_cast<Tarsk::IDirectDrawGLSurfaceImp7*>(Create(DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY, 64, 64));
        ASSERT_NE(dynamic_cast<Tarsk::IDirectDrawGLSurfaceImp7*>(target_), nullptr);
    }
    // GoogleTest runs this even when an assertion in SetUp failed, hence the null checks. The
    // surfaces go before the base fixture is torn down.
    void TearDown() override
    {
        if (target_ != nullptr) {
            target_->Release();
        }
        if (screen_ != nullptr) {
            screen_->Release();
        }
        DirectDrawScreen::TearDown();
    }

    // The rectangle is in window coordinates, not bounded by the 64 by 64 surface; the default
    // covers the whole screen. A failed assertion here leaves only this helper, and the calling
    // test runs on.
    void Fill(DWORD colour, RECT rect = RECT{0, 0, 1024, 768})
    {
        DDBLTFX effects;
        effects.dwSize = sizeof(effects);
        effects.dwFillColor = colour;
        ASSERT_EQ(target_->Blt(&rect, nullptr, nullptr, DDBLT_COLORFILL, &effects), DD_OK);
    }

    IDirectDrawSurface7* screen_ = nullptr;
    Tarsk::IDirectDrawGLSurfaceImp7* target_ = nullptr;
};

TEST_F(GLSurfaceGLTest, AColourFillTakesTheLowSixteenBitsAsRGB555)
{
    // Both values share the low half 0x7C00, so the set upper bits of the second must make no
    // difference.
    const DWORD reds[] = {0x7C00, 0xFFFF7C00};
    for (DWORD red : reds) {
        // Blue is laid down again each round, so red left by the previous value cannot pass for
        // this one's.
        Fill(0x001F);
        Fill(red, RECT{100, 100, 300, 200});
        Tarsk::PresentFrame();
        EXPECT_EQ(Shown(150, 150), (std::array<int, 3>{255, 0, 0})) << std::hex << red;
        // Right and bottom are exclusive: (299, 199) is the last red pixel, while column 300 and
        // row 99 stay blue.
        EXPECT_EQ(Shown(299, 199), (std::array<int, 3>{255, 0, 0})) << std::hex << red;
        EXPECT_EQ(Shown(300, 150), (std::array<int, 3>{0, 0, 255})) << std::hex << red;
        EXPECT_EQ(Shown(150, 99), (std::array<int, 3>{0, 0, 255})) << std::hex << red;
    }
}

TEST_F(GLSurfaceGLTest, ABlitStretchesTheWholeSourceAndTheKeySkipsPixelsWithoutAlpha)
{
    // Quadrants of 4 x 4: opaque red, green and blue, and white with the alpha bit clear.
    IDirectDrawSurface7* source = Create(DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY, 8, 8);
    PaintSurface(source, [](int x, int y) -> std::uint16_t {
        if (y < 4) {
            return x < 4 ? 0xFC00 : 0x83E0;
        }
        return x < 4 ? 0x801F : 0x7FFF;
    });
    // This covers just the red quadrant; were it honoured, all four points inside the destination
    // would be red.
    RECT half{0, 0, 4, 4};
    // 8 source pixels spread over 400, 50 each: (500, 400) lies 300 in from both edges and so
    // shows source pixel (6, 6), in the white quadrant.
    RECT destination{200, 100, 600, 500};
    struct Case {
        DWORD flags;
        std::array<int, 3> bottomRight;
    };
    // Unkeyed, the white is drawn although its alpha bit is clear; keyed, it is skipped and the
    // black fill shows. No colour key is set on the source.
    const Case cases[] = {{0, {31, 31, 31}}, {DDBLT_KEYSRC, {0, 0, 0}}};
    for (const Case& c : cases) {
        // Clearing each round matters for the keyed case, which would otherwise find the unkeyed
        // round's white still there.
        Fill(0x0000);
        // The source rectangle does not count: the whole source is drawn.
        ASSERT_EQ(target_->Blt(&destination, source, &half, c.flags, nullptr), DD_OK);
        Tarsk::PresentFrame();
        EXPECT_EQ(Shown5(300, 200), (std::array<int, 3>{31, 0, 0})) << c.flags;
        EXPECT_EQ(Shown5(500, 200), (std::array<int, 3>{0, 31, 0})) << c.flags;
        EXPECT_EQ(Shown5(300, 400), (std::array<int, 3>{0, 0, 31})) << c.flags;
        EXPECT_EQ(Shown5(500, 400), c.bottomRight) << c.flags;
        // These two points lie 50 pixels outside the left and right edges and catch a blit that
        // spills over.
        EXPECT_EQ(Shown5(150, 300), (std::array<int, 3>{0, 0, 0})) << c.flags;
        EXPECT_EQ(Shown5(650, 300), (std::array<int, 3>{0, 0, 0})) << c.flags;
    }
    source->Release();
}

} // namespace
