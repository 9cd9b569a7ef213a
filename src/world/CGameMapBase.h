/** @file CGameMapBase.h The map view every map-aware object shares: where the map is shown, which map point lies at its corner, at which zoom. */
#pragma once

#include "core/CPoint.h"
#include "platform/ddraw/DirectDraw.h"

#include <cstdint>

class CImage;

/// The base of the map objects (the game map, its builder, the map sprites). It carries
/// nothing of its own: the view is one process-wide state, so that every sprite placed
/// in map points converts its position without looking an object up.
///
/// The view never crosses the east-west seam, but every conversion accepts points on
/// either side of it. Conversions centre the view again first, which keeps the origin
/// aligned to the zoom without an update step of its own.
class CGameMapBase {
public:
    /// The view's corner before anything centred it.
    static constexpr std::int32_t kFirstOriginX = 8816;
    static constexpr std::int32_t kFirstOriginY = 2600;
    static constexpr std::int32_t kMaxMapZoom = 2;

    CGameMapBase() = default;
    virtual ~CGameMapBase() = default;
    CGameMapBase(const CGameMapBase&) = default;
    CGameMapBase& operator=(const CGameMapBase&) = default;

    /// Centres the view on the map point, held so that the view stays on the map; the
    /// origin comes to a multiple of 32 << zoom. 1.
    static int CenterMapOn(std::int32_t x, std::int32_t y);
    /// Centres the view on the centre moved by the offset.
    static void ScrollMap(std::int32_t dx, std::int32_t dy);
    /// The next centring aligns the origin to the new zoom.
    static void SetMapZoom(std::int32_t shift);
    static std::int32_t GetMapZoom();
    /// Sets the display rectangle and the first display rectangle, each value rounded
    /// down to a multiple of 16.
    static void SetDisplayRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    /// Where the map is shown on the screen {left, top, right, bottom}: the default clip
    /// of the map sprites.
    static const Windows::RECT& GetDisplayRect();
    static const Windows::RECT& GetFirstDisplayRect();
    /// 0, 0, 9471, 6015: inclusive on all four sides.
    static const Windows::RECT& GetMapBounds();
    static CPoint GetViewOrigin();
    static CPoint GetViewCentre();

    /// The map point under the screen point, wrapped once round the seam and held
    /// within 0..9472 x 0..6016.
    static CPoint ScreenToMap(std::int32_t sx, std::int32_t sy);
    /// The screen point of the map point, east of the seam when the short way lies
    /// there; whether it lies on the screen of the current display mode.
    static bool MapToScreen(std::int32_t x, std::int32_t y, CPoint& screen);
    /// The same point held within 0..9472 x 0..6016, as the movement arrows draw.
    static void MapToScreenClamped(std::int32_t x, std::int32_t y, CPoint& screen);
    /// The point within the display rectangle (its corner 0, 0); whether it lies inside.
    static bool MapToView(std::int32_t x, std::int32_t y, CPoint& view);

    /// The picture the map composes its view in, which static map sprites draw into;
    /// not owned, null while there is none (always in a run without display).
    static CImage* GetMapImage();
    static void SetMapImage(CImage* image);

    /// Back to the view before start-up: no display, zoom 0, the first origin.
    static void ResetMapView();
};
