/** @file CGameMapDrawable.h The game map of a run with a display: its image, tile by tile, scrolled and copied to the screen each frame. */
#pragma once

#include "graphics/CDrawable.h"
#include "graphics/SpriteHandles.h"
#include "world/CGameMap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CBitmap;
class CImage;
class CProvince;
class CSpriteHandle;

/// The map drawn: a 16-bit picture the size of the display rectangle, used as a
/// wrap-around buffer whose scroll origin moves by a tile when the view scrolls by one,
/// so that only the tiles that come into view are decoded again. Every other tile is
/// decoded only when it is marked dirty; a repaint of the map colours marks them all.
/// An optional terrain texture is laid over the province colours.
///
/// The frame draws it under four passes: 0 brings the picture up to date, 2 copies it
/// to the screen, 4 lets the provinces draw over it, 3 closes the frame. While it
/// exists it is the world's map display (MapDisplay.h), the game's showMap hook and the
/// image static map sprites draw into.
class CGameMapDrawable : public CGameMap, public CDrawable {
public:
    static constexpr std::int32_t kTileSide = 32;
    /// Whole tiles of image pixels a frame's scroll may move the picture by before it is
    /// drawn anew.
    static constexpr std::int32_t kLargestScroll = 127;

    CGameMapDrawable();
    ~CGameMapDrawable() override;

    CGameMapDrawable(const CGameMapDrawable&) = delete;
    CGameMapDrawable& operator=(const CGameMapDrawable&) = delete;

    /// As the plain map; the display list's animation ticks reach the provinces too.
    int HandleEvent(CTQEvent* event) override;
    /// Pass 0 updates the map image, 2 copies it to the screen, 4 lets the provinces on
    /// screen draw themselves, 3 closes the frame. 0.
    int Draw(std::int32_t pass) override;

    /// The display rectangle as the plain map sets it, and a blank image of its size
    /// with one dirty flag per tile.
    void InitMapView(const CPoint* position, const CPoint* size) override;
    /// The tile files and the colour scales.
    void LoadDisplayFiles() override;
    /// The tile records checked, the first map mode and layers, the colour table, and
    /// the terrain texture when map/tiles.bmp is there.
    void SetUpDisplay() override;
    void ShutdownMap() override;
    /// The decoder's answer.
    std::int32_t GetIdAt(std::int32_t x, std::int32_t y, std::int32_t zoom) override;

    /// Every tile is rendered at the next draw.
    void InvalidateAll() { fullRedraw_ = true; }
    bool IsFullRedrawPending() const { return fullRedraw_; }

    /// Moves the image's scroll origin one tile the way of each non-zero delta (image
    /// pixels) and renders the row or column that came into view.
    void ScrollMapImage(std::int32_t dx, std::int32_t dy);
    /// Renders every dirty tile of the image for the view whose corner is the map point.
    void RenderDirtyTiles(std::int32_t x0, std::int32_t y0);
    /// Marks every tile of the image dirty.
    void MarkAllDirty();

    CImage* GetImage() const { return image_.get(); }
    /// The map point the image shows at its corner.
    CPoint GetDrawnOrigin() const { return drawnOrigin_; }
    /// Whether the terrain texture was loaded.
    bool HasTexture() const { return texture_ != nullptr; }
    /// Loads map/tiles.bmp with its placement map/index.tbl and the palette of
    /// "tile.bmp"; nothing when map/tiles.bmp is missing.
    void LoadTexture();

    /// A texel of a texture cell that is not transparent, at the sample it falls on.
    struct TexelSpot {
        std::uint8_t a;
        std::uint8_t b;
        std::uint8_t texel;
    };
    /// A cell's texels that are not transparent, at each zoom those its samples take.
    using CellTexels = std::array<std::vector<TexelSpot>, 3>;

protected:
    void ReloadColours() override;

private:
    /// Pass 0.
    void UpdateImage();
    /// Pass 2's copy.
    void CopyToScreen();
    /// Lets each province 1..1003 on screen draw into the map view: its map sprites in
    /// pass 2, itself in pass 4.
    void DrawProvinces(int (CProvince::*draw)(CSpriteHandle&));
    /// Pass 3.
    void CloseFrame();
    /// The pixels the texture never covers: the border colours, made in the display's
    /// format.
    struct BorderColours {
        BorderColours();
        bool Holds(std::uint16_t pixel) const
        {
            return pixel == colours[0] || pixel == colours[1] || pixel == colours[2];
        }
        std::array<std::uint16_t, 3> colours;
    };
    /// Lays the texture over the tile just decoded at its map point.
    void DrawTexture(std::uint8_t* pixels, std::int32_t pitch, std::int32_t x, std::int32_t y, std::int32_t zoom,
                     const BorderColours& borders) const;
    void ShowInDisplayList(bool shown);

    std::unique_ptr<CImage> image_;
    /// What the provinces draw their sprites into, at map points.
    MapViewSurface surface_;
    std::int32_t columns_ = 0;
    std::int32_t rows_ = 0;
    std::vector<std::uint32_t> dirty_; ///< per tile of the view, row by row
    bool fullRedraw_ = true;
    CPoint drawnOrigin_;
    std::unique_ptr<CBitmap> texture_;
    /// The cell of the texture each tile of the map takes, by the placement's entries.
    std::vector<std::uint16_t> textureCells_;
    std::vector<CellTexels> cellTexels_;
};

/// Makes the game map of the display's class from now on (a run in a window).
void InstallGameMapMaker();
