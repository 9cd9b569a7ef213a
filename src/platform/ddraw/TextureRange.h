/** @file TextureRange.h Textures that keep their pixels in the surface's own memory, where the card offers it. */
#pragma once

#include <cstdint>

namespace Tarsk {

/// Whether the current context has "GL_APPLE_texture_range" and the card settings allow it.
bool TextureRangeAllowed();
/// Points the bound texture of the target at the memory as its shared storage.
void UseTextureRange(std::uint32_t target, std::uint32_t bytes, void* memory);

} // namespace Tarsk
