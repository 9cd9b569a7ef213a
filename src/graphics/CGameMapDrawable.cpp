/** @file CGameMapDrawable.cpp The game map of a run with a display: its image rendered tile by tile, scrolled, textured and copied to the screen. */
#include "graphics/CGameMapDrawable.h"

#include "data/CFile.h"
#include "drawing/CBitmap.h"
#include "drawing/CImage.h"
#include "drawing/CPalette.h"
#include "drawing/CPaletteDB.h"
#include "game/GameHooks.h"
#include "graphics/CDisplayList.h"
#include "graphics/CMiniMap.h"
#include "graphics/MapModes.h"
#include "platform/win32/CursorFunctions.h"
#include "world/CGameMapCodec.h"
#include "world/CProvince.h"
#include "world/MapColourTable.h"
#include "world/MapDisplay.h"
#include "world/MapFiles.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

// RenderDirtyTiles and DrawTexture write 16-bit pixels straight into the image, so this depth
// cannot change without them.
constexpr std::int32_t kBits = 16;
constexpr std::int32_t kSystemMemory = 1;
// Side of a texture cell in texels. It equals kTileSide, so at zoom 0 one cell covers one tile
// texel for pixel.
constexpr std::int32_t kTextureTileSide = 32;
/// The map's own layers in the display list, one for each pass it draws under.
struct SDisplayEntry {
    std::int32_t layer;
    std::int32_t pass;
};
// Listed in the order a frame needs them: update, copy, provinces, close. The pass numbers
// themselves do not follow that order.
constexpr std::array<SDisplayEntry, 4> kDisplayEntries = {{{100, 0}, {250, 2}, {500, 4}, {2150, 3}}};
enum MapPass : std::int32_t {
    kUpdatePass = 0,
    kCopyPass = 2,
    kCloseFramePass = 3,
    kProvincePass = 4,
};
/// The colour below the map's last row: row 4 of column 0 of the colour table.
constexpr std::int32_t kOffMapRow = 4;
/// The layers the start-up switches on, in its order.
constexpr std::array<std::int32_t, 5> kFirstLayers = {0, 1, 2, kTextureLayer, 3};
constexpr std::int32_t kFirstMode = kMapModeDiplomacy;
/// Shade grid values above this belong to hidden provinces; up to kBrightShades the
/// texture takes the bright colours.
constexpr std::int32_t kVisibleShades = 31;
constexpr std::int32_t kBrightShades = 7;
constexpr const char* kTextureFile = "map/tiles.bmp";
constexpr const char* kTilePalette = "tile.bmp";

// The live map, for callbacks that are plain functions and carry no object. The constructor sets
// it and the destructor clears it.
CGameMapDrawable* g_drawable = nullptr;

/// The shorter way from the last drawn x to the view's across the seam.
std::int32_t ShortDelta(std::int32_t to, std::int32_t from)
{
    std::int32_t d = to - from;
    // The map joins at its left and right edges. Going from 10 points before the seam to 10 points
    // after it gives 20 less the map's width, which is corrected to 20.
    if (d > kMapWidth / 2) {
        d -= kMapWidth;
    } else if (d < -kMapWidth / 2) {
        d += kMapWidth;
    }
    return d;
}

