/** @file GLContextRefTest.cpp The OpenGL error check: which pending errors it reports, in which lines, with which answer. */
#include "platform/shell/GLContextRef.h"

#include "platform/shell/GLReaders.h"

#include "support/TempPreferences.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

/// The errors the driver has pending, oldest first.
std::deque<GLenum> g_pending;

// Stands in for glGetError: each call takes the oldest pending error off the queue, and an empty
// queue answers GL_NO_ERROR, which lets a reading loop end.
GLenum NextError()
{
    if (g_pending.empty()) {
        return GL_NO_ERROR;
    }
    const GLenum error = g_pending.front();
    g_pending.pop_front();
    return error;
}

TEST(GLContextRefTest, CheckGLErrorReportsTheErrorsPendingAndAnswersTheFirst)
{
    struct Case {
        std::deque<GLenum> pending;
        unsigned result;
        std::vector<std::string> lines;
    };
    // The expected line holds only the file name of the path passed in, and the code padded to
    // five hex digits.
    const std::string first = "ERROR [GLContextRef.cpp] gl has err invalid enumerant (0x00500) from glNewList (Lists.cpp:42)";
    const Case cases[] = {
        {{}, 0, {}},
        // What a check between glBegin and glEnd reads.
        {{GL_INVALID_OPERATION}, 0, {}},
        {{GL_INVALID_ENUM, GL_INVALID_VALUE},
         0x0500,
         {first, "ERROR [GLContextRef.cpp] ... and invalid value (0x00501)"}},
        {{GL_INVALID_ENUM, GL_INVALID_OPERATION, GL_OUT_OF_MEMORY},
         0x0500,
         {first, "ERROR [GLContextRef.cpp] ... and invalid operation (0x00502)"}},
        {{GL_INVALID_ENUM, GL_INVALID_OPERATION, GL_INVALID_OPERATION, GL_INVALID_VALUE}, 0x0502, {first}},
    };
    // The rows fix how invalid operations are treated. A lone one gives 0 and no line. After
    // another error, one followed by out of memory gets a line, but the out of memory gets none.
    // Two in a row end the check with 0x0502 and no further line.
    for (const Case& c : cases) {
        TempPreferences prefs;
        Tarsk::SetGLReaders(NextError, nullptr);
        g_pending = c.pending;

        EXPECT_EQ(CheckGLError("glNewList", "/src/platform/ddraw/Lists.cpp", 42), c.result) << c.pending.size();

        EXPECT_EQ(prefs.LinesOf("GLContextRef.cpp"), c.lines) << c.pending.size();
        // The readers are global, so they are reset before the next case or test runs.
        Tarsk::SetGLReaders(nullptr, nullptr);
    }
}

TEST(GLContextRefTest, ACheckWithoutANameAndManyInvalidOperationsStopsAfterTenLines)
{
    TempPreferences prefs;
    Tarsk::SetGLReaders(NextError, nullptr);
    g_pending = {GL_INVALID_VALUE};
    for (int i = 0; i < 12; ++i) {
        // Alternating the two errors avoids two invalid operations in a row, which would end the
        // check early.
        g_pending.insert(g_pending.end(), {GL_INVALID_OPERATION, GL_INVALID_ENUM});
    }

    EXPECT_EQ(CheckGLError(nullptr, "Here.cpp", 7), 0x0501u);

    const std::vector<std::string> lines = prefs.LinesOf("GLContextRef.cpp");
    // Eleven lines are the first error's line and ten continuation lines, although 24 errors were
    // queued behind the first.
    ASSERT_EQ(lines.size(), 11u);
    // A null name prints as nothing, which leaves two spaces after "from".
    EXPECT_EQ(lines[0], "ERROR [GLContextRef.cpp] gl has err invalid value (0x00501) from  (Here.cpp:7)");
    EXPECT_EQ(lines[10], "ERROR [GLContextRef.cpp] ... and invalid operation (0x00502)");
    Tarsk::SetGLReaders(nullptr, nullptr);
    // The check stops at its line limit, so errors can still be queued here and would leak into a
    // later test.
    g_pending.clear();
}

} // namespace
