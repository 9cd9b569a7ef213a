/** @file PaletteFuzz.cpp Fuzzing the colour table of palette bitmaps. */
#include "FuzzTarget.h"

#include "drawing/CPalette.h"

// Loads the input as a palette bitmap of gfx\palette.
BRANNOCH_FUZZ_TARGET(PaletteFuzz)
{
    WriteFuzzFile("gfx\\palette\\fuzz.bmp", FuzzText(data, size));
    CPalette palette;
    ReadsWithoutFatalError([&] { palette.Load("fuzz.bmp"); });
    return 0;
}
