/** @file GLContextRef.cpp The current-context record, the main rendering context and the OpenGL error check. */
#include "platform/shell/GLContextRef.h"

#include "platform/shell/GLReaders.h"
#include "platform/shell/LogChannel.h"

#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Keeps two records, the main rendering context and the context made current last, and switches
// contexts by them. EnsureContextCurrent compares with the second record instead of asking SDL, so
// a switch made directly through SDL would go unnoticed. The OpenGL version and error flags are
// read through the replaceable readers, and both need the right context to be current.
TARSK_FILE_LOG_CHANNEL(g_log);

GLContextRef g_mainContext;
/// The context the kit made current last; the kit switches contexts only through
/// MakeContextCurrent, so this is what is current.
GLContextRef g_currentContext;

const char* ErrorText(GLenum code)
{
    // GLU answers null for a code it does not know; the empty text keeps the log's %s valid.
    const GLubyte* text = gluErrorString(code);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

/// The leading number of a version text ("2.1 ..."), to one decimal; 0 without one.
float VersionNumber(const char* version)
{
    constexpr std::size_t kMaxDigits = 32;
    std::string digits;
    // Collects digits and dots up to the first other character. "2.1.2 x" gives "2.1.2", of which
    // sscanf reads 2.1; a text that starts with a letter, or a null one, gives no digits and so 0.
    for (const char* c = version; c != nullptr && *c != '\0' && digits.size() < kMaxDigits; ++c) {
        if ((*c < '0' || *c > '9') && *c != '.') {
            break;
        }
        digits += *c;
    }
    float number = 0.0f;
    if (std::sscanf(digits.c_str(), "%f", &number) != 1) {
        return 0.0f;
    }
    return std::round(number * 10.0f) / 10.0f;
}

} // namespace

void MakeContextRef(GLContextRef& ref, SDL_GLContext context, SDL_Window* window)
{
    ref = GLContextRef{context, window};
}

void GetMainContextRef(GLContextRef& ref)
{
    ref = g_mainContext;
}

void GetCurrentContextRef(GLContextRef& ref)
{
    ref = GLContextRef{SDL_GL_GetCurrentContext(), SDL_GL_GetCurrentWindow()};
    // The recorded window wins over SDL's, so that the result compares equal to the record and
    // restoring it later costs no switch.
    if (g_currentContext.context != nullptr && g_currentContext.context == ref.context) {
        ref.window = g_currentContext.window;
    }
}

void MakeContextCurrent(const GLContextRef& ref)
{
    SDL_GL_MakeCurrent(ref.window, ref.context);
    g_currentContext = ref;
}

void EnsureContextCurrent(const GLContextRef& ref)
{
    // Context and window both count: the same context on another window is a switch too.
    if (!(ref == g_currentContext)) {
        MakeContextCurrent(ref);
    }
}

void EnsureMainContextCurrent()
{
    EnsureContextCurrent(g_mainContext);
}

void GetGLVersion(const GLContextRef& ref)
{
    g_mainContext = ref;
    GLContextRef previous;
    // Saved before the switch, as the version can only be read with the main context current. If
    // that was current already, neither Ensure call switches.
    GetCurrentContextRef(previous);
    EnsureContextCurrent(g_mainContext);
    const float version = VersionNumber(Tarsk::ReadGLString(GL_VERSION));
    g_log.Info("GlVersion %f", static_cast<double>(version));
    EnsureContextCurrent(previous);
}

void ForgetMainContext()
{
    // A later context could get the same handle, and a stale record would then make
    // EnsureContextCurrent skip the needed switch. The comparison has to come before the main
    // record is emptied.
    if (g_currentContext == g_mainContext) {
        g_currentContext = GLContextRef{};
    }
    g_mainContext = GLContextRef{};
}

unsigned CheckGLError(const char* where, const char* sourcePath, int line)
{
    const GLenum first = Tarsk::ReadGLError();
    if (first == GL_NO_ERROR || first == GL_INVALID_OPERATION) {
        return 0;
    }
    g_log.Error("gl has err %s (0x%05X) from %s (%s:%d)", ErrorText(first), first, where != nullptr ? where : "",
                Tarsk::FileNameOf(sourcePath != nullptr ? sourcePath : ""), line);
    constexpr int kQuietAfterLines = 10;
    int lines = 1;
    // Each read takes one pending flag, so the loop goes on until none is left.
    for (;;) {
        GLenum error = Tarsk::ReadGLError();
        if (error == GL_NO_ERROR) {
            return first;
        }
        if (error == GL_INVALID_OPERATION && Tarsk::ReadGLError() == GL_INVALID_OPERATION) {
            // Two in a row: a check inside glBegin and glEnd, where every call fails.
            return GL_INVALID_OPERATION;
        }
        g_log.Error("... and %s (0x%05X)", ErrorText(error), error);
        ++lines;
        if (lines > kQuietAfterLines && error == GL_INVALID_OPERATION) {
            return first;
        }
    }
}
