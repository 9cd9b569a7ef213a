/** @file SpriteHandles.cpp The display's sprites behind the handles the game state holds. */
#include "graphics/SpriteHandles.h"

#include "drawing/CImage.h"
#include "drawing/CPaletteDB.h"
#include "graphics/CImageNode.h"
#include "graphics/CSprite.h"
#include "graphics/CSpriteWorld.h"
#include "world/CGameMapBase.h"

#include <utility>

// Puts the display's sprites behind the handle interface; most methods simply forward to the owned
// sprite, which must therefore not be null. Drawing goes through two objects: the source handle
// passes its sprite to the target's virtual Receive, and the target decides which image,
// coordinates and clip apply. The plain drawing helper borrows the sprite for one draw and then
// restores its state. The installed maker functions wrap new sprites in these handles.
SpriteHandle::SpriteHandle(std::unique_ptr<CSprite> sprite) : sprite_(std::move(sprite))
{
}

// Defined here, where CSprite is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
SpriteHandle::~SpriteHandle() = default;

const char* SpriteHandle::GetImageName() const
{
    return sprite_->GetImageName();
}

std::int32_t SpriteHandle::GetWidth() const
{
    return sprite_->GetWidth();
}

std::int32_t SpriteHandle::GetHeight() const
{
    return sprite_->GetHeight();
}

std::int32_t SpriteHandle::GetFrameCount() const
{
    return sprite_->GetFrameCount();
}

void SpriteHandle::SetFrameCount(std::int32_t count)
{
    sprite_->SetFrameCount(count);
}

std::int32_t SpriteHandle::GetFrame() const
{
    return sprite_->GetFrame();
}

void SpriteHandle::SetFrame(std::int32_t frame)
{
    sprite_->SetFrame(frame);
}

std::int32_t SpriteHandle::GetAnimationSpeed() const
{
    return sprite_->GetTicksPerFrame();
}

void SpriteHandle::SetAnimationSpeed(std::int32_t ticks)
{
    sprite_->SetTicksPerFrame(ticks);
}

void SpriteHandle::Animate()
{
    sprite_->Animate();
}

const CPalette* SpriteHandle::GetPalette() const
{
    return sprite_->GetPalette();
}

void SpriteHandle::SetPalette(const CPalette* palette)
{
    sprite_->SetPalette(palette);
}

void SpriteHandle::SetPaletteName(const char* name)
{
    // A null or empty name keeps the palette the sprite has.
    if (name != nullptr && name[0] != '\0') {
        // The leading :: reaches the palette database's function; inside this class the plain name
        // finds the member, which takes no arguments.
        sprite_->SetPalette(::GetPalette(name));
    }
}

void SpriteHandle::SetHiddenColours(bool hidden)
{
    sprite_->SetPaletteTable(hidden ? CImageBase::kHalfTable : CImageBase::kFullTable);
}

void SpriteHandle::SetPosition(std::int32_t x, std::int32_t y)
{
    sprite_->SetPosition(x, y);
}

std::int32_t SpriteHandle::GetX() const
{
    return sprite_->GetX();
}

std::int32_t SpriteHandle::GetY() const
{
    return sprite_->GetY();
}

void SpriteHandle::SetZoom(std::int32_t zoom)
{
    sprite_->SetZoom(zoom);
}

std::int32_t SpriteHandle::GetZoom() const
{
    return sprite_->GetZoom();
}

bool SpriteHandle::HitTest(std::int32_t x, std::int32_t y)
{
    return sprite_->HitTest(x, y) != 0;
}

void SpriteHandle::Clear()
{
    // A sprite without an image has nothing to clear and is left alone.
    if (CImageNode* image = sprite_->GetImage()) {
        image->Clear();
    }
}

void SpriteHandle::DrawInto(CSpriteHandle& target)
{
    // The cast is unchecked, so the target must be a SpriteHandle or derived from it; another
    // implementation of CSpriteHandle would be undefined behaviour. Receive is virtual, which is
    // how the map view and screen surfaces redirect the drawing.
    static_cast<SpriteHandle&>(target).Receive(*sprite_);
}

