/** @file CGameMap.cpp The game map: the hand-over of system events to the provinces, scrolling, zoom and selection. */
#include "world/CGameMap.h"

#include "core/LocalPlayerState.h"
#include "drawing/CVideo.h"
#include "events/CTQEvent.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"
#include "platform/shell/GameAppDelegate.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/MapFiles.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <memory>
#include <utility>

namespace {

// Routes events to the provinces and then acts on them for the view, while the scroll, selection
// and zoom calls change state kept outside the object. A key release only records an offset; the
// next tick turns it, together with the mouse position, into one step and clears it. Selection and
// zoom changes write the new value and ask the map display to repaint. One map object is owned
// here, made by CreateGameMap and released by DeleteGameMap.
constexpr int kConsumed = 3;
constexpr std::int32_t kTileSide = 32;
/// A key's scroll offset: far enough past any edge that the next tick steps that way.
constexpr std::int32_t kKeyScroll = 10000;
/// The mini map's corner on the screen.
constexpr std::int32_t kMiniMapLeft = 92;
constexpr std::int32_t kMiniMapTop = 670;
/// A province's box must reach right of this screen column to count as on screen.
constexpr std::int32_t kPanelRight = 243;
constexpr std::int32_t kPanelBottom = 767;

enum MapKey : std::int32_t {
    kKeyUp = 1,
    kKeyDown = 2,
    kKeyLeft = 3,
    kKeyRight = 4,
    kKeyReloadColours = 82,
};

// Kept apart from the map object, so the static functions work before one exists.
struct SMapState {
    CPoint scroll;
};

SMapState& State()
{
    static SMapState state;
    return state;
}

std::unique_ptr<CGameMap> g_map;
GameMapMaker g_maker;
CGameMap::MouseQuery g_mouse = nullptr;
CGameMap::ScrollStepNotice g_scrollStep = nullptr;

std::int32_t RoundUp(std::int32_t value, std::int32_t step)
{
    // Holds for values from 0 up: 600 becomes 631 / 32 * 32 = 608, and 768 stays 768.
    return (value + step - 1) / step * step;
}

/// One step of the keys' or the mouse's scroll along an axis: toward the edge the
/// point touches.
std::int32_t EdgeStep(std::int32_t at, std::int32_t far, std::int32_t step)
{
    // The point is the mouse plus the keys' offset: a mouse at 500 with the left key pending gives
    // -9500, which counts as touching the near edge. On a 1024-wide screen the far edge is touched
    // from column 1023.
    if (at <= 0) {
        return -step;
    }
    return at >= far - 1 ? step : 0;
}

/// The keys' step along an axis, for a run that has no mouse to touch an edge.
std::int32_t KeyStep(std::int32_t offset, std::int32_t step)
{
    return offset < 0 ? -step : offset > 0 ? step : 0;
}

} // namespace

CGameMap::CGameMap() : CTQObj("d")
{
    // A virtual call made in a constructor runs this class's version, even when a derived map is
    // being built.
    InitMapView(nullptr, nullptr);
    GetSystemReceivers().gameMap = [this](CTQEvent* event) { return HandleEvent(event); };
}

CGameMap::~CGameMap()
{
    // The receiver holds this object's address, so it must be emptied before the object is gone.
    GetSystemReceivers().gameMap = nullptr;
}

void CGameMap::InitMapView(const CPoint* position, const CPoint* size)
{
    // On a 1366 x 600 screen the defaults give a display from 192 to 1344 and from 0 to 608; the
    // size's x is thus a right edge, not a width.
    const CPoint corner = position != nullptr ? *position : CPoint{kDefaultLeft, 0};
    const CPoint far = size != nullptr ? *size : CPoint{CVideo::GetWidth(), CVideo::GetHeight()};
    // The far corner is given as the size would be from the screen's corner.
    SetDisplayRect(corner.x, corner.y, far.x / kTileSide * kTileSide, RoundUp(far.y, kTileSide));
}

