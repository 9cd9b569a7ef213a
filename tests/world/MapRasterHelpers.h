/** @file MapRasterHelpers.h Small rasters and a failure catcher for the tests of the map files and the map-building tool. */
#pragma once

#include "data/FatalError.h"
#include "world/CScanLineIds.h"
#include "world/MapFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

/// Runs of one scan line below its end entry, as {x, id}.
using LineRuns = std::vector<CScanLineIds::Run>;

/// A raster whose listed lines hold their runs, every other line only province 0;
/// each line gets its end entry at 9472.
inline void BuildRaster(CScanLineIds& raster, const std::map<int, LineRuns>& lines)
{
    std::vector<CScanLineIds::Run> runs;
    std::vector<std::uint32_t> starts;
    for (int y = 0; y < kMapHeight; ++y) {
        starts.push_back(static_cast<std::uint32_t>(runs.size()));
        const auto line = lines.find(y);
        if (line == lines.end()) {
            runs.push_back({0, 0});
        } else {
            runs.insert(runs.end(), line->second.begin(), line->second.end());
        }
        runs.push_back({static_cast<std::int16_t>(kMapWidth), 0});
    }
    raster.SetRaster(std::move(runs), std::move(starts), "test raster");
}

/// The fatal error text of a call that must fail; empty when it did not.
template <typename Call>
std::string FatalTextOf(Call call)
{
    try {
        call();
    } catch (const CFatalDataError&) {
        return GetFatalErrorText();
    }
    ADD_FAILURE() << "no fatal error";
    return {};
}
