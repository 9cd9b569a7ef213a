/** @file main.cpp The demo bitmap generator: draws the placeholder bitmaps of the demo data into a folder. */
#include "bitmapgen/DemoBitmaps.h"
#include "bitmapgen/MiniMapBitmap.h"

#include "data/FatalError.h"

#include <cstdio>
#include <filesystem>

// Usage: bitmapgen FOLDER [WORLD]
//   FOLDER  where the bitmaps are written, each under its path in the data folder
//   WORLD   a data folder whose map\id.tbl and db\province.csv the mini map is drawn from
int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER [WORLD]\n", argv[0]);
        return 2;
    }
    std::vector<DemoBitmap> bitmaps = MakeDemoBitmaps();
    if (argc == 3) {
        try {
            bitmaps.push_back(MakeMiniMapBitmap(std::filesystem::absolute(argv[2]).string()));
        } catch (const CFatalDataError&) {
            std::fprintf(stderr, "%s: %s\n", argv[0], GetFatalErrorText());
            return 1;
        }
    }
    if (!WriteBitmaps(std::filesystem::absolute(argv[1]).string(), bitmaps)) {
        std::fprintf(stderr, "%s: could not write the bitmaps under %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
