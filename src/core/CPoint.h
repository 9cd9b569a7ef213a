/** @file CPoint.h A point in whole map or screen pixels, and its block in scenarios and saves. */
#pragma once

#include <cstdint>

class CLSList;
class CScriptReader;

/// A point in pixels: a province's places on the map, the map view's centre, the mouse.
struct CPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// Reads the statements of a point block whose "{" the caller has taken, up to and
/// including its "}" or to the end of the file: "x" and "y" set the coordinates. Any
/// other key is passed over with a debug message, so an older block still gives its
/// point.
void ReadPoint(CPoint& point, CScriptReader& reader);
/// The block "x" and "y", both whole numbers.
CLSList* WritePoint(const CPoint& point);
