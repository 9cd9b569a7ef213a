/** @file CPaletteDB.cpp The palette database: every palette the game loaded, by file name. */
#include "drawing/CPaletteDB.h"

#include <memory>

CPaletteDB::~CPaletteDB()
{
    DeleteAll();
}

CPaletteDB& GetPaletteDatabase()
{
    static CPaletteDB database;
    return database;
}

CPalette* GetPalette(const char* name)
{
    if (name == nullptr || name[0] == '\0') {
        // No file has an empty name; its palette is the black one that keeps no entry.
        static CPalette unnamed;
        return &unnamed;
    }
    CPaletteDB& database = GetPaletteDatabase();
    if (CPalette* known = database.Find(name)) {
        return known;
    }
    auto palette = std::make_unique<CPalette>();
    palette->Load(name);
    database.Insert(name, palette.get());
    return palette.release();
}

void RefreshPaletteTables()
{
    GetPaletteDatabase().ForEach([](CPalette* palette) { palette->BuildColourTables(); });
}
