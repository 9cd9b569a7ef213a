/** @file IdRasterFuzz.cpp Fuzzing the full-resolution province raster map\id.tbl. */
#include "FuzzTarget.h"

#include "world/CScanLineIds.h"
#include "world/MapFiles.h"

#include <array>

// Loads the input as the raster. What is accepted encodes back to its bytes, and the
// look-ups the map-building steps make give map ids 0..1004 wherever they look, the
// seam and the lines outside the map included.
BRANNOCH_FUZZ_TARGET(IdRasterFuzz)
{
    WriteFuzzFile("map\\id.tbl", FuzzText(data, size));
    CScanLineIds raster;
    if (!ReadsWithoutFatalError([&] { raster.Load("map\\id.tbl"); })) {
        return 0;
    }
    FuzzRequire(raster.Encode() == std::vector<std::uint8_t>(data, data + size),
        "an accepted raster encodes back to its bytes");
    const auto isMapId = [](std::int64_t id) { return id >= 0 && id <= kMapBorderId; };
    const std::int32_t points[][2] = {{0, 0}, {9471, 6015}, {9472, 0}, {-1, 3000}, {4736, -1}, {100, 6016}, {-9473, 7}};
    for (const auto& point : points) {
        FuzzRequire(isMapId(raster.GetId(point[0], point[1])), "a pixel holds a map id");
        std::array<std::uint32_t, 40> span{};
        raster.GetSpan(point[0] - 20, point[1], span.data(), static_cast<std::int32_t>(span.size()));
        for (const std::uint32_t id : span) {
            FuzzRequire(isMapId(id), "a span holds map ids");
        }
        std::array<std::uint8_t, kMapIdCount> water{};
        FuzzRequire(isMapId(raster.FindNearestLand(point[0], point[1], 0, water)), "the nearest land is a map id");
        std::array<std::uint32_t, kMapIdCount> counts{};
        raster.CountIdsInSquare(point[0], point[1], 16, counts.data());
    }
    return 0;
}
