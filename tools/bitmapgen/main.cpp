/** @file main.cpp The demo bitmap generator: draws the placeholder bitmaps of the demo data into a folder. */
#include "bitmapgen/DemoBitmaps.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (!WriteDemoBitmaps(argv[1])) {
        std::fprintf(stderr, "%s: could not write the bitmaps under %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
