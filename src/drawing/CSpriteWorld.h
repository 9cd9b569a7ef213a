/** @file CSpriteWorld.h A sprite drawn over the map: a province's buildings, arms and animations. */
#pragma once

#include "drawing/CSprite.h"

#include <cstdint>

/// Stand-in until the map sprites arrive: a sprite placed in map pixels, made from a
/// bitmap file or blank, to be drawn into. The real sprite follows the map's view and
/// zoom; until then it keeps what CSprite keeps and, for a blank one, its colour depth.
class CSpriteWorld : public CSprite {
public:
    /// The sprite of a bitmap file, named by its game path.
    explicit CSpriteWorld(const char* path) : CSprite(path) {}
    /// A blank sprite of the size and colour depth in bits, with no name.
    CSpriteWorld(std::int32_t width, std::int32_t height, std::int32_t depth) : CSprite(width, height), depth_(depth) {}

    /// The colour depth of a blank sprite; 0 for one made from a bitmap.
    std::int32_t GetDepth() const { return depth_; }
    /// Its own key colour shows what lies beneath it.
    void UseKeyColourForTransparency() { keyColourTransparent_ = true; }
    bool IsKeyColourTransparent() const { return keyColourTransparent_; }

private:
    std::int32_t depth_ = 0;
    bool keyColourTransparent_ = false;
};
