/** @file TextureRange.cpp Textures that keep their pixels in the surface's own memory. */
#include "platform/ddraw/TextureRange.h"

#include "platform/shell/CardSettings.h"

#include <GL/gl.h>
#include <SDL.h>

namespace Tarsk {

namespace {

// Lets OpenGL read a texture straight from memory the caller provides, through an Apple extension;
// the caller first asks whether that is allowed, then binds the texture and hands over its memory.
constexpr GLenum kStorageHint = 0x85BC; ///< GL_TEXTURE_STORAGE_HINT_APPLE
constexpr GLint kStorageShared = 0x85BF; ///< GL_STORAGE_SHARED_APPLE

using TextureRangeCall = void (*)(GLenum target, GLsizei length, const void* pointer);

} // namespace

bool TextureRangeAllowed()
{
    return CardSettings::Shared().IsAllowed("GL_APPLE_texture_range") == 1;
}

void UseTextureRange(std::uint32_t target, std::uint32_t bytes, void* memory)
{
    // Looked up once, on the first call, and kept even when null, so a context must be current by
    // then.
    static const auto textureRange = reinterpret_cast<TextureRangeCall>(SDL_GL_GetProcAddress("glTextureRangeAPPLE"));
    if (textureRange != nullptr) {
        textureRange(target, static_cast<GLsizei>(bytes), memory);
    }
    glTexParameteri(target, kStorageHint, kStorageShared);
}

} // namespace Tarsk