std::int32_t Sign(std::int32_t value)
{
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

CPoint MousePosition()
{
    // Zeroed first, so a point the call does not fill in reads as (0, 0).
    Windows::POINT point{};
    Windows::GetCursorPos(&point);
    return {point.x, point.y};
}

/// The palette's colour table for a pixel of the province's shade grid value.
const std::array<std::uint32_t, CPalette::kColours>& TextureColours(const CPalette& palette, std::uint8_t shade)
{
    // Shades 0 to 7 take the bright colours, 8 to 31 the full ones, and 32 upwards the half ones.
    if (shade > kVisibleShades) {
        return palette.halfColours;
    }
    return shade > kBrightShades ? palette.fullColours : palette.brightColours;
}

/// The texels of the texture's cell at the place (its row in the high byte, its column
/// in the low) that are not transparent, at each zoom those its samples take: every
/// 2^zoom-th of every 2^zoom-th row, row by row.
CGameMapDrawable::CellTexels FindTexels(CBitmap& texture, std::uint16_t place)
{
    // Place 0x0102 is cell row 1, column 2: the cell starts 32 rows down and 64 bytes in. This
    // counts one byte per texel, which LoadTexture checks before calling.
    const std::uint8_t* cell = texture.GetBits() + (place >> 8) * kTextureTileSide * texture.GetPitch() +
                               (place & 0xFF) * kTextureTileSide;
    CGameMapDrawable::CellTexels texels;
    for (std::int32_t row = 0; row < kTextureTileSide; ++row) {
        for (std::int32_t column = 0; column < kTextureTileSide; ++column) {
            const std::uint8_t texel = cell[row * texture.GetPitch() + column];
            // Texel 0 is transparent and is left out at all zooms.
            for (std::int32_t zoom = 0; zoom < static_cast<std::int32_t>(texels.size()) && texel != 0; ++zoom) {
                const std::int32_t step = 1 << zoom;
                // The steps are 1, 2 and 4. The texel at column 8, row 12 is taken at zoom 2 as
                // sample (2, 3), while column 9 is taken at zoom 0 alone.
                if (row % step == 0 && column % step == 0) {
                    texels[static_cast<std::size_t>(zoom)].push_back(
                        {static_cast<std::uint8_t>(column >> zoom), static_cast<std::uint8_t>(row >> zoom), texel});
                }
            }
        }
    }
    return texels;
}

// Sets the mode and country already recorded, so the colours are worked out again without changing
// what the player views.
void RepaintMapColours()
{
    const MapModeRecord& record = GetMapModeRecord();
    SetMapMode(record.viewedCountry, record.mode);
}

void InvalidateDrawnMap()
{
    // The map may be gone when the call comes.
    if (g_drawable != nullptr) {
        g_drawable->InvalidateAll();
    }
}

} // namespace

// Built for each render call rather than once, since the 16-bit values depend on the display's
// pixel format.
CGameMapDrawable::BorderColours::BorderColours()
    : colours{CVideo::MakeColor(248, 244, 216), CVideo::MakeColor(200, 0, 0), CVideo::MakeColor(24, 0, 0)}
{
}

CGameMapDrawable::CGameMapDrawable()
{
    CDrawable::SetName("d");
    // Called from the constructor, this runs this class's own version, so the image and dirty
    // flags exist before the hooks below can reach the map.
    InitMapView(nullptr, nullptr);
    g_drawable = this;
    SetMapDisplay({RepaintMapColours, InvalidateDrawnMap});
    SetMouseQuery(MousePosition);
    // The hook holds this object's address, so the destructor has to clear it.
    GetGameHooks().showMap = [this](bool shown) { ShowInDisplayList(shown); };
}

// Takes back the hooks, the callbacks and the display list entries before the members go, so that
// none of them can reach a dead map.
CGameMapDrawable::~CGameMapDrawable()
{
    GetGameHooks().showMap = nullptr;
    SetMouseQuery(nullptr);
    SetMapDisplay({});
    g_drawable = nullptr;
    if (CDisplayList* list = GetDisplayList()) {
        list->Remove(this);
    }
    // The image is freed after this body, when the members are destroyed, so the shared pointer to
    // it is dropped first.
    SetMapImage(nullptr);
}

void CGameMapDrawable::ShowInDisplayList(bool shown)
{
    CDisplayList* list = GetDisplayList();
    if (list == nullptr) {
        return;
    }
    if (!shown) {
        list->Remove(this);
        return;
    }
    for (const SDisplayEntry& entry : kDisplayEntries) {
        list->Add(this, entry.layer, entry.pass);
    }
}

