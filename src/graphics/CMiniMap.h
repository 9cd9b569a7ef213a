/** @file CMiniMap.h The fixed picture of the whole world in the interface, with a white frame round what the map view shows. */
#pragma once

#include "core/CPoint.h"
#include "graphics/CDrawable.h"
#include "platform/ddraw/DirectDraw.h"

#include <cstdint>
#include <memory>
#include <vector>

class CBitmap;
class CImage;
class CTQEvent;

/// The picture lies with its corner at (92, 670) of the screen. A left click on it
/// centres the map view there, and left-button events over it never reach the map.
/// Clicks and conversions scale the 9472 x 6016 world onto the picture's size; the
/// frame scales by 9461 and 6012, which keeps it a little wider than the view.
///
/// The frame is drawn straight into the drawing image; what it covered is kept, so
/// that the next frame can put it back before it moves.
class CMiniMap : public CDrawable {
public:
    static constexpr std::int32_t kLeft = 92;
    static constexpr std::int32_t kTop = 670;
    static constexpr const char* kPictureFile = "gfx\\interface\\minimap.bmp";
    /// The frame's colour.
    static constexpr std::uint16_t kFrameColour = 0xFFFF;

    /// Named "d", shown, its picture loaded twice (one to measure by, one to copy
    /// from) and copied into its image at the first draw. While it exists the game
    /// map's mini map conversions scale by its picture.
    CMiniMap();
    ~CMiniMap() override;
    CMiniMap(const CMiniMap&) = delete;
    CMiniMap& operator=(const CMiniMap&) = delete;

    /// A left release on the picture centres the map (3); a left press, hold or double
    /// click over it is taken (3) whether shown or not. 0 for anything else.
    int HandleEvent(CTQEvent* event) override;
    /// While shown: the image, filled from the picture the first time, at its corner. 0.
    int Draw(std::int32_t pass) override;

    static CPoint GetOrigin() { return {kLeft, kTop}; }
    /// The mini map's screen point of a map point.
    CPoint MapToScreen(std::int32_t x, std::int32_t y) const;
    /// The map point of a screen point; (0, 0) along a side the picture lacks.
    CPoint ScreenToMap(std::int32_t x, std::int32_t y) const;
    /// The point lies on the picture, its right and bottom edges included; never on an
    /// empty picture.
    bool Contains(std::int32_t x, std::int32_t y) const;
    /// A point inside the picture (right and bottom edges excluded) centres the map on
    /// its map point and redraws the map: true. False elsewhere.
    bool Click(CPoint point);

    /// The frame of the view whose centre is the map point, at the zoom, for the view
    /// rectangle on the screen; what the last frame covered is put back first.
    void DrawViewport(std::int32_t cx, std::int32_t cy, std::int32_t zoom, const Windows::RECT& view);
    /// A white outline from corner to corner, both included, held to the picture and
    /// to the drawing image; what it covers is kept.
    void DrawFrame(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    /// Puts back what the last frame covered.
    void RestoreFrame();

    bool IsShown() const { return shown_ != 0; }
    void SetShown(bool shown) { shown_ = shown ? 1 : 0; }
    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }
    float GetXScale() const { return xScale_; }
    float GetYScale() const { return yScale_; }
    /// Null for an empty picture.
    CImage* GetImage() const { return image_.get(); }

private:
    /// Fills the image from the source picture, when that holds 16-bit pixels.
    void Refresh();
    /// Visits the frame's outline in the order its pixels are kept.
    template <typename Visit>
    void WalkFrame(const Windows::RECT& frame, Visit visit) const;

    std::int32_t shown_ = 1;
    float xScale_ = 0.0F;
    float yScale_ = 0.0F;
    std::unique_ptr<CImage> image_;
    std::unique_ptr<CBitmap> picture_;
    std::unique_ptr<CBitmap> source_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t dirty_ = 1;
    /// What the last frame covered, and where it lay (in pixels); left -1: nothing kept.
    std::vector<std::uint16_t> saved_;
    Windows::RECT savedFrame_{-1, 0, 0, 0};
};

/// The mini map of the run: made by the map with a display while it reads the map
/// files, deleted with the map. Null while there is none (always without a display).
CMiniMap* GetMiniMap();
/// Makes it anew.
CMiniMap* CreateMiniMap();
void DeleteMiniMap();
