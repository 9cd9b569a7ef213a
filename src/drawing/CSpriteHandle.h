/** @file CSpriteHandle.h A sprite as the game state holds one: asked for its size and frames, placed, animated and drawn into another. */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class CPalette;

/// What the game state below the display asks of a sprite. The display installs a
/// maker at start-up; without one (a headless run) no sprite is made and the holders
/// draw nothing, so nothing the game decides may depend on a sprite.
class CSpriteHandle {
public:
    /// Sprites drawn on the screen, or placed on the map and turning to a random start
    /// frame when their frames are counted.
    enum class Kind { kScreen, kMap };

    CSpriteHandle() = default;
    virtual ~CSpriteHandle() = default;
    CSpriteHandle(const CSpriteHandle&) = delete;
    CSpriteHandle& operator=(const CSpriteHandle&) = delete;

    /// The file its picture was asked for under; empty for a blank one.
    virtual const char* GetImageName() const = 0;
    /// One frame's size, shifted right by the zoom.
    virtual std::int32_t GetWidth() const = 0;
    virtual std::int32_t GetHeight() const = 0;

    virtual std::int32_t GetFrameCount() const = 0;
    /// Frames side by side in the picture; fewer than 1 count as 1.
    virtual void SetFrameCount(std::int32_t count) = 0;
    virtual std::int32_t GetFrame() const = 0;
    virtual void SetFrame(std::int32_t frame) = 0;
    /// Ticks each frame shows; 0 for a sprite that does not animate.
    virtual std::int32_t GetAnimationSpeed() const = 0;
    virtual void SetAnimationSpeed(std::int32_t ticks) = 0;
    /// One tick of its animation: after the last frame the first again.
    virtual void Animate() = 0;

    /// The palette its 8-bit picture is coloured through; null for the picture's own.
    virtual const CPalette* GetPalette() const = 0;
    virtual void SetPalette(const CPalette* palette) = 0;
    /// The palette of that file of "gfx\palette"; an empty name keeps the picture's own.
    virtual void SetPaletteName(const char* name) = 0;
    /// Drawn in the hidden colours of its palette, darkened like the map of a province
    /// that the player does not see.
    virtual void SetHiddenColours(bool hidden) = 0;

    virtual void SetPosition(std::int32_t x, std::int32_t y) = 0;
    virtual std::int32_t GetX() const = 0;
    virtual std::int32_t GetY() const = 0;
    /// Size shift: 0 full size, 1 half, 2 a quarter.
    virtual void SetZoom(std::int32_t zoom) = 0;
    virtual std::int32_t GetZoom() const = 0;
    /// The point lies on a pixel of it that is not transparent.
    virtual bool HitTest(std::int32_t x, std::int32_t y) = 0;

    /// Its picture becomes transparent all over.
    virtual void Clear() = 0;
    /// Draws its frame into the other sprite's picture at its position.
    virtual void DrawInto(CSpriteHandle& target) = 0;
};

/// Makes the sprites of the display: from a file, or blank of a size and depth in bits.
struct SpriteMaker {
    std::function<std::unique_ptr<CSpriteHandle>(CSpriteHandle::Kind, const char*)> fromFile;
    std::function<std::unique_ptr<CSpriteHandle>(CSpriteHandle::Kind, std::int32_t, std::int32_t, std::int32_t)> blank;
};

/// Installs the maker; an empty one takes it away again.
void SetSpriteMaker(SpriteMaker maker);
/// Null without a maker.
std::unique_ptr<CSpriteHandle> MakeSprite(const char* file, CSpriteHandle::Kind kind = CSpriteHandle::Kind::kScreen);
std::unique_ptr<CSpriteHandle> MakeBlankSprite(std::int32_t width, std::int32_t height, std::int32_t bits,
                                               CSpriteHandle::Kind kind = CSpriteHandle::Kind::kScreen);
