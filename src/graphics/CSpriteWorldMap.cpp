/** @file CSpriteWorldMap.cpp A map sprite on the map view: its definition block, its drawing and its hit tests in map terms. */
#include "graphics/CSpriteWorld.h"

#include "drawing/CImage.h"
#include "graphics/CImageNode.h"
#include "graphics/SpriteDefinition.h"
#include "world/CGameMapBase.h"
#include "world/MapLoader.h"

#include <algorithm>

namespace {

/// The pass under which a map sprite draws as a plain sprite, its frame's corner at its
/// map point on its own surface.
constexpr std::int32_t kPlainPass = 6;

} // namespace

// Undoes MakeStatic, which is why Read can start with it on a sprite that was static before.
void CSpriteWorld::UseMapView()
{
    SetClipRect(GetDisplayRect());
    SetSurface(CVideo::GetDrawingImage());
    SetStatic(false);
}

void CSpriteWorld::MakeStatic()
{
    // Without a map image the clip is empty and the surface null, and the plain sprite's Draw then
    // does nothing.
    CImage* view = GetMapImage();
    SetClipRect({0, 0, view != nullptr ? view->GetWidth() : 0, view != nullptr ? view->GetHeight() : 0});
    SetSurface(view);
    SetStatic(true);
}

void CSpriteWorld::SetMapPositionOfProvince(std::int32_t provinceId)
{
    const CPoint centre = GetProvinceCenter(provinceId);
    SetMapPosition(centre.x, centre.y);
}

int CSpriteWorld::Read(CScriptReader& reader)
{
    UseMapView();
    const SSpriteDefinition definition = ReadSpriteDefinition(reader);
    if (definition.isStatic) {
        MakeStatic();
    }
    SetSpeed(definition.speed);
    // The picture comes before the frames, palette and style: LoadImage sets one frame again,
    // SetFrameCount divides the new picture's width, and the palette and style are stored in the
    // picture itself.
    LoadImage(definition.BitmapPath().c_str());
    SetFrameCount(definition.frames);
    // The block's origin, given or not, replaces the frame's centre.
    SetOrigin(definition.origin.x, definition.origin.y);
    if (definition.palette != nullptr) {
        SetPalette(definition.palette);
    }
    if (CImageNode* image = GetImage()) {
        // Encoding precedes the choice of style, because HasFrames and the memory kind are read
        // from the picture afterwards.
        image->EncodeFrames(definition.frames);
        const SFrameStyle style = FrameStyleOf(definition.transparency, definition.opacity, image->HasFrames(),
                                               {image->GetMemoryKind(), image->GetOpacity()});
        image->SetMemoryKind(style.kind);
        image->SetOpacity(style.opacity);
    }
    return 0;
}

int CSpriteWorld::Draw(std::int32_t pass)
{
    const CPoint map = GetMapPosition();
    // The pass alone decides, not the static flag. Any other pass replaces the surface and clip
    // that MakeStatic set.
    if (pass == kPlainPass) {
        // CSprite::Draw takes the hot spot off again, so adding it here cancels out: map x 500
        // with hot spot 20 gives position 520 and draws at 500, plus any parent offset.
        SetPosition(map.x + GetOriginX(), map.y + GetOriginY());
        return CSprite::Draw(pass);
    }
    CImageNode* image = GetImage();
    CImage* screen = CVideo::GetDrawingImage();
    if (image == nullptr || screen == nullptr) {
        return 0;
    }
    ChooseFrameStyle();
    // Both zooms add up before the limit: map zoom 2 and own zoom 3 make 5, drawn at 4.
    image->SetZoomShift(std::clamp(GetMapZoom() + GetZoom(), 0, kMaxZoom));
    image->SetPaletteTable(GetPaletteTable());
    SetSurface(screen);
    const Windows::RECT& view = GetDisplayRect();
    SetClip(view.left, view.top, view.right, screen->GetHeight());
    Windows::RECT clip = GetClipRect();
    CPoint at;
    // The hot spot is in map units, so it is taken off before the conversion and scales with the
    // map.
    MapToScreen(map.x - GetOriginX(), map.y - GetOriginY(), at);
    const Windows::RECT& frame = GetFrameRect();
    image->Blit(at.x, at.y, frame.left, frame.top, frame.right, frame.bottom, &clip, *screen);
    return 0;
}

CSpriteWorld::SScreenBox CSpriteWorld::ScreenBox() const
{
    const CPoint map = GetMapPosition();
    CPoint at;
    MapToScreen(map.x - GetOriginX(), map.y - GetOriginY(), at);
    // GetWidth has already been shifted by the sprite's own zoom: a frame 64 wide at own zoom 1
    // and map zoom 2 becomes 32, then 8.
    return {at, GetWidth() >> GetMapZoom(), GetHeight() >> GetMapZoom()};
}

int CSpriteWorld::HitTestMap(std::int32_t x, std::int32_t y, bool place)
{
    if (place) {
        const CPoint map = GetMapPosition();
        SetPosition(map.x - GetOriginX(), map.y - GetOriginY());
        return HitTest(x, y);
    }
    CImageNode* image = GetImage();
    const SScreenBox box = ScreenBox();
    // The right and bottom edges lie outside: a box at x 100, 8 wide, covers 100 to 107.
    if (image == nullptr || x < box.corner.x || y < box.corner.y || x >= box.corner.x + box.width ||
        y >= box.corner.y + box.height) {
        return 0;
    }
    if (IsWholeBox()) {
        return 1;
    }
    // The frame's offset in the strip is in picture pixels: only the point is shifted.
    const std::int32_t zoom = GetMapZoom();
    // At map zoom 2, a point 3 columns into the box on frame 2 of width 64 looks up column 12 +
    // 128 = 140.
    return image->IsTransparentAt(((x - box.corner.x) << zoom) + GetFrameWidth() * GetFrame(),
                                  (y - box.corner.y) << zoom) == 0;
}

bool CSpriteWorld::IntersectsRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) const
{
    const SScreenBox box = ScreenBox();
    // Touching counts here, so a box whose right edge equals left still meets the rectangle.
    return box.corner.x + box.width >= left && box.corner.x <= right && box.corner.y + box.height >= top &&
           box.corner.y <= bottom;
}
