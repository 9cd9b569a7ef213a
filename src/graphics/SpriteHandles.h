/** @file SpriteHandles.h The display's sprites behind the handles the game state holds, and their maker. */
#pragma once

#include "drawing/CSpriteHandle.h"

#include <memory>

class CSprite;

/// A handle over a sprite of the display, owning it.
class SpriteHandle : public CSpriteHandle {
public:
    explicit SpriteHandle(std::unique_ptr<CSprite> sprite);
    ~SpriteHandle() override;

    CSprite& GetSprite() const { return *sprite_; }

    const char* GetImageName() const override;
    std::int32_t GetWidth() const override;
    std::int32_t GetHeight() const override;
    std::int32_t GetFrameCount() const override;
    void SetFrameCount(std::int32_t count) override;
    std::int32_t GetFrame() const override;
    void SetFrame(std::int32_t frame) override;
    std::int32_t GetAnimationSpeed() const override;
    void SetAnimationSpeed(std::int32_t ticks) override;
    void Animate() override;
    const CPalette* GetPalette() const override;
    void SetPalette(const CPalette* palette) override;
    void SetPaletteName(const char* name) override;
    /// The half of the palette's tables that hidden provinces take.
    void SetHiddenColours(bool hidden) override;
    void SetPosition(std::int32_t x, std::int32_t y) override;
    std::int32_t GetX() const override;
    std::int32_t GetY() const override;
    void SetZoom(std::int32_t zoom) override;
    std::int32_t GetZoom() const override;
    bool HitTest(std::int32_t x, std::int32_t y) override;
    void Clear() override;
    /// Draws it into the target as the target takes sprites (Receive).
    void DrawInto(CSpriteHandle& target) override;

protected:
    /// Draws the sprite as a plain sprite, at its position, into the whole of this one's
    /// picture.
    virtual void Receive(CSprite& sprite);

private:
    std::unique_ptr<CSprite> sprite_;
};

/// What the provinces draw into while the map is drawn: a sprite drawn into it stands at
/// the screen point of its position, which is a map point, on the drawing image, and
/// shows only within the map's display rectangle. A map sprite shrinks with the map's
/// zoom, its hot spot with it; a plain one keeps its size. Its own picture is empty.
class MapViewSurface : public SpriteHandle {
public:
    MapViewSurface();

protected:
    void Receive(CSprite& sprite) override;
};

/// What the windows draw the game state's pictures into: a sprite drawn into it stands
/// at its position, a screen point, on the drawing image. Its own picture is empty.
class ScreenSurface : public SpriteHandle {
public:
    ScreenSurface();

protected:
    void Receive(CSprite& sprite) override;
};

/// Lets the game state make the display's sprites: screen sprites as CSprite, map
/// sprites as CSpriteWorld. Once at start-up, after the video.
void InstallSpriteMaker();
