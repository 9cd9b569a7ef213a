/** @file IDirectDrawStandardSurfaceImp7Upload.cpp The standard surface's pixels on their way to the texture. */
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"

#include "platform/ddraw/TextureRange.h"

#include <GL/gl.h>

#include <stdexcept>

namespace Tarsk {

namespace {

constexpr GLenum kUnpackClientStorage = 0x85B2; ///< GL_UNPACK_CLIENT_STORAGE_APPLE

/// Rows are pitch bytes, which is only a multiple of the pixel's size: OpenGL's default
/// of 4 would read an odd-width 16-bit surface skewed and past its memory.
void AlignRowsToPixels(std::uint32_t bytesPerPixel)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, static_cast<GLint>(bytesPerPixel));
}

} // namespace

void IDirectDrawStandardSurfaceImp7::upload(const GLContextRef&)
{
    if (pixels_.empty()) {
        throw std::runtime_error("Upload() with no texture data?");
    }
    FinishOffscreenRendering();
    AssignName();
    glEnable(GetTarget());
    glBindTexture(GetTarget(), GetName());
    CheckGLError("bind new", __FILE__, __LINE__);
    // Decided once for every standard surface of the run.
    static const bool useTextureRange = TextureRangeAllowed();
    if (useTextureRange) {
        UseTextureRange(GetTarget(), static_cast<std::uint32_t>(pixels_.size()), pixels_.data());
        glPixelStorei(kUnpackClientStorage, 1);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    AlignRowsToPixels(bytesPerPixel_);
    CheckGLError("prep new", __FILE__, __LINE__);
    glTexImage2D(GetTarget(), 0, static_cast<GLint>(internalFormat_), static_cast<GLsizei>(textureWidth_),
                 static_cast<GLsizei>(textureHeight_), 0, format_, type_, pixels_.data());
    CheckGLError("glTexImage2D", __FILE__, __LINE__);
    // A rectangle texture has one level only, and OpenGL refuses any other maximum for it.
    if (GetTarget() != kTextureRectangle) {
        glTexParameteri(GetTarget(), GL_TEXTURE_MAX_LEVEL, 1);
        CheckGLError("max level", __FILE__, __LINE__);
    }
    dirty_ = false;
}

void IDirectDrawStandardSurfaceImp7::UpdateTexture()
{
    if (GetName() == 0 || !dirty_) {
        return;
    }
    FinishOffscreenRendering();
    glEnable(GetTarget());
    glBindTexture(GetTarget(), GetName());
    CheckGLError("bind update", __FILE__, __LINE__);
    AlignRowsToPixels(bytesPerPixel_);
    glTexSubImage2D(GetTarget(), 0, 0, 0, static_cast<GLsizei>(textureWidth_), static_cast<GLsizei>(textureHeight_),
                    format_, type_, pixels_.data());
    CheckGLError("glTexSubImage2D", __FILE__, __LINE__);
    dirty_ = false;
}

void IDirectDrawStandardSurfaceImp7::FinishOffscreenRendering()
{
    if (!renderingPending_) {
        return;
    }
    GLContextRef previous;
    GetCurrentContextRef(previous);
    EnsureContextCurrent(renderContext_);
    if (offscreenFramebuffer_ != 0) {
        ReadBackOffscreen();
    }
    glFinish();
    renderingPending_ = false;
    EnsureContextCurrent(previous);
}

} // namespace Tarsk
