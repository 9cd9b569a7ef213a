/** @file TriangleFill.cpp Filled triangles: shaded from a colour ramp or darkened as a shadow in 16-bit pictures, one byte in 8-bit masks. */
#include "graphics/TriangleFill.h"

#include "drawing/CImage.h"
#include "drawing/PixelHalving.h"
#include "drawing/PixelWords.h"

#include <algorithm>
#include <cstddef>

namespace {

/// Where a triangle's boundary crosses a row, and the ramp value there in 16.16.
struct SEdgeEntry {
    std::int32_t x = 0;
    std::int32_t ramp = 0;
};

/// A triangle's two boundaries, one entry per row; valid only during one DrawTriangle.
struct SEdgeTables {
    std::array<SEdgeEntry, kTriangleRows> left;
    std::array<SEdgeEntry, kTriangleRows> right;
};

SEdgeTables& Tables()
{
    static SEdgeTables tables;
    return tables;
}

/// 16.16 fixed point: wide enough that a picture's widest edge does not overflow.
constexpr std::int64_t Fixed(std::int32_t value)
{
    return std::int64_t{value} * 65536;
}

/// Walks the edge from its upper to its lower end into the table, one entry per row;
/// the lower end's row takes the end itself. Both ends lie inside the picture.
void ScanEdge(std::array<SEdgeEntry, kTriangleRows>& table, CPoint a, CPoint b, std::int32_t rampA,
              std::int32_t rampB)
{
    if (a.y == b.y) {
        table[static_cast<std::size_t>(a.y)] = {a.x, rampA << 16};
        return;
    }
    if (a.y > b.y) {
        std::swap(a, b);
        std::swap(rampA, rampB);
    }
    const std::int32_t rows = b.y - a.y;
    const std::int64_t xStep = Fixed(b.x - a.x) / rows;
    const std::int64_t rampStep = Fixed(rampB - rampA) / rows;
    std::int64_t x = Fixed(a.x);
    std::int64_t ramp = Fixed(rampA);
    for (std::int32_t y = a.y; y < b.y; ++y) {
        table[static_cast<std::size_t>(y)] = {static_cast<std::int32_t>(x >> 16), static_cast<std::int32_t>(ramp)};
        x += xStep;
        ramp += rampStep;
    }
    table[static_cast<std::size_t>(b.y)] = {b.x, rampB << 16};
}

/// Hands every pixel between the boundaries of each row, left included and right not,
/// to the painter with the ramp value there; rows whose left lies at or right of their
/// right are left alone.
template <class Paint>
void FillSpans(CImage& image, std::int32_t firstRow, std::int32_t lastRow, const Paint& paint)
{
    std::uint8_t* pixels = image.Lock();
    if (pixels != nullptr) {
        const SEdgeTables& tables = Tables();
        for (std::int32_t y = firstRow; y <= lastRow; ++y) {
            const SEdgeEntry& left = tables.left[static_cast<std::size_t>(y)];
            const SEdgeEntry& right = tables.right[static_cast<std::size_t>(y)];
            if (left.x >= right.x) {
                continue;
            }
            const std::int32_t step = (right.ramp - left.ramp) / (right.x - left.x);
            std::int32_t ramp = left.ramp;
            std::uint8_t* at = pixels + static_cast<std::ptrdiff_t>(y) * image.GetPitch() + 2 * left.x;
            for (std::int32_t x = left.x; x < right.x; ++x, at += 2, ramp += step) {
                paint(at, ramp);
            }
        }
    }
    image.Unlock();
}

void FillSpansGradient(CImage& image, std::int32_t firstRow, std::int32_t lastRow, const ColourRamp& colourRamp)
{
    FillSpans(image, firstRow, lastRow, [&colourRamp](std::uint8_t* at, std::int32_t ramp) {
        StorePixel(at, colourRamp[static_cast<std::size_t>(ramp >> 16)]);
    });
}

void FillSpansShadow(CImage& image, std::int32_t firstRow, std::int32_t lastRow)
{
    FillSpans(image, firstRow, lastRow, [](std::uint8_t* at, std::int32_t) { StorePixel(at, HalvePixel(LoadPixel(at))); });
}

} // namespace

