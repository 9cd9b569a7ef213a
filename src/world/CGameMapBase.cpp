/** @file CGameMapBase.cpp The map view the map objects convert map points by. */
#include "world/CGameMapBase.h"

#include "world/MapFiles.h"

namespace {

struct SMapView {
    Windows::RECT rect = {0, 0, 0, 0};
    CImage* image = nullptr;
    std::int32_t zoomShift = 0;
    CPoint origin;
};

SMapView& View()
{
    static SMapView view;
    return view;
}

} // namespace

Windows::RECT& MapViewRect()
{
    return View().rect;
}

CImage*& MapViewImage()
{
    return View().image;
}

std::int32_t& MapZoomShift()
{
    return View().zoomShift;
}

CPoint& MapViewOrigin()
{
    return View().origin;
}

CPoint MapToScreen(std::int32_t x, std::int32_t y)
{
    const SMapView& view = View();
    std::int32_t dx = x - view.origin.x;
    if (dx > kMapWidth / 2) {
        dx -= kMapWidth;
    } else if (dx < -kMapWidth / 2) {
        dx += kMapWidth;
    }
    const std::int32_t dy = y - view.origin.y;
    return {(dx >> view.zoomShift) + view.rect.left, (dy >> view.zoomShift) + view.rect.top};
}
