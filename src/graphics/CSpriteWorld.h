/** @file CSpriteWorld.h A sprite placed on the map: its map point, its animation speed and a random start frame. */
#pragma once

#include "core/CPoint.h"
#include "graphics/CSprite.h"
#include "world/CGameMapBase.h"

#include <cstdint>

class CScriptReader;

/// A sprite whose place is a point of the map, its hot spot the centre of its frame
/// until told otherwise. It draws on the map view, converted to the screen by the
/// view's origin and zoom, or, static, into the map view's own image.
class CSpriteWorld : public CSprite, public CGameMapBase {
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

    /// Reads a sprite definition block (the first statement "sprite"): its picture from
    /// "gfx\map\units\bmp\", frames, speed, hot spot (0, 0) unless given, palette and
    /// the style of its run-length frames. A faulty block is a fatal script error. 0.
    int Read(CScriptReader& reader) override;
    /// Under pass 6 as a plain sprite, its frame's corner at its map point on its own
    /// surface; under any other pass on the drawing image at the screen point of its map
    /// point less its hot spot, within the map view, zoomed out by the map's zoom too.
    int Draw(std::int32_t pass) override;

    /// Draws on the drawing image within the map view.
    void UseMapView();
    /// Draws into the map view's own image, within it.
    void MakeStatic();
    /// The map point becomes the centre of the province's box.
    void SetMapPositionOfProvince(std::int32_t provinceId);
    /// Whether the screen point lies on it: placed, its map point taken as the plain
    /// sprite's position; else on its box at its screen point, the map's zoom shifting
    /// its size, on a pixel that is not transparent unless the whole box counts.
    int HitTestMap(std::int32_t x, std::int32_t y, bool place);
    /// Its box on the screen meets the rectangle, edges included.
    bool IntersectsRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) const;

    std::int32_t GetSpeed() const { return speed_; }
    void SetSpeed(std::int32_t speed) { speed_ = speed; }
    bool IsStatic() const { return static_ != 0; }

protected:
    void CentreOrigin();
    void SetStatic(bool isStatic) { static_ = isStatic ? 1 : 0; }

private:
    /// Its box on the screen: the corner and the size at the map's zoom.
    struct SScreenBox {
        CPoint corner;
        std::int32_t width;
        std::int32_t height;
    };
    SScreenBox ScreenBox() const;

    std::int32_t mapX_ = 0;
    std::int32_t mapY_ = 0;
    std::int32_t speed_ = kDefaultSpeed;
    std::int32_t static_ = 0;
};