void CGameMap::ResetMap(const CPoint* position, const CPoint* size)
{
    InitMapView(position, size);
    InvalidateMap();
    SetMapZoom(0);
}

int CGameMap::HandleEvent(CTQEvent* event)
{
    // The border pseudo-provinces above 1003 take no events.
    if (GetProvince(0) != nullptr) {
        for (std::int32_t id = 0; id < kProvinceCount; ++id) {
            // Provinces come first: an event that one of them consumes never reaches the map's own
            // handling below, the tick's scroll included.
            if (GetProvince(id)->HandleEvent(event) == kConsumed) {
                return kConsumed;
            }
        }
    }
    switch (event->GetType()) {
    case CTQEVT_TIMER_TICK_LOOP:
        ScrollOnTick();
        break;
    case CTQEVT_REFRESHMAP:
        RefreshMapMode();
        break;
    case CTQEVT_TIMER_MONTH:
        RefreshMapMode();
        InvalidateMap();
        break;
    default:
        break;
    }
    return 0;
}

void CGameMap::ScrollOnTick()
{
    if (!Tarsk::IsApplicationActive() || GetLocalPlayerState().dialogOpen) {
        // The pending key offset is kept on this way out, so it takes effect on the first tick
        // that gets past the test.
        return;
    }
    SMapState& state = State();
    // 32, 64 or 128 map pixels at zoom 0, 1 and 2, the same step to which the view's origin is
    // aligned.
    const std::int32_t step = kTileSide << GetMapZoom();
    std::int32_t dx = KeyStep(state.scroll.x, step);
    std::int32_t dy = KeyStep(state.scroll.y, step);
    if (g_mouse != nullptr) {
        const CPoint mouse = g_mouse();
        // With a mouse, the keys' own step from above is replaced, since the offset is already
        // part of the sum.
        dx = EdgeStep(mouse.x + state.scroll.x, CVideo::GetWidth(), step);
        dy = EdgeStep(mouse.y + state.scroll.y, CVideo::GetHeight(), step);
    }
    ScrollMap(dx, dy);
    state.scroll = {};
    // Told of the step asked for, even when the map's edge kept the view where it was.
    if ((dx != 0 || dy != 0) && g_scrollStep != nullptr) {
        g_scrollStep();
    }
}

int CGameMap::HandleInput(CTQEvent* input)
{
    if (input->GetType() != CTQEVT_KEYUP) {
        return 0;
    }
    CPoint& scroll = State().scroll;
    // The axes are stored separately, so up and right released before the same tick scroll
    // diagonally; a later key on the same axis replaces the earlier one.
    switch (CTQInputEvent(*input).Get(CTQInputEventData::code)) {
    case kKeyUp:
        scroll.y = -kKeyScroll;
        break;
    case kKeyDown:
        scroll.y = kKeyScroll;
        break;
    case kKeyLeft:
        scroll.x = -kKeyScroll;
        break;
    case kKeyRight:
        scroll.x = kKeyScroll;
        break;
    case kKeyReloadColours:
        ReloadColours();
        break;
    default:
        break;
    }
    return 0;
}

int CGameMap::SelectProvince(std::int32_t id)
{
    if (id < 1 || id == GetSelectedProvince()) {
        return 0;
    }
    // Set before the refresh, since the map modes shade by the selection.
    SetSelectedProvince(id);
    RefreshMapMode();
    // The rectangle of the province's box is not needed: the whole map is drawn again.
    InvalidateMap();
    return 1;
}

int CGameMap::SelectProvinceAtScreen(std::int32_t sx, std::int32_t sy)
{
    const CPoint at = ScreenToMap(sx, sy);
    // ScreenToMap holds its result within limits that include 6016, one past the last row. Such a
    // point passes id 0, which SelectProvince turns down, leaving the selection as it is.
    if (at.x >= kMapWidth || at.y >= kMapHeight) {
        return SelectProvince(0);
    }
    return SelectProvince(GetIdAt(at.x, at.y, GetMapZoom()));
}

void CGameMap::ClearSelectedProvince()
{
    if (GetSelectedProvince() == 0) {
        return;
    }
    InvalidateMap();
    SetSelectedProvince(0);
    RefreshMapMode();
}

