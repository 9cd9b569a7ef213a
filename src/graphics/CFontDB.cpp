/** @file CFontDB.cpp The font database: every loaded font by its file name. */
#include "graphics/CFontDB.h"

#include <memory>

namespace {

std::unique_ptr<CFontDB> g_fonts;

} // namespace

CFont* CFontDB::GetFont(const CFontDB* database, const char* name)
{
    return database != nullptr ? database->Find(name) : nullptr;
}

CFontDB* GetFontDatabase()
{
    return g_fonts.get();
}

CFontDB* CreateFontDatabase()
{
    if (g_fonts == nullptr) {
        g_fonts = std::make_unique<CFontDB>();
    }
    return g_fonts.get();
}

void DeleteFontDatabase()
{
    g_fonts.reset();
}
