/** @file BitmapFuzz.cpp Fuzzing the bitmap reader: pictures and palettes. */
#include "FuzzTarget.h"

#include "drawing/CBitmap.h"
#include "drawing/CPalette.h"

// Reads the input as a picture and a palette bitmap of gfx\palette.
BRANNOCH_FUZZ_TARGET(BitmapFuzz)
{
    // The same bytes go to two places because the picture is opened by its full path and the
    // palette by its bare name.
    WriteFuzzFile("gfx\\fuzz.bmp", FuzzText(data, size));
    WriteFuzzFile("gfx\\palette\\fuzz.bmp", FuzzText(data, size));

    CBitmap bitmap;
    if (bitmap.Load("gfx\\fuzz.bmp") == 1) {
        FuzzRequire(bitmap.GetBits() != nullptr && bitmap.GetWidth() > 0 && bitmap.GetWidth() <= 32767
                        && bitmap.GetHeight() <= 32767,
                    "a loaded picture has pixels and sides of at most 32,767");
        // One-bit pixels are packed eight to a byte and rounded up, so 9 pixels need 2 bytes; at 3
        // bytes a pixel, 5 pixels need 15 and the pitch must be at least 16.
        const std::int32_t rowBytes =
            bitmap.GetBitsPerPixel() == 1 ? (bitmap.GetWidth() + 7) / 8 : bitmap.GetWidth() * bitmap.GetBytesPerPixel();
        FuzzRequire(bitmap.GetPitch() >= rowBytes && bitmap.GetPitch() % 8 == 0, "a row fits its aligned pitch");
    } else {
        FuzzRequire(bitmap.GetBits() == nullptr && bitmap.GetWidth() == 0 && bitmap.GetHeight() == 0,
                    "a refused picture has no pixels");
    }
    CBitmap::ColourTable table;
    // Runs whether or not the picture was accepted, so the colour table reader also meets files
    // that Load refuses.
    const int colours = CBitmap::ReadPalette("gfx\\fuzz.bmp", table);
    FuzzRequire(colours >= 0 && colours <= CBitmap::kPaletteEntries, "a colour table has at most 256 entries");

    CPalette palette;
    // A fatal error is an accepted outcome for a malformed palette, so the result is not checked.
    ReadsWithoutFatalError([&] { palette.Load("fuzz.bmp"); });
    return 0;
}
