/** @file SystemFonts.h The game's five fonts, loaded once at start-up and found by their file names. */
#pragma once

/// Makes the font database and loads the five fonts into it: "gfx\fonts\proforma12.bmp"
/// and "proformaB12.bmp" (14 rows), "Lafayette36.bmp" (30), "Lafayette30.bmp" (20) and
/// "arial8.bmp" (8); "$" draws "gfx\fonts\coin.bmp" in the first, second and fourth. A
/// font whose file is missing is reported and left out. Earlier fonts go first.
void LoadSystemFonts();
/// Deletes the fonts' pictures.
void FreeSystemFontPictures();
/// Deletes the fonts, then the database.
void FreeSystemFonts();
