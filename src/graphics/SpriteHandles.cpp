/** @file SpriteHandles.cpp The display's sprites behind the handles the game state holds. */
#include "graphics/SpriteHandles.h"

#include "drawing/CImage.h"
#include "drawing/CPaletteDB.h"
#include "graphics/CImageNode.h"
#include "graphics/CSprite.h"
#include "graphics/CSpriteWorld.h"

#include <utility>

SpriteHandle::SpriteHandle(std::unique_ptr<CSprite> sprite) : sprite_(std::move(sprite))
{
}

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
    if (name != nullptr && name[0] != '\0') {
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
    if (CImageNode* image = sprite_->GetImage()) {
        image->Clear();
    }
}

void SpriteHandle::DrawInto(CSpriteHandle& target)
{
    CImageNode* into = static_cast<SpriteHandle&>(target).sprite_->GetImage();
    if (into == nullptr) {
        return;
    }
    CImage* surface = sprite_->GetSurface();
    const Windows::RECT clip = sprite_->GetClipRect();
    sprite_->SetSurface(into);
    sprite_->SetClip(0, 0, into->GetWidth(), into->GetHeight());
    sprite_->CSprite::Draw(0);
    sprite_->SetSurface(surface);
    sprite_->SetClipRect(clip);
}

void InstallSpriteMaker()
{
    SetSpriteMaker({[](CSpriteHandle::Kind kind, const char* file) -> std::unique_ptr<CSpriteHandle> {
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
