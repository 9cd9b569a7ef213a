/** @file BasicTexture.cpp The OpenGL texture under every emulated surface. */
#include "platform/ddraw/BasicTexture.h"

#include "platform/ddraw/CurrentDeviceContext.h"
#include "platform/shell/CardSettings.h"
#include "platform/shell/LogSink.h"
#include "platform/shell/TarskAssert.h"

#include <GL/gl.h>

#include <functional>
#include <stdexcept>

namespace Tarsk {

namespace {

/// Names come from the kit, never from OpenGL's generator: binding one creates the texture.
std::uint32_t nextName = 1;

/// The texture matrix: identity but for the two scale entries.
GLfloat textureMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
/// The matrix is loaded for every bound texture of every draw; its errors are looked for
/// once in this many loads.
constexpr int kMatrixChecksEvery = 1000;
// Counts the loads of all textures together, not of each one.
int matrixUpdates = 0;

} // namespace

bool BasicTexture::ContextOrder::operator()(const GLContextRef& a, const GLContextRef& b) const
{
    if (a.context != nullptr && b.context != nullptr) {
        // std::less orders unrelated pointers consistently, which the plain < operator does not
        // promise.
        return std::less<SDL_GLContext>()(a.context, b.context);
    }
    return std::less<SDL_Window*>()(a.window, b.window);
}

BasicTexture::~BasicTexture()
{
    if (name_ == 0) {
        return;
    }
    GLContextRef previous;
    GetCurrentContextRef(previous);
    const GLuint name = name_;
    // glDeleteTextures acts on the current context, so each context the texture reached is made
    // current in turn. The one that was current before is restored afterwards, so destroying a
    // texture does not redirect the caller's drawing.
    for (const GLContextRef& context : uploads_) {
        EnsureContextCurrent(context);
        glDeleteTextures(1, &name);
    }
    name_ = 0;
    EnsureContextCurrent(previous);
}

void BasicTexture::upload(const GLContextRef&)
{
    throw std::logic_error("upload() Not supported");
}

void BasicTexture::AlreadyUploaded(const GLContextRef&)
{
}

void BasicTexture::AssignName()
{
    if (name_ == 0) {
        name_ = nextName++;
    }
}

void BasicTexture::SetRectangleStorage(std::int32_t width, std::int32_t height)
{
    // The storage kind must be settled before a name is given, because OpenGL ties a texture name
    // to the target it is first bound to. A breach is reported, but the call goes on.
    if (name_ != 0) {
        ReportAssert("mName == 0", __FILE__, __LINE__);
    }
    target_ = kTextureRectangle;
    scaleS_ = static_cast<float>(width);
    scaleT_ = static_cast<float>(height);
}

void BasicTexture::SetPowerOfTwoStorage(std::int32_t width, std::int32_t height, std::int32_t storageWidth,
                                        std::int32_t storageHeight)
{
    // A 640 x 480 image in 1024 x 512 storage gives 0.625 and 0.9375, so coordinate 1 lands on the
    // image's edge and not in the unused part.
    scaleS_ = static_cast<float>(width) / static_cast<float>(storageWidth);
    scaleT_ = static_cast<float>(height) / static_cast<float>(storageHeight);
}

void BasicTexture::ChooseStorage(std::int32_t width, std::int32_t height, std::int32_t& storageWidth,
                                 std::int32_t& storageHeight)
{
    storageWidth = width;
    storageHeight = height;
    // Such sizes need no rectangle support, so the device is not asked. For 640 x 480 the choice
    // is rectangle storage of that size or, when refused below, 1024 x 512.
    if (NextPowerOfTwo(width) == width && NextPowerOfTwo(height) == height) {
        SetPowerOfTwoStorage(width, height, width, height);
        return;
    }
    GLContextRef device;
    // A device of a run without a window has no context to ask.
    if (GetCurrentDeviceContext(device) && device.context != nullptr) {
        // The device's context stays current after the call.
        MakeContextCurrent(device);
        if (CanUseRectangleTextures(this) == 0) {
            WriteLogLine("Is available disabled Rect");
            storageWidth = NextPowerOfTwo(width);
            storageHeight = NextPowerOfTwo(height);
            SetPowerOfTwoStorage(width, height, storageWidth, storageHeight);
            return;
        }
    }
    SetRectangleStorage(width, height);
}

void BasicTexture::UpdateGLTextureMatrix() const
{
    // Entries 0 and 5 are the diagonal elements that scale s and t. The array is shared by all
    // textures, so both are written before each load.
    textureMatrix[0] = scaleS_;
    textureMatrix[5] = scaleT_;
    glMatrixMode(GL_TEXTURE);
    glLoadMatrixf(textureMatrix);
    // Leaves the modelview matrix selected whatever mode was set before, so callers must not count
    // on another mode surviving.
    glMatrixMode(GL_MODELVIEW);
    if (++matrixUpdates >= kMatrixChecksEvery) {
        matrixUpdates = 0;
        CheckGLError("UpdateGLTextureMatrix", __FILE__, __LINE__);
    }
}

void BasicTexture::EnsureUploaded(const GLContextRef& context)
{
    // Shortcut for repeated draws in one context, which spares the set lookup.
    if (hasLastContext_ && lastContext_ == context) {
        AlreadyUploaded(context);
        return;
    }
    if (uploads_.contains(context)) {
        lastContext_ = context;
        hasLastContext_ = true;
        AlreadyUploaded(context);
        return;
    }
    upload(context);
    // Recorded only after upload returns: if it throws, as the base version does, the context
    // stays unrecorded and the next use tries again.
    uploads_.insert(context);
    lastContext_ = context;
    hasLastContext_ = true;
}

std::int32_t NextPowerOfTwo(std::int32_t n)
{
    if (n < 1) {
        return 0;
    }
    // 64 bits wide because the doubling can pass the int32 range: 1073741825 leads to 2147483648,
    // which is then answered with 0. In range, 640 gives 1024 and 512 stays 512.
    std::int64_t power = 1;
    while (power < n) {
        power *= 2;
    }
    return power <= INT32_MAX ? static_cast<std::int32_t>(power) : 0;
}

int CanUseRectangleTextures(const BasicTexture*)
{
    return CardSettings::Shared().IsAllowed("GL_EXT_texture_rectangle");
}

} // namespace Tarsk
