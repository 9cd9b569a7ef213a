/** @file CGameMapBase.h The base of the map objects, and the map view they convert map points by. */
#pragma once

#include "core/CPoint.h"
#include "platform/ddraw/DirectDraw.h"

#include <cstdint>

class CImage;

/// Stand-in until the map display arrives: the map objects' common base, which carries
/// nothing but its virtual table, and the view they share. The map display will keep
/// the view centred on the map, zoomed and composed into its image; until then the view
/// holds what whoever draws sets in it.
class CGameMapBase {
public:
    CGameMapBase() = default;
    virtual ~CGameMapBase() = default;
    CGameMapBase(const CGameMapBase&) = default;
    CGameMapBase& operator=(const CGameMapBase&) = default;
};

/// Where the map is shown on the screen {left, top, right, bottom}: the default clip of
/// the map sprites.
Windows::RECT& MapViewRect();
/// The image of the map view's size the map composes its picture in, which static map
/// sprites draw into; not owned, null while there is none.
CImage*& MapViewImage();
/// 0 full size; each step halves the map's sizes on the screen.
std::int32_t& MapZoomShift();
/// The map point shown at the view's top left corner.
CPoint& MapViewOrigin();

/// The screen point of a map point: its distance from the view's origin (east and west
/// the short way round the map), shifted by the zoom, from the view's top left corner.
CPoint MapToScreen(std::int32_t x, std::int32_t y);
