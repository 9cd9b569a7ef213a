/** @file CFontDB.h The font database: every loaded font by its file name. */
#pragma once

#include "data/CTernary.h"
#include "graphics/CFont.h"

/// The fonts by the file names they were loaded from, letter case ignored. The fonts
/// belong to whoever loaded them; the database only finds them.
class CFontDB : public CTernary<CFont*> {
public:
    /// The font loaded under the name; null when none was (nothing is loaded here), or
    /// without a database.
    static CFont* GetFont(const CFontDB* database, const char* name);

protected:
    /// The fonts are their loaders'.
    void DeleteValue(CFont*) override {}
};

/// The database of the run, made by start-up before the fonts; null before and after.
CFontDB* GetFontDatabase();
/// Makes the database (a second call keeps the first).
CFontDB* CreateFontDatabase();
void DeleteFontDatabase();
