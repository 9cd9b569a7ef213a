/** @file CachedRenderingGLTest.cpp Display-list recording on a real display: replayed, failed, nested and uncached pairs, read back from the X server. */
#include "platform/ddraw/CachedRendering.h"

#include "platform/shell/GLContextRef.h"
#include "platform/shell/GLReaders.h"

#include "display/GameWindowFixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <deque>

namespace {

using Shown3 = std::array<int, 3>;
const Shown3 kBlack{0, 0, 0};
const Shown3 kRed{255, 0, 0};

/// The errors a check reads next, before OpenGL's own: a driver that refuses a call.
std::deque<GLenum> g_scripted;

GLenum ScriptedError()
{
    if (g_scripted.empty()) {
        return glGetError();
    }
    const GLenum error = g_scripted.front();
    g_scripted.pop_front();
    return error;
}

class CachedRenderingGLTest : public GameWindowFixture {
protected:
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        Wrapper().Open(0, 1024, 768, 16, false);
        EnsureMainContextCurrent();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override
    {
        Tarsk::SetGLReaders(nullptr, nullptr);
        g_scripted.clear();
        GameWindowFixture::TearDown();
    }

    static void Clear()
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    /// A red quad over the left half of the view.
    static void DrawQuad()
    {
        glColor3f(1, 0, 0);
        glBegin(GL_QUADS);
        glVertex2f(-1, -1);
        glVertex2f(0, -1);
        glVertex2f(0, 1);
        glVertex2f(-1, 1);
        glEnd();
    }
    /// What the window shows at a point of the quad's half, after the frame is presented.
    Shown3 ShownAfterPresent()
    {
        Tarsk::PresentFrame();
        return Shown(100, 384);
    }
};

TEST_F(CachedRenderingGLTest, ARecordedQuadIsDrawnOnlyWhenReplayedAndAReplayBeforeAnyRecordingDrawsNothing)
{
    Tarsk::CachedRendering cached;
    Clear();
    cached.Replay();
    EXPECT_EQ(ShownAfterPresent(), kBlack);

    cached.Begin(false);
    EXPECT_EQ(cached.GetDepth(), 1);
    DrawQuad();
    cached.End();
    EXPECT_EQ(cached.GetDepth(), 0);
    ASSERT_NE(cached.GetList(), 0u);
    Clear();
    // Compiled, not drawn.
    EXPECT_EQ(ShownAfterPresent(), kBlack);

    Clear();
    cached.Replay();
    EXPECT_EQ(ShownAfterPresent(), kRed);

    cached.Release();
    EXPECT_EQ(cached.GetList(), 0u);
    Clear();
    cached.Replay();
    EXPECT_EQ(ShownAfterPresent(), kBlack);
}

TEST_F(CachedRenderingGLTest, ASecondBeginIsIgnoredAndTheFirstEndClosesTheList)
{
    Tarsk::CachedRendering cached;
    cached.Begin(false);
    const std::uint32_t list = cached.GetList();
    cached.Begin(true);
    EXPECT_EQ(cached.GetList(), list);
    DrawQuad();
    cached.End();
    EXPECT_EQ(cached.GetDepth(), 0);
    // No list is open any more: a list of our own compiles and closes cleanly.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    Clear();
    cached.Replay();
    EXPECT_EQ(ShownAfterPresent(), kRed);
    // The matching end of the ignored begin finds nothing open.
    cached.End();
    EXPECT_EQ(cached.GetDepth(), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(CachedRenderingGLTest, AListTheDriverRefusesIsDiscardedAndItsEndClosesNothing)
{
    Tarsk::CachedRendering cached;
    Tarsk::SetGLReaders(ScriptedError, nullptr);
    // Before the start and after the old list's deletion all is well; the new list is refused.
    g_scripted = {GL_NO_ERROR, GL_NO_ERROR, GL_OUT_OF_MEMORY, GL_NO_ERROR};
    cached.Begin(false);
    EXPECT_EQ(cached.GetList(), 0u);
    EXPECT_EQ(cached.GetDepth(), 0);
    // The driver opened the list all the same here: closed by hand, so that the end below
    // is seen to call no glEndList (one without an open list would be an error).
    glEndList();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    cached.End();
    EXPECT_EQ(cached.GetDepth(), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(CachedRenderingGLTest, AnUncachedObjectDrawsEachPairAtOnceAndKeepsNoList)
{
    Tarsk::CachedRendering uncached(Tarsk::CachedRendering::Kind::uncached);
    EXPECT_EQ(uncached.GetDepth(), -1);
    for (int pair = 0; pair < 2; ++pair) {
        Clear();
        uncached.Begin(false);
        DrawQuad();
        uncached.End();
        EXPECT_EQ(uncached.GetList(), 0u) << pair;
        EXPECT_EQ(uncached.GetDepth(), -1) << pair;
        EXPECT_EQ(ShownAfterPresent(), kRed) << pair;
    }
    Clear();
    uncached.Replay();
    EXPECT_EQ(ShownAfterPresent(), kBlack);
}

} // namespace
