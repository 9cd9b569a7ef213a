/** @file MapColourScales.cpp The colour scales of the map modes: four colour stops a scale, read from map\colorscales.csv. */
#include "world/MapColourScales.h"

#include "data/CExcelParse.h"

namespace {

/// The records of a block before its stops: a name and a heading for whoever edits the file.
constexpr int kSkippedRecords = 2;
constexpr double kBrightest = 255.0;

} // namespace

double AdjustScaleComponent(double component)
{
    // The factors are single precision, so that the scales keep the colours the
    // map was drawn with to the last bit.
    const float factor = static_cast<float>(component / 256.0 * 0.6 + 0.5);
    const double adjusted = component * factor * static_cast<double>(0.9f);
    return adjusted > kBrightest ? kBrightest : adjusted;
}

bool ReadColourScales(CExcelParse& table, ColourScaleTable& scales)
{
    for (ColourScale& scale : scales) {
        if (table.SkipLines(kSkippedRecords) == 0) {
            return false;
        }
        // Fields, not records, are counted: a stop record with a fifth field shifts the
        // rest of its block, as the format has it.
        for (ColourStop& stop : scale) {
            if (table.ReadDouble(stop.red) == 0 || table.ReadDouble(stop.green) == 0
                || table.ReadDouble(stop.blue) == 0 || table.ReadInt(stop.level) == 0) {
                return false;
            }
            stop.red = AdjustScaleComponent(stop.red);
            stop.green = AdjustScaleComponent(stop.green);
            stop.blue = AdjustScaleComponent(stop.blue);
        }
    }
    return true;
}
