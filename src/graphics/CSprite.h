/** @file CSprite.h A picture from a bitmap file, as far as the province improvements hold one. */
#pragma once

#include <cstdint>
#include <string>

/// Stand-in until the sprites arrive: a sprite made from a bitmap file keeps the
/// file's name and the picture's size in pixels, read from the bitmap's header. A file
/// that is missing or no bitmap gives a sprite of size 0 x 0, where the real sprite
/// shows its fallback picture; nothing is reported either way.
class CSprite {
public:
    /// The sprite of a bitmap file, named by its game path.
    explicit CSprite(const char* path);

    const std::string& GetName() const { return name_; }
    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }

private:
    std::string name_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};
