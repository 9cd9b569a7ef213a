/** @file CPaletteDB.h The palette database: every palette the game loaded, by file name. */
#pragma once

#include "data/CTernary.h"
#include "drawing/CPalette.h"

/// The palettes by file name without regard to case. The database owns them; a palette
/// stays for the whole run once asked for, so every caller of a name shares one.
class CPaletteDB : public CTernary<CPalette*> {
public:
    CPaletteDB() = default;
    ~CPaletteDB() override;
};

/// The one palette database of the run.
CPaletteDB& GetPaletteDatabase();

/// The palette of a file name of the "gfx\palette" folder, loaded on first use; never null.
CPalette* GetPalette(const char* name);

/// Rebuilds the pixel tables of every palette of the database in the current pixel
/// format; palettes copied out of it (a country's flag) keep theirs.
void RefreshPaletteTables();