namespace {

/// Draws the sprite plainly at a point of the picture, within the clip, and leaves its
/// own place, surface and clip as they were.
void DrawPlainly(CSprite& sprite, CImage& into, CPoint at, const Windows::RECT& clip)
{
    // Everything changed below is saved first, because the sprite belongs to its handle: after the
    // draw, GetX must still give the position its owner set, not the point drawn at.
    CImage* surface = sprite.GetSurface();
    const Windows::RECT kept = sprite.GetClipRect();
    const std::int32_t x = sprite.GetX();
    const std::int32_t y = sprite.GetY();
    sprite.SetSurface(&into);
    sprite.SetClipRect(clip);
    // The qualified calls pin CSprite's own versions, so a CSpriteWorld passed in is also moved
    // and drawn as a plain sprite, without its map behaviour.
    sprite.CSprite::SetPosition(at.x, at.y);
    sprite.CSprite::Draw(0);
    sprite.CSprite::SetPosition(x, y);
    sprite.SetSurface(surface);
    sprite.SetClipRect(kept);
}

} // namespace

// Position and clip are both in pixels of this picture, so a sprite at (10, 5) lands 10 right and
// 5 down from its top left. Without an image the drawing is dropped.
void SpriteHandle::Receive(CSprite& sprite)
{
    CImageNode* into = sprite_->GetImage();
    if (into != nullptr) {
        DrawPlainly(sprite, *into, {sprite.GetX(), sprite.GetY()}, {0, 0, into->GetWidth(), into->GetHeight()});
    }
}

// The base class needs a sprite to own, so it gets one of 0 by 0 at 16 bits; this class's Receive
// draws to the screen image and does not use it.
MapViewSurface::MapViewSurface() : SpriteHandle(std::make_unique<CSprite>(0, 0, 16))
{
}

void MapViewSurface::Receive(CSprite& sprite)
{
    // Asked for at each draw, not kept, so the drawing goes to whichever image is current; with
    // none it is dropped.
    CImage* screen = CVideo::GetDrawingImage();
    if (screen == nullptr) {
        return;
    }
    // Tested before the plain path, as a map sprite is handed its map point and does its own
    // drawing. Nothing is put back afterwards, unlike in DrawPlainly.
    if (auto* placed = dynamic_cast<CSpriteWorld*>(&sprite)) {
        placed->SetMapPosition(sprite.GetX(), sprite.GetY());
        placed->Draw(0);
        return;
    }
    CPoint at;
    // A plain sprite's position is converted into a separate point, so its own stays a map point
    // and the next draw converts it afresh.
    CGameMapBase::MapToScreen(sprite.GetX(), sprite.GetY(), at);
    DrawPlainly(sprite, *screen, at, CGameMapBase::GetDisplayRect());
}

ScreenSurface::ScreenSurface() : SpriteHandle(std::make_unique<CSprite>(0, 0, 16))
{
}

// Positions are already screen points, so there is no conversion, and a map sprite takes the plain
// path too. The clip is the whole drawing image.
void ScreenSurface::Receive(CSprite& sprite)
{
    if (CImage* screen = CVideo::GetDrawingImage()) {
        DrawPlainly(sprite, *screen, {sprite.GetX(), sprite.GetY()}, {0, 0, screen->GetWidth(), screen->GetHeight()});
    }
}

void InstallSpriteMaker()
{
    // Two makers are installed, one from a file and one from a size and bit depth. Neither lambda
    // captures anything, so they depend on no object's lifetime, and the caller owns each handle
    // returned.
    SetSpriteMaker({[](CSpriteHandle::Kind kind, const char* file) -> std::unique_ptr<CSpriteHandle> {
                        // Any kind other than kMap gets a plain CSprite, here and in the second
                        // maker.
                        if (kind == CSpriteHandle::Kind::kMap) {
                            return std::make_unique<SpriteHandle>(std::make_unique<CSpriteWorld>(file));
                        }
                        return std::make_unique<SpriteHandle>(std::make_unique<CSprite>(file));
                    },
                    [](CSpriteHandle::Kind kind, std::int32_t width, std::int32_t height,
                       std::int32_t bits) -> std::unique_ptr<CSpriteHandle> {
                        if (kind == CSpriteHandle::Kind::kMap) {
                            return std::make_unique<SpriteHandle>(std::make_unique<CSpriteWorld>(width, height, bits));
                        }
                        return std::make_unique<SpriteHandle>(std::make_unique<CSprite>(width, height, bits));
                    }});
}