void DrawTriangle(CImage& image, CPoint p1, CPoint p2, CPoint p3, std::uint8_t ramp1, std::uint8_t ramp2,
                  std::uint8_t ramp3, const ColourRamp& colourRamp, CPoint offset)
{
    const std::int32_t width = image.GetWidth();
    const std::int32_t height = image.GetHeight();
    if (height > kTriangleRows || width <= 0 || height <= 0) {
        return;
    }
    std::array<CPoint, 3> corners = {p1, p2, p3};
    for (CPoint& corner : corners) {
        corner = {corner.x + offset.x, corner.y + offset.y};
    }
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    const auto [leftmost, rightmost] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
    if (bottom <= 0 || top >= height || rightmost <= 0 || leftmost >= width) {
        return;
    }
    for (CPoint& corner : corners) {
        corner = {std::clamp(corner.x, 0, width - 1), std::clamp(corner.y, 0, height - 1)};
    }
    const std::array<std::int32_t, 3> ramps = {ramp1, ramp2, ramp3};
    std::size_t first = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const CPoint& corner = corners[i];
        if (corner.y < corners[first].y || (corner.y == corners[first].y && corner.x < corners[first].x)) {
            first = i;
        }
    }
    const std::size_t second = (first + 1) % 3;
    const std::size_t third = (first + 2) % 3;
    SEdgeTables& tables = Tables();
    ScanEdge(tables.left, corners[first], corners[second], ramps[first], ramps[second]);
    ScanEdge(corners[second].y < corners[third].y ? tables.left : tables.right, corners[second], corners[third],
             ramps[second], ramps[third]);
    ScanEdge(tables.right, corners[third], corners[first], ramps[third], ramps[first]);

    const std::int32_t firstRow = corners[first].y;
    const std::int32_t lastRow = std::max({corners[0].y, corners[1].y, corners[2].y});
    if (offset.x == 0 && offset.y == 0) {
        FillSpansGradient(image, firstRow, lastRow, colourRamp);
    } else {
        FillSpansShadow(image, firstRow, lastRow);
    }
}

void FillMaskTriangle(CImage& image, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      std::int32_t x3, std::int32_t y3, std::uint8_t value)
{
    std::array<CPoint, 3> corners = {CPoint{x1, y1}, CPoint{x2, y2}, CPoint{x3, y3}};
    std::stable_sort(corners.begin(), corners.end(), [](const CPoint& a, const CPoint& b) { return a.y < b.y; });
    const CPoint top = corners[0];
    const CPoint middle = corners[1];
    const CPoint bottom = corners[2];
    const auto step = [](CPoint from, CPoint to) {
        return to.y == from.y ? std::int64_t{0} : Fixed(to.x - from.x) / (to.y - from.y);
    };
    const std::int64_t longStep = step(top, bottom);
    const std::int64_t upperStep = step(top, middle);
    const std::int64_t lowerStep = step(middle, bottom);
    const std::int32_t width = image.GetWidth();
    const std::int32_t rows = std::min(bottom.y, image.GetHeight());
    std::uint8_t* pixels = image.Lock();
    if (pixels != nullptr) {
        // Rows above the picture and bytes beside it are cut: the mask's rows lie end to
        // end, so a span past the right edge would spill into the next row or beyond.
        for (std::int32_t row = std::max(top.y, 0); row < rows; ++row) {
            const std::int64_t along = Fixed(top.x) + longStep * (row - top.y);
            const std::int64_t across = row < middle.y ? Fixed(top.x) + upperStep * (row - top.y)
                                                       : Fixed(middle.x) + lowerStep * (row - middle.y);
            const std::int64_t from = std::min(along, across) >> 16;
            const std::int64_t to = std::max(along, across) >> 16;
            if (from >= width || to < 0) {
                continue;
            }
            const auto start = static_cast<std::int32_t>(std::max<std::int64_t>(from, 0));
            const auto end = static_cast<std::int32_t>(std::min<std::int64_t>(to, width - 1));
            std::uint8_t* line = pixels + static_cast<std::ptrdiff_t>(row) * image.GetPitch();
            std::fill(line + start, line + end + 1, value);
        }
    }
    image.Unlock();
}
