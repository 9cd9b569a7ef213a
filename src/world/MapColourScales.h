/** @file MapColourScales.h The colour scales of the map modes: four colour stops a scale, read from map\colorscales.csv. */
#pragma once

#include <array>
#include <cstdint>

class CExcelParse;

/// One stop of a colour scale: its colour, brightened as it was read, and the shade
/// level (0..63 on the scale) at which it stands.
struct ColourStop {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    std::int32_t level = 0;
};

inline constexpr std::int32_t kColourScaleCount = 26;
inline constexpr std::int32_t kColourStopCount = 4;

using ColourScale = std::array<ColourStop, kColourStopCount>;
using ColourScaleTable = std::array<ColourScale, kColourScaleCount>;

/// The file the scales are read from.
inline constexpr const char* kColourScaleFile = "map\\colorscales.csv";

/// A colour component as the scales keep it: dark components darkened, bright ones
/// kept near their value (255 gives about 251.9), anything above 255 held at 255.
double AdjustScaleComponent(double component);

/// Reads the 26 blocks of six records into the table: two records skipped, then four
/// stops of red; green; blue; level, each component adjusted. False when the table
/// ends before the last level was read; the stops read so far are kept.
bool ReadColourScales(CExcelParse& table, ColourScaleTable& scales);
