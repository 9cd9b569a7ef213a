/** @file IDirectDrawStandardSurfaceImp7Offscreen.cpp A standard surface as a device's render target: a framebuffer of the main context read back into its pixels. */
#define GL_GLEXT_PROTOTYPES 1
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace Tarsk {

// Lets OpenGL draw into a surface that lives in memory. CreateOffscreenRenderContext builds a
// framebuffer with colour and depth renderbuffers in the main context, and
// FinishOffscreenRendering calls ReadBackOffscreen to bring the drawing into pixels_. The names
// belong to the main context, so ReleaseOffscreen makes it current before deleting them, both here
// and when creation fails.
IDirectDrawStandardSurfaceImp7::~IDirectDrawStandardSurfaceImp7()
{
    ReleaseOffscreen();
}

bool IDirectDrawStandardSurfaceImp7::CreateOffscreenRenderContext()
{
    // Makes sure pixels, pitch and formats exist. The result is not consulted: pixels_ decides
    // below, so a surface that was already locked can go on.
    Lock(nullptr, nullptr, 0, nullptr);
    GLContextRef main;
    GetMainContextRef(main);
    if (pixels_.empty() || main.context == nullptr) {
        return false;
    }
    EnsureContextCurrent(main);
    const auto width = static_cast<GLsizei>(mDesc.dwWidth);
    const auto height = static_cast<GLsizei>(mDesc.dwHeight);
    GLuint names[2] = {};
    glGenRenderbuffers(2, names);
    offscreenColour_ = names[0];
    offscreenDepth_ = names[1];
    glBindRenderbuffer(GL_RENDERBUFFER, offscreenColour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, offscreenDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    offscreenFramebuffer_ = framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, offscreenColour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, offscreenDepth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // Starts as opaque black, since new renderbuffer storage has undefined contents.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CheckGLError("CreateOffscreenRenderContext", __FILE__, __LINE__);
    if (!complete) {
        ReleaseOffscreen();
        return false;
    }
    // Must be set before FinishOffscreenRendering, which makes this context current. Marking
    // drawing as pending forces a first read-back, so memory starts out with the same black as the
    // framebuffer.
    renderContext_ = main;
    renderingPending_ = true;
    FinishOffscreenRendering();
    return true;
}

// Needs the framebuffer's context current and pixels_ allocated. The caller's read binding is
// saved and put back.
void IDirectDrawStandardSurfaceImp7::ReadBackOffscreen()
{
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreenFramebuffer_);
    // Spaces the rows by the storage width, not the surface width: 640 pixels of 2 bytes in a
    // 1024-wide texture fill 1280 bytes of each 2048-byte row.
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(textureWidth_));
    // An alignment of 4 would pad an odd-width 16-bit row, so 5 pixels would take 12 bytes instead
    // of 10 and drift from pitch_.
    glPixelStorei(GL_PACK_ALIGNMENT, static_cast<GLint>(bytesPerPixel_));
    const auto height = static_cast<GLsizei>(mDesc.dwHeight);
    glReadPixels(0, 0, static_cast<GLsizei>(mDesc.dwWidth), height, format_, type_, pixels_.data());
    // Back to OpenGL's defaults, as pack settings belong to the context and would affect later
    // reads.
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    CheckGLError("ReadBackOffscreen", __FILE__, __LINE__);
    // OpenGL's rows run upwards, the surface's downwards.
    for (GLsizei top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        // Whole rows of pitch_ bytes trade places. With height 5, rows 0 and 4 swap, then 1 and 3,
        // and row 2 stays.
        std::uint8_t* upper = pixels_.data() + static_cast<std::size_t>(top) * pitch_;
        std::uint8_t* lower = pixels_.data() + static_cast<std::size_t>(bottom) * pitch_;
        std::swap_ranges(upper, upper + pitch_, lower);
    }
}

void IDirectDrawStandardSurfaceImp7::ReleaseOffscreen()
{
    if (offscreenFramebuffer_ == 0 && offscreenColour_ == 0) {
        return;
    }
    GLContextRef main;
    GetMainContextRef(main);
    // A main context that went took its names with it.
    if (main.context != nullptr) {
        GLContextRef previous;
        GetCurrentContextRef(previous);
        EnsureContextCurrent(main);
        const GLuint framebuffer = offscreenFramebuffer_;
        glDeleteFramebuffers(1, &framebuffer);
        const GLuint names[2] = {offscreenColour_, offscreenDepth_};
        glDeleteRenderbuffers(2, names);
        EnsureContextCurrent(previous);
    }
    // Zeroed names make a second call return at once, as when the destructor follows a failed
    // creation.
    offscreenFramebuffer_ = 0;
    offscreenColour_ = 0;
    offscreenDepth_ = 0;
}

} // namespace Tarsk
