/** @file GameWindowTest.cpp The game window on a real display: its size, its first frame and presenting. */
#include "platform/shell/GLContextRef.h"
#include "platform/shell/GameWindowWrapper.h"
#include "platform/win32/WindowCreation.h"

#include "display/GameWindowFixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using GameWindowTest = GameWindowFixture;

TEST_F(GameWindowTest, AWindowedGameWindowOpensAtItsSizeAndShowsBlack)
{
    Wrapper().Open(0, 1024, 768, 16, false);

    ASSERT_NE(Wrapper().GetGameWindow(), nullptr);
    Windows::RECT client;
    ASSERT_EQ(Windows::GetClientRect(window_, &client), 1);
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    EXPECT_EQ(client.right, 1024);
    EXPECT_EQ(client.bottom, 768);
    // (512, 384) is the middle of the client area.
    EXPECT_EQ(Shown(512, 384), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(GameWindowTest, APresentedFrameShowsWhatWasDrawn)
{
    Wrapper().Open(0, 1024, 768, 16, false);

    // Opening the window leaves no context current, as the next test checks, and OpenGL calls need
    // one.
    EnsureMainContextCurrent();
    // Magenta differs from the black of a newly opened window, so the pixel read below cannot come
    // from the opening frame.
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Tarsk::PresentFrame();
    EXPECT_EQ(Shown(100, 68), (std::array<int, 3>{255, 0, 255}));
}

TEST_F(GameWindowTest, TheWindowsContextIsTheMainOneAndIsMadeCurrentOnlyWhenAsked)
{
    Wrapper().Open(0, 1024, 768, 16, false);

    // A reset leaves no context current.
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
    GLContextRef main;
    GetMainContextRef(main);
    ASSERT_NE(main.context, nullptr);
    EXPECT_EQ(main.window, Wrapper().GetGameWindow());

    EnsureMainContextCurrent();
    GLContextRef current;
    GetCurrentContextRef(current);
    EXPECT_EQ(current, main);
    // An empty reference releases the current context without making another one current.
    MakeContextCurrent(GLContextRef{});
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);

    Windows::DestroyWindow(window_);
    // TearDown destroys any window still held here, so the handle is cleared to keep it from being
    // destroyed twice.
    window_ = nullptr;
    // The same variable is asked again: it held the window's context before, so it must be emptied
    // and not just left alone.
    GetMainContextRef(main);
    EXPECT_TRUE(main.Empty());
}

} // namespace
