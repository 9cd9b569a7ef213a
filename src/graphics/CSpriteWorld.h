/** @file CSpriteWorld.h A sprite placed on the map: its map point, its animation speed and a random start frame. */
#pragma once

#include "core/CPoint.h"
#include "graphics/CSprite.h"

#include <cstdint>

/// A sprite whose place is a point of the map, its hot spot the centre of its frame
/// until told otherwise.
class CSpriteWorld : public CSprite {
public:
    static constexpr std::int32_t kDefaultSpeed = 25;

    /// The missing-picture stand-in.
    CSpriteWorld();
    explicit CSpriteWorld(const char* file);
    CSpriteWorld(std::int32_t width, std::int32_t height, std::int32_t bits);

    virtual void SetMapPosition(std::int32_t x, std::int32_t y);
    virtual void MoveMap(std::int32_t dx, std::int32_t dy);
    virtual CPoint GetMapPosition() const;
    /// The cached picture of the file, one frame; the hot spot stays.
    int LoadImage(const char* file) override;
    /// As the plain sprite, starting at a random frame, the hot spot the frame's centre.
    void SetFrameCount(std::int32_t count) override;

    std::int32_t GetSpeed() const { return speed_; }
    void SetSpeed(std::int32_t speed) { speed_ = speed; }
    bool IsStatic() const { return static_ != 0; }

protected:
    void CentreOrigin();
    void SetStatic(bool isStatic) { static_ = isStatic ? 1 : 0; }

private:
    std::int32_t mapX_ = 0;
    std::int32_t mapY_ = 0;
    std::int32_t speed_ = kDefaultSpeed;
    std::int32_t static_ = 0;
};