bool CGameMap::IsProvinceOnScreen(std::int32_t id)
{
    const CProvince* province = FindProvince(id);
    if (province == nullptr) {
        return false;
    }
    const CProvince::Box& box = province->GetBoundingBox();
    CPoint topLeft;
    CPoint bottomRight;
    // The returned flag is of no use here: a box can cover the screen while both its corners lie
    // outside.
    MapToScreen(box.left, box.top, topLeft);
    MapToScreen(box.right, box.bottom, bottomRight);
    if (topLeft.x > CVideo::GetWidth() || topLeft.y > CVideo::GetHeight()) {
        return false;
    }
    if (bottomRight.x <= kPanelRight && bottomRight.y <= kPanelBottom) {
        return false;
    }
    return bottomRight.y >= 0;
}

CPoint CGameMap::MapToMiniMap(std::int32_t x, std::int32_t y)
{
    const CPoint size = MiniMapSize();
    // Multiplied before dividing to keep the fraction: in a picture 148 wide, x 4736 gives 74,
    // plus 92 is 166.
    return {x * size.x / kMapWidth + kMiniMapLeft, y * size.y / kMapHeight + kMiniMapTop};
}

CPoint CGameMap::MiniMapToMap(std::int32_t sx, std::int32_t sy)
{
    const CPoint size = MiniMapSize();
    // Without a mini map picture there is nothing to scale by.
    return {size.x != 0 ? (sx - kMiniMapLeft) * kMapWidth / size.x : 0,
            size.y != 0 ? (sy - kMiniMapTop) * kMapHeight / size.y : 0};
}

int CGameMap::ZoomIn()
{
    const std::int32_t zoom = GetMapZoom();
    if (zoom == 0) {
        return 0;
    }
    SetMapZoom(zoom - 1);
    InvalidateMap();
    // A scroll by nothing centres the view again, which fits its limits and origin to the new
    // zoom.
    ScrollMap(0, 0);
    return 1;
}

int CGameMap::ZoomOut()
{
    const std::int32_t zoom = GetMapZoom();
    const Windows::RECT& bounds = GetMapBounds();
    const Windows::RECT& display = GetDisplayRect();
    // Going from zoom 1 to 2 leaves 9471 >> 2 = 2367 columns, so a display that wide or wider
    // refuses the step. Height is not considered.
    if (zoom > 1 || ((bounds.right - bounds.left) >> (zoom + 1)) <= display.right - display.left) {
        return 0;
    }
    SetMapZoom(zoom + 1);
    InvalidateMap();
    ScrollMap(0, 0);
    return 1;
}

std::int32_t CGameMap::GetIdAt(std::int32_t, std::int32_t, std::int32_t)
{
    return 0;
}

CPoint CGameMap::GetScrollOffsets()
{
    return State().scroll;
}

void CGameMap::SetMouseQuery(MouseQuery query)
{
    g_mouse = query;
}

void CGameMap::SetScrollStepNotice(ScrollStepNotice notice)
{
    g_scrollStep = notice;
}

void CGameMap::ResetMapState()
{
    // The mouse query and the step notice stay installed.
    State() = SMapState{};
    SetSelectedProvince(1);
}

CPoint& MiniMapSize()
{
    static CPoint size;
    return size;
}

void SetGameMapMaker(GameMapMaker maker)
{
    g_maker = std::move(maker);
}

CGameMap* GetGameMap()
{
    return g_map.get();
}

CGameMap* CreateGameMap()
{
    if (g_map == nullptr) {
        // The pointer takes ownership of what the maker returns, so the maker must hand over an
        // object made with new.
        g_map.reset(g_maker ? g_maker() : new CGameMap);
    }
    return g_map.get();
}

void DeleteGameMap()
{
    if (g_map != nullptr) {
        // Run while the object is still whole, so that a derived map's override is reached; from
        // the base destructor it would not be.
        g_map->ShutdownMap();
    }
    g_map.reset();
}
