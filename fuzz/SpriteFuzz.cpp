/** @file SpriteFuzz.cpp Fuzzing the bitmap header that gives a sprite its size. */
#include "FuzzTarget.h"

#include "drawing/CSprite.h"

// Reads the input as a sprite's bitmap: its size is a picture's or 0 x 0.
BRANNOCH_FUZZ_TARGET(SpriteFuzz)
{
    WriteFuzzFile("gfx\\fuzz.bmp", FuzzText(data, size));
    const CSprite sprite("gfx\\fuzz.bmp");
    FuzzRequire((sprite.GetWidth() > 0 && sprite.GetHeight() > 0) || (sprite.GetWidth() == 0 && sprite.GetHeight() == 0),
        "a sprite is a picture or has no size");
    return 0;
}