int CGameMapDrawable::HandleEvent(CTQEvent* event)
{
    // Names the map's handler outright; an unqualified call would come straight back here.
    return CGameMap::HandleEvent(event);
}

void CGameMapDrawable::InitMapView(const CPoint* position, const CPoint* size)
{
    CGameMap::InitMapView(position, size);
    const Windows::RECT& display = GetDisplayRect();
    // An inverted rectangle counts as empty. A negative size would turn into a huge count for the
    // dirty flags.
    const std::int32_t width = std::max(display.right - display.left, 0);
    const std::int32_t height = std::max(display.bottom - display.top, 0);
    // Withdrawn before the assignment below frees the old image, so nobody is left holding its
    // address.
    SetMapImage(nullptr);
    image_ = std::make_unique<CImage>(width, height, kBits, kSystemMemory);
    SetMapImage(image_.get());
    // The picture is managed in whole tiles: 1024 by 768 gives 32 columns, 24 rows and 768 flags.
    columns_ = width / kTileSide;
    rows_ = height / kTileSide;
    dirty_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    // The new image is blank, so the next update has to render all its tiles.
    fullRedraw_ = true;
}

void CGameMapDrawable::LoadDisplayFiles()
{
    CGameMapCodec& codec = GetGameMapCodec();
    codec.LoadIdGrid();
    codec.LoadTileFiles();
    LoadMapColourScales();
    CreateMiniMap();
}

// Runs after LoadDisplayFiles, whose colour scales the colour table is built from.
void CGameMapDrawable::SetUpDisplay()
{
    GetGameMapCodec().CheckTileRecords();
    SetMapMode(0, kFirstMode);
    for (const std::int32_t layer : kFirstLayers) {
        SetMapLayer(layer, 1);
    }
    BuildMapColourTable(GetMapColourScales());
    LoadTexture();
}

void CGameMapDrawable::LoadTexture()
{
    // A missing texture is no error: texture_ stays null and the map is drawn in its plain
    // colours.
    if (!CFile::Exists(kTextureFile)) {
        return;
    }
    auto texture = std::make_unique<CBitmap>(kTextureFile);
    // FindTexels reads one byte per texel and whole cells, so other depths and pictures smaller
    // than one cell are turned away.
    if (texture->GetBitsPerPixel() != 8 || texture->GetWidth() < kTextureTileSide ||
        texture->GetHeight() < kTextureTileSide) {
        return;
    }
    const std::vector<std::uint16_t> index = ReadTileIndex(texture->GetWidth(), texture->GetHeight());
    // Each cell's texels are found once: most of a cell is transparent, and most of the
    // map is sea, whose cells are empty.
    std::vector<std::int32_t> cellOfPlace(std::size_t{1} << 16, -1);
    textureCells_.resize(index.size());
    for (std::size_t i = 0; i < index.size(); ++i) {
        // A reference into the lookup, so the number given below is remembered for the next tile
        // with the same place. Index entries 5, 9, 5 become cells 0, 1, 0 with two texel lists
        // stored.
        std::int32_t& cell = cellOfPlace[index[i]];
        if (cell < 0) {
            cell = static_cast<std::int32_t>(cellTexels_.size());
            cellTexels_.push_back(FindTexels(*texture, index[i]));
        }
        textureCells_[i] = static_cast<std::uint16_t>(cell);
    }
    // Set after the tables are filled, because a non-null texture_ is what tells RenderDirtyTiles
    // that they can be used.
    texture_ = std::move(texture);
    SetTilePalette(GetPalette(kTilePalette));
}

void CGameMapDrawable::ShutdownMap()
{
    DeleteMiniMap();
    GetGameMapCodec().FreeTileFiles();
    texture_.reset();
    textureCells_.clear();
    cellTexels_.clear();
    SetTilePalette(nullptr);
    // The shared pointer goes before the image it points to.
    SetMapImage(nullptr);
    image_.reset();
    dirty_.clear();
}

