/** @file main.cpp The map-building tool: fills the border map into the province raster and writes the bounding boxes. */
#include "data/FatalError.h"
#include "world/CGameMapCreate.h"

#include <cstdio>
#include <new>
#include <string>

// Usage: mapbuild BORDER SEEDS RASTER BOXES [PICTURE]
//   BORDER   the raw one-bit border bitmap, 9472 x 6016 pixels: 6016 rows from the
//            north, 1184 bytes each, the westmost pixel of a byte in its top bit,
//            a set bit a border (7,122,944 bytes, no header)
//   SEEDS    the seed list: one "x y id" per line (x 0..9471, y 0..6015, id 1..1004
//            or -1 for a drawn border); empty lines and lines starting with '#' skipped
//   RASTER   where to write the province raster (the game's map\id.tbl)
//   BOXES    where to write the bounding boxes (the game's map\boundbox.tbl)
//   PICTURE  optional: where to write the byte-per-pixel picture of the raster
// All paths are plain file paths. The boxes are computed from the raster file as written.
int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: %s BORDER SEEDS RASTER BOXES [PICTURE]\n", argv[0]);
        return 2;
    }
    try {
        CGameMapCreate create;
        create.BuildIdRaster(argv[1], argv[2], argv[3], argc == 6 ? argv[5] : "");
        create.BuildBoundingBoxes(argv[3], argv[4]);
    } catch (const CFatalDataError&) {
        std::fprintf(stderr, "mapbuild: %s\n", GetFatalErrorText());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "mapbuild: out of memory while building the map\n");
        return 1;
    }
    return 0;
}
