/** @file ContextImpGLTest.cpp The ready-made drawing context on a real display: its back surface, its clear and its showing. */
#include "platform/ddraw/D3DXContext.h"
#include "platform/ddraw/DisplayState.h"
#include "platform/ddraw/IDirectDrawImp7.h"
#include "platform/ddraw/StandInDevice.h"

#include "display/GameWindowFixture.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>

namespace {

using namespace Windows;

class ContextImpGLTest : public GameWindowFixture {
protected:
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        Tarsk::ResetDisplayState();
    }
    void TearDown() override
    {
        Tarsk::SetDirectDrawMaker(nullptr);
        Tarsk::GetStandInDeviceSwitches() = Tarsk::StandInDeviceSwitches{};
        Tarsk::ResetDisplayState();
        GameWindowFixture::TearDown();
    }
};

TEST_F(ContextImpGLTest, AContextOfTheWholeClientAreaClearsItsBackSurfaceAndShowsIt)
{
    Wrapper().Open(0, 640, 480, 16, false);
    ID3DXContext* context = nullptr;
    ASSERT_EQ(CreateContextImp(nullptr, nullptr, window_, -1, -1, &context), 0);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->GetDevice(), nullptr);

    // The device lends its target without a reference.
    IDirectDrawSurface7* back = nullptr;
    ASSERT_EQ(context->GetDevice()->GetRenderTarget(&back), 0);
    ASSERT_NE(back, nullptr);
    DDSURFACEDESC2 description;
    description.dwSize = sizeof description;
    ASSERT_EQ(back->GetSurfaceDesc(&description), 0);
    EXPECT_EQ(description.dwWidth, 640u);
    EXPECT_EQ(description.dwHeight, 480u);

    // The clear is the device's, of what OpenGL draws into now, in the colour set.
    struct Case {
        D3DCOLOR colour;
        std::array<std::uint8_t, 4> read;
    };
    const Case cases[] = {{0xFF00FF00, {0, 255, 0, 255}}, {0xFF000000, {0, 0, 0, 255}}};
    for (const Case& c : cases) {
        glClearColor(0.5f, 0.5f, 1.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_EQ(context->SetClearColor(c.colour), 0);
        EXPECT_EQ(context->ClearFrame(1), 0);
        std::array<std::uint8_t, 4> read{};
        glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
        EXPECT_EQ(read, c.read) << std::hex << c.colour;
    }

    // What the back surface holds goes on screen, over the whole window.
    DDSURFACEDESC2 locked;
    locked.dwSize = sizeof locked;
    ASSERT_EQ(back->Lock(nullptr, &locked, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr), 0);
    for (DWORD y = 0; y < locked.dwHeight; ++y) {
        auto* row = static_cast<std::uint16_t*>(locked.lpSurface) + y * static_cast<DWORD>(locked.lPitch) / 2;
        std::fill(row, row + locked.dwWidth, static_cast<std::uint16_t>(0x7C00)); // red in 5-5-5
    }
    ASSERT_EQ(back->Unlock(nullptr), 0);
    EXPECT_EQ(context->ShowBackBuffer(), 0);
    EXPECT_EQ(Shown(20, 20), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Shown(620, 460), (std::array<int, 3>{255, 0, 0}));
    context->Release();
}

TEST_F(ContextImpGLTest, AStepTheDeviceRefusesGivesNoContextAndKeepsNothingOfTheEarlierSteps)
{
    Tarsk::SetDirectDrawMaker(Tarsk::MakeStandInDirectDraw);
    ID3DXContext* context = reinterpret_cast<ID3DXContext*>(0x1);
    // The stand-in has no Direct3D to hand out: the fifth step fails.
    EXPECT_EQ(CreateContextImp(nullptr, nullptr, window_, 320, 200, &context), -2020);
    EXPECT_EQ(context, nullptr);

    // Without the DirectDraw object the making ends at once.
    Tarsk::GetStandInDeviceSwitches().refuseCreate = true;
    context = reinterpret_cast<ID3DXContext*>(0x1);
    EXPECT_EQ(CreateContextImp(nullptr, nullptr, window_, 320, 200, &context), -2020);
    EXPECT_EQ(context, nullptr);
}

} // namespace
