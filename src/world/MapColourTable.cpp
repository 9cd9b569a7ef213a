/** @file MapColourTable.cpp The map colour table: a row of colour columns for each shade level, each scale at full and half brightness. */
#include "world/MapColourTable.h"

#include "drawing/CVideo.h"
#include "world/CGameMapCreate.h"
#include "world/MapDisplay.h"

namespace {

MapColourTable g_table = {};
ColourScaleTable g_scales = {};

/// The first row of the scale itself: stop level 0.
constexpr std::int32_t kScaleRow = 32;
/// The last stop level that has a row of the scale; the rows past it lead to grey.
constexpr std::int32_t kLastScaleLevel = 63;
constexpr std::int32_t kFixedRows = 4;
constexpr std::int32_t kDarkRow = 96;

struct Colour {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;

    Colour& operator+=(const Colour& other)
    {
        red += other.red;
        green += other.green;
        blue += other.blue;
        return *this;
    }
};

Colour operator-(const Colour& a, const Colour& b)
{
    return {a.red - b.red, a.green - b.green, a.blue - b.blue};
}

Colour operator*(const Colour& a, double factor)
{
    return {a.red * factor, a.green * factor, a.blue * factor};
}

Colour StopColour(const ColourStop& stop)
{
    return {stop.red, stop.green, stop.blue};
}

/// Truncated toward zero and held to 0..255, so that a wild value from the file packs
/// like any colour beyond the ends instead of overflowing the conversion.
int Component(double value)
{
    if (!(value > 0.0)) {
        return 0;
    }
    return value >= 255.0 ? 255 : static_cast<int>(value);
}

std::uint16_t Pixel(const Colour& colour)
{
    return CVideo::MakeColor(Component(colour.red), Component(colour.green), Component(colour.blue));
}

void Write(std::int32_t column, std::int32_t row, const Colour& colour)
{
    g_table[MapColourEntry(row, column)] = Pixel(colour);
}

/// The row in the scale's column and its half in the hidden column.
void WriteScaleRow(std::int32_t column, std::int32_t row, const Colour& colour)
{
    Write(column, row, colour);
    Write(column + kHiddenColourOffset, row, colour * 0.5);
}

/// The stretch from one stop to the next: each level adds one step, then writes, so the
/// stretch's first row is one step past its first stop and its last row the next stop.
/// Only rows 32..95 are walked: the fixed rows and the leads overwrite every other row
/// afterwards, and levels far outside would write past the table.
void WriteSegment(std::int32_t column, const ColourStop& from, const ColourStop& to)
{
    if (to.level <= from.level) {
        return;
    }
    const std::int64_t levels = static_cast<std::int64_t>(to.level) - from.level;
    const Colour step = (StopColour(to) - StopColour(from)) * (1.0 / static_cast<double>(levels));
    Colour colour = StopColour(from);
    std::int64_t level = from.level;
    if (level < 0) {
        colour += step * static_cast<double>(-level);
        level = 0;
    }
    const std::int64_t last = std::min<std::int64_t>(static_cast<std::int64_t>(to.level) - 1, kLastScaleLevel);
    for (; level <= last; ++level) {
        colour += step;
        WriteScaleRow(column, static_cast<std::int32_t>(level) + kScaleRow, colour);
    }
}

void BuildColumn(std::int32_t column, const ColourScale& scale)
{
    for (std::int32_t k = 0; k + 1 < kColourStopCount; ++k) {
        WriteSegment(column, scale[static_cast<std::size_t>(k)], scale[static_cast<std::size_t>(k + 1)]);
    }
    // The lightest rows are the same warm white in every column, hidden or not.
    for (std::int32_t row = 0; row < kFixedRows; ++row) {
        const Colour fixed = {226 + 7.25 * row, 220 + 6.25 * row, 180 + 10.0 * row};
        Write(column, row, fixed);
        Write(column + kHiddenColourOffset, row, fixed);
    }
    // From a pale colour into the first stop; the hidden column leads into half of it.
    const Colour pale = {255.0, 245.0, 220.0};
    const Colour first = StopColour(scale[0]);
    const double paleRows = kScaleRow - kFixedRows;
    const Colour paleStep = (first - pale) * (1.0 / paleRows);
    const Colour hiddenStep = (first * 0.5 - pale) * (1.0 / paleRows);
    Colour colour = pale;
    Colour hidden = pale;
    for (std::int32_t row = kFixedRows; row < kScaleRow; ++row) {
        Write(column, row, colour);
        Write(column + kHiddenColourOffset, row, hidden);
        colour += paleStep;
        hidden += hiddenStep;
    }
    // From the last stop toward dark grey.
    const Colour grey = {50.0, 50.0, 50.0};
    colour = StopColour(scale[kColourStopCount - 1]);
    const Colour darkStep = (grey - colour) * (1.0 / (kMapColourRows - kDarkRow));
    for (std::int32_t row = kDarkRow; row < kMapColourRows; ++row) {
        WriteScaleRow(column, row, colour);
        colour += darkStep;
    }
}

} // namespace

const MapColourTable& GetMapColourTable()
{
    return g_table;
}

void BuildMapColourTable(const ColourScaleTable& scales)
{
    for (std::int32_t column = 0; column < kColourScaleCount; ++column) {
        BuildColumn(column, scales[static_cast<std::size_t>(column)]);
    }
    InvalidateMap();
}

const ColourScaleTable& GetMapColourScales()
{
    return g_scales;
}

void LoadMapColourScales()
{
    CGameMapCreate::LoadColourScales("palette.act", g_scales);
}

void ReloadMapColours()
{
    LoadMapColourScales();
    BuildMapColourTable(g_scales);
}