std::int32_t CGameMapDrawable::GetIdAt(std::int32_t x, std::int32_t y, std::int32_t zoom)
{
    return GetGameMapCodec().GetIdAt(x, y, zoom);
}

void CGameMapDrawable::ReloadColours()
{
    // There is no image after ShutdownMap.
    if (image_ != nullptr) {
        image_->Clear();
    }
    ReloadMapColours();
}

int CGameMapDrawable::Draw(std::int32_t pass)
{
    switch (pass) {
    case kUpdatePass:
        UpdateImage();
        break;
    case kCopyPass:
        CopyToScreen();
        DrawProvinces(&CProvince::DrawOnMap);
        break;
    case kProvincePass:
        DrawProvinces(&CProvince::Draw);
        break;
    case kCloseFramePass:
        CloseFrame();
        break;
    default:
        break;
    }
    return 0;
}

// Serves passes 2 and 4, which differ only in the member function handed in. Ids start at 1, and
// ids without a province are passed over.
void CGameMapDrawable::DrawProvinces(int (CProvince::*draw)(CSpriteHandle&))
{
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        CProvince* province = FindProvince(id);
        if (province != nullptr && IsProvinceOnScreen(id)) {
            (province->*draw)(surface_);
        }
    }
}

void CGameMapDrawable::CloseFrame()
{
    // Lowered here rather than in the update, so IsFullRedrawPending still answers true during the
    // frame's earlier passes.
    fullRedraw_ = false;
    if (CMiniMap* miniMap = GetMiniMap()) {
        miniMap->Draw(kCloseFramePass);
        const CPoint centre = GetViewCentre();
        miniMap->DrawViewport(centre.x, centre.y, GetMapZoom(), GetDisplayRect());
    }
}

// Brings the picture towards the view in one of two ways: a near view is followed one tile a
// frame, while a far one or a pending full redraw renders the picture afresh.
void CGameMapDrawable::UpdateImage()
{
    ScrollMap(0, 0);
    const CPoint origin = GetViewOrigin();
    const std::int32_t zoom = GetMapZoom();
    // Map points become image pixels: 64 points at zoom 1 are 32 pixels. Only x takes the way
    // across the seam, as the map does not wrap from top to bottom.
    const std::int32_t dx = ShortDelta(origin.x, drawnOrigin_.x) >> zoom;
    const std::int32_t dy = (origin.y - drawnOrigin_.y) >> zoom;
    const bool inReach = std::abs(dx) <= kLargestScroll && std::abs(dy) <= kLargestScroll;
    if (!fullRedraw_ && inReach) {
        // An offset of 96 pixels takes three frames, leaving 64, 32 and then 0. The distance is
        // not used for the step, so the view is expected to move in whole tiles.
        if (dx != 0 || dy != 0) {
            ScrollMapImage(dx, dy);
        }
        return;
    }
    // A jump beyond one scroll shows a part of the map the picture does not hold.
    MarkAllDirty();
    // The image's scroll origin may stay where it is, because the renderer places its tiles
    // relative to it.
    RenderDirtyTiles(origin.x, origin.y);
    drawnOrigin_ = origin;
}

void CGameMapDrawable::MarkAllDirty()
{
    std::fill(dirty_.begin(), dirty_.end(), 1U);
}

