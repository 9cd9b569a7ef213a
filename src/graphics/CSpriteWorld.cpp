/** @file CSpriteWorld.cpp A sprite placed on the map. */
#include "graphics/CSpriteWorld.h"

#include <random>

namespace {

/// The start frames come from a generator of the display's own, so that nothing the
/// game draws from its generators depends on what is shown.
std::minstd_rand& StartFrames()
{
    static std::minstd_rand generator;
    return generator;
}

} // namespace

CSpriteWorld::CSpriteWorld()
{
    CentreOrigin();
    UseMapView();
}

CSpriteWorld::CSpriteWorld(const char* file) : CSprite(file)
{
    CentreOrigin();
    UseMapView();
}

CSpriteWorld::CSpriteWorld(std::int32_t width, std::int32_t height, std::int32_t bits) : CSprite(width, height, bits)
{
    CentreOrigin();
    UseMapView();
}

void CSpriteWorld::CentreOrigin()
{
    SetOrigin(GetWidth() / 2, GetHeight() / 2);
}

void CSpriteWorld::SetMapPosition(std::int32_t x, std::int32_t y)
{
    mapX_ = x;
    mapY_ = y;
}

void CSpriteWorld::MoveMap(std::int32_t dx, std::int32_t dy)
{
    mapX_ += dx;
    mapY_ += dy;
}

CPoint CSpriteWorld::GetMapPosition() const
{
    return {mapX_, mapY_};
}

int CSpriteWorld::LoadImage(const char* file)
{
    AttachImage(file);
    CSprite::SetFrameCount(1);
    return 1;
}

void CSpriteWorld::SetFrameCount(std::int32_t count)
{
    CSprite::SetFrameCount(count);
    SetFrame(static_cast<std::int32_t>(StartFrames()() % static_cast<std::uint32_t>(GetFrameCount())));
    CentreOrigin();
}
