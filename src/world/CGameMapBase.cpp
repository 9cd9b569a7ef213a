/** @file CGameMapBase.cpp The map view the map objects share, and its conversions between screen and map points. */
#include "world/CGameMapBase.h"

#include "drawing/CVideo.h"
#include "world/MapFiles.h"

#include <algorithm>

namespace {

// Keeps one view for the whole process and converts points between the screen and the map through
// it. CenterMapOn works out the centre and the origin from the display rectangle and the zoom, and
// ScrollMap goes through it. The conversions begin with a scroll by nothing, so a changed zoom or
// display rectangle takes effect at the next conversion without a separate update.
constexpr std::int32_t kRectAlign = 16;
constexpr std::int32_t kTileSide = 32;

struct SMapView {
    Windows::RECT display = {0, 0, 0, 0};
    Windows::RECT firstDisplay = {0, 0, 0, 0};
    Windows::RECT bounds = {0, 0, kMapWidth - 1, kMapHeight - 1};
    CPoint centre;
    CPoint origin{CGameMapBase::kFirstOriginX, CGameMapBase::kFirstOriginY};
    std::int32_t zoom = 0;
    CImage* image = nullptr;
};

SMapView& View()
{
    static SMapView view;
    return view;
}

std::int32_t AlignDown(std::int32_t value, std::int32_t step)
{
    // The step must be a power of two. Negative values go down as well: with step 16, 200 becomes
    // 192 and -5 becomes -16.
    return value & ~(step - 1);
}

/// A screen offset in map pixels at the zoom (negative offsets too).
std::int32_t Magnify(std::int32_t value, std::int32_t zoom)
{
    return value * (1 << zoom);
}

/// The distance east of the origin, the short way round when the point lies far west.
std::int32_t EastOfOrigin(std::int32_t x)
{
    if (x < 0) {
        x += kMapWidth;
    }
    // Must come before the origin is read, since it may move it.
    CGameMapBase::ScrollMap(0, 0);
    std::int32_t d = x - View().origin.x;
    // With the origin at 9000, x 100 lies at -8900, more than half the map to the west, and
    // becomes 572 to the east.
    if (d < -kMapWidth / 2) {
        d += kMapWidth;
    }
    return d;
}

CPoint ViewPoint(std::int32_t x, std::int32_t y)
{
    const std::int32_t d = EastOfOrigin(x);
    const SMapView& view = View();
    // The shift rounds down for points west or north of the origin too: -5 at zoom 1 gives -3.
    return {d >> view.zoom, (y - view.origin.y) >> view.zoom};
}

} // namespace

int CGameMapBase::CenterMapOn(std::int32_t x, std::int32_t y)
{
    SMapView& view = View();
    // Half the display in map pixels: 832 columns at zoom 1 give 416 << 1 = 832.
    const std::int32_t hw = ((view.display.right - view.display.left) >> 1) << view.zoom;
    const std::int32_t hh = ((view.display.bottom - view.display.top) >> 1) << view.zoom;
    // The upper limit is applied last and wins when the display is larger than the map, a case in
    // which std::clamp would be undefined.
    x = std::min(std::max(x, view.bounds.left + hw), view.bounds.right - hw);
    y = std::min(std::max(y, view.bounds.top + hh), view.bounds.bottom - hh);
    view.centre = {x, y};
    const std::int32_t step = kTileSide << view.zoom;
    // The origin alone is aligned; the centre keeps its exact value, so centring again and again
    // does not drift. At zoom 0 with 832 columns, centre 1000 gives 584, aligned to 576.
    view.origin.x = AlignDown(std::clamp(x - hw, 0, kMapWidth), step);
    view.origin.y = AlignDown(y - hh, step);
    return 1;
}

void CGameMapBase::ScrollMap(std::int32_t dx, std::int32_t dy)
{
    const CPoint centre = View().centre;
    CenterMapOn(centre.x + dx, centre.y + dy);
}

void CGameMapBase::SetMapZoom(std::int32_t shift)
{
    View().zoom = shift;
}

std::int32_t CGameMapBase::GetMapZoom()
{
    return View().zoom;
}

void CGameMapBase::SetDisplayRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    SMapView& view = View();
    view.display = {AlignDown(left, kRectAlign), AlignDown(top, kRectAlign), AlignDown(right, kRectAlign),
                    AlignDown(bottom, kRectAlign)};
    view.firstDisplay = view.display;
}

const Windows::RECT& CGameMapBase::GetDisplayRect()
{
    return View().display;
}

const Windows::RECT& CGameMapBase::GetFirstDisplayRect()
{
    return View().firstDisplay;
}

const Windows::RECT& CGameMapBase::GetMapBounds()
{
    return View().bounds;
}

CPoint CGameMapBase::GetViewOrigin()
{
    return View().origin;
}

CPoint CGameMapBase::GetViewCentre()
{
    return View().centre;
}

CPoint CGameMapBase::ScreenToMap(std::int32_t sx, std::int32_t sy)
{
    ScrollMap(0, 0);
    const SMapView& view = View();
    std::int32_t x = Magnify(sx - view.display.left, view.zoom) + view.origin.x;
    std::int32_t y = Magnify(sy - view.display.top, view.zoom) + view.origin.y;
    // One turn round the seam is enough for points near the view; the clamp below holds whatever
    // lies farther out.
    if (x < 0) {
        x += kMapWidth;
    } else if (x >= kMapWidth) {
        x -= kMapWidth;
    }
    x = std::clamp(x, 0, kMapWidth);
    y = std::clamp(y, 0, kMapHeight);
    return {x, y};
}

bool CGameMapBase::MapToScreen(std::int32_t x, std::int32_t y, CPoint& screen)
{
    const CPoint at = ViewPoint(x, y);
    const SMapView& view = View();
    screen = {at.x + view.display.left, at.y + view.display.top};
    // The point is written whatever the answer, and the test is against the whole screen, not the
    // display rectangle.
    return screen.x >= 0 && screen.x < CVideo::GetWidth() && screen.y >= 0 && screen.y < CVideo::GetHeight();
}

void CGameMapBase::MapToScreenClamped(std::int32_t x, std::int32_t y, CPoint& screen)
{
    MapToScreen(x, y, screen);
    screen.x = std::clamp(screen.x, 0, kMapWidth);
    screen.y = std::clamp(screen.y, 0, kMapHeight);
}

bool CGameMapBase::MapToView(std::int32_t x, std::int32_t y, CPoint& point)
{
    point = ViewPoint(x, y);
    const SMapView& view = View();
    return point.x >= 0 && point.x < view.display.right - view.display.left && point.y >= 0 &&
           point.y < view.display.bottom - view.display.top;
}

CImage* CGameMapBase::GetMapImage()
{
    return View().image;
}

void CGameMapBase::SetMapImage(CImage* image)
{
    View().image = image;
}

void CGameMapBase::ResetMapView()
{
    // The picture's pointer is dropped, not freed.
    View() = SMapView{};
}