void CGameMapDrawable::ScrollMapImage(std::int32_t dx, std::int32_t dy)
{
    // Cleared first, so that only the row and column marked below are rendered.
    std::fill(dirty_.begin(), dirty_.end(), 0U);
    const std::int32_t stepX = Sign(dx) * kTileSide;
    const std::int32_t stepY = Sign(dy) * kTileSide;
    if (stepX == 0 && stepY == 0) {
        return;
    }
    // Moves the origin of the wrap-around buffer. The tiles that left the view on one side become
    // the space for those entering on the other.
    image_->ScrollBy(stepX, stepY);
    const auto mark = [this](std::int32_t column, std::int32_t row) {
        dirty_[static_cast<std::size_t>(row * columns_ + column)] = 1;
    };
    if (stepX != 0) {
        // Moving left uncovers the first column, moving right the last. A diagonal step on 32 by
        // 24 tiles renders 24 + 32 - 1 = 55 of 768, the corner being shared.
        const std::int32_t column = stepX < 0 ? 0 : columns_ - 1;
        for (std::int32_t row = 0; row < rows_; ++row) {
            mark(column, row);
        }
    }
    if (stepY != 0) {
        const std::int32_t row = stepY < 0 ? 0 : rows_ - 1;
        for (std::int32_t column = 0; column < columns_; ++column) {
            mark(column, row);
        }
    }
    // The picture follows the view a tile a frame: what it shows moved by one tile.
    const std::int32_t zoom = GetMapZoom();
    // The width is added before the remainder so that a step left from 0 does not go negative: at
    // zoom 0 it lands 32 points before the seam. At zoom 2 a tile's step is 128 points.
    drawnOrigin_.x = (drawnOrigin_.x + (stepX << zoom) + kMapWidth) % kMapWidth;
    drawnOrigin_.y += stepY << zoom;
    RenderDirtyTiles(drawnOrigin_.x, drawnOrigin_.y);
}

void CGameMapDrawable::RenderDirtyTiles(std::int32_t x0, std::int32_t y0)
{
    // Leaves before the codec is touched or the image locked when there is nothing to render.
    if (image_ == nullptr || std::find(dirty_.begin(), dirty_.end(), 1U) == dirty_.end()) {
        return;
    }
    CGameMapCodec& codec = GetGameMapCodec();
    codec.MarkStale();
    codec.SetColourTable(GetMapColourTable().data());
    const std::int32_t zoom = GetMapZoom();
    // The map points one tile covers along a side: 32, 64 and 128 at zooms 0, 1 and 2.
    const std::int32_t span = kTileSide << zoom;
    // Without the tile data for this zoom, the dirty tiles are filled with the off-map colour
    // instead.
    const bool decodes = codec.IsLevelLoaded(zoom);
    const MapModeRecord& record = GetMapModeRecord();
    const bool textured = texture_ != nullptr && record.mode != kMapModeScenario && IsMapLayerOn(kTextureLayer);
    const BorderColours borders;
    const std::uint16_t offMap = GetMapColourPixel(kOffMapRow, 0);
    // Takes off one map width at the most; x0 must not be negative, as the remainder below would
    // keep its sign.
    if (x0 >= kMapWidth) {
        x0 -= kMapWidth;
    }
    std::uint8_t* pixels = image_->Lock();
    if (pixels == nullptr) {
        return;
    }
    const std::int32_t pitch = image_->GetPitch();
    const std::int32_t width = image_->GetWidth();
    const std::int32_t height = image_->GetHeight();
    for (std::int32_t row = 0; row < rows_; ++row) {
        const std::int32_t y = y0 + row * span;
        // The view's first row lies at the scroll origin, and later rows wrap: with an origin of
        // 64 and a height of 768, row 22 lands at 0. Tiles are written in one piece, so the origin
        // and the image's size have to be multiples of kTileSide.
        const std::int32_t imageY = (image_->GetScrollY() + row * kTileSide) % height;
        for (std::int32_t column = 0; column < columns_; ++column) {
            std::uint32_t& dirty = dirty_[static_cast<std::size_t>(row * columns_ + column)];
            if (dirty == 0) {
                continue;
            }
            // Cleared through the reference before the tile is filled, so both ways of filling it
            // leave the flag down.
            dirty = 0;
            const std::int32_t x = (x0 + column * span) % kMapWidth;
            const std::int32_t imageX = (image_->GetScrollX() + column * kTileSide) % width;
            std::uint8_t* tile = pixels + imageY * pitch + imageX * 2;
            // Below the last map row there is nothing to decode; the x side needs no such test
            // because it wraps.
            if (y >= kMapHeight || !decodes) {
                for (std::int32_t line = 0; line < kTileSide; ++line) {
                    auto* to = reinterpret_cast<std::uint16_t*>(tile + line * pitch);
                    std::fill(to, to + kTileSide, offMap);
                }
                continue;
            }
            codec.DecodeTileAt(x, y, zoom, reinterpret_cast<std::uint16_t*>(tile), pitch);
            // Has to follow its own tile's decoding directly: DrawTexture reads the palette
            // entries the codec keeps from that tile.
            if (textured) {
                DrawTexture(tile, pitch, x, y, zoom, borders);
            }
        }
    }
    image_->Unlock();
}

void CGameMapDrawable::DrawTexture(std::uint8_t* pixels, std::int32_t pitch, std::int32_t x, std::int32_t y,
                                   std::int32_t zoom, const BorderColours& borders) const
{
    const CGameMapCodec& codec = GetGameMapCodec();
    // At zoom 0 a tile is one cell of 32 samples a side; at zoom 2 it is 4 by 4 cells of 8 samples
    // each.
    const std::int32_t samplesPerCell = kTileSide >> zoom;
    const std::int32_t cells = 1 << zoom;
    // The texture colours of each palette entry of the tile: its province's palette,
    // by its shade; none for a province without one.
    const std::span<const std::uint16_t> entries = codec.GetResolvedPalette();
    // Starts as null pointers, and an entry left null keeps the decoded colour. Finding the tables
    // once per entry saves a province lookup for each texel.
    std::array<const std::uint32_t*, 256> colours{};
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        const CProvince* province = GetProvince(entries[entry]);
        if (const CPalette* palette = province != nullptr ? province->GetMapPalette() : nullptr) {
            colours[entry] = TextureColours(*palette, codec.GetEntryShade(entry)).data();
        }
    }
    for (std::int32_t cellRow = 0; cellRow < cells; ++cellRow) {
        // The map point's tile row, 32 points to a tile. Rows past the bottom repeat the last one,
        // while columns wrap round the seam.
        const std::int32_t row = std::min((y >> 5) + cellRow, kTileRows - 1);
        for (std::int32_t cellColumn = 0; cellColumn < cells; ++cellColumn) {
            const std::int32_t column = ((x >> 5) + cellColumn) % kTileColumns;
            // The placement runs column by column, hence the column times the number of rows.
            const std::vector<TexelSpot>& spots =
                cellTexels_[textureCells_[static_cast<std::size_t>(column * kTileRows + row)]]
                           [static_cast<std::size_t>(zoom)];
            const std::int32_t a0 = cellColumn * samplesPerCell;
            const std::int32_t b0 = cellRow * samplesPerCell;
            for (const TexelSpot spot : spots) {
                const std::int32_t a = a0 + spot.a;
                const std::int32_t b = b0 + spot.b;
                // The pitch is added in bytes before the cast, and the column in pixels after it.
                auto* pixel = reinterpret_cast<std::uint16_t*>(pixels + b * pitch) + a;
                // Province borders are already in the decoded tile. They are known by their exact
                // pixel values and stay visible through the texture.
                if (borders.Holds(*pixel)) {
                    continue;
                }
                if (const std::uint32_t* table = colours[codec.GetPixelEntry(a, b)]) {
                    *pixel = static_cast<std::uint16_t>(table[spot.texel]);
                }
            }
        }
    }
}

void CGameMapDrawable::CopyToScreen()
{
    CImage* screen = CVideo::GetDrawingImage();
    if (image_ == nullptr || screen == nullptr) {
        return;
    }
    const Windows::RECT& display = GetDisplayRect();
    // The scroll origin goes along, so the wrapped picture comes out on the screen starting at the
    // view's corner.
    image_->CopyWrapped(display.left, display.top, image_->GetScrollX(), image_->GetScrollY(), *screen);
}

void InstallGameMapMaker()
{
    // Registers a maker and creates no map itself, so it has to run before the game map is made.
    SetGameMapMaker([] { return new CGameMapDrawable; });
}
