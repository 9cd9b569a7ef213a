/** @file SystemFonts.cpp The game's five fonts, loaded once at start-up and found by their file names. */
#include "graphics/SystemFonts.h"

#include "graphics/CFont.h"
#include "graphics/CFontDB.h"

#include <memory>
#include <vector>

namespace {

struct SFontFile {
    const char* name;
    int lineHeight;
    bool coin; ///< "$" draws the coin
};

constexpr SFontFile kFonts[] = {
    {"gfx\\fonts\\proforma12.bmp", 14, true},  {"gfx\\fonts\\proformaB12.bmp", 14, true},
    {"gfx\\fonts\\Lafayette36.bmp", 30, false}, {"gfx\\fonts\\Lafayette30.bmp", 20, true},
    {"gfx\\fonts\\arial8.bmp", 8, false},
};
constexpr const char* kCoin = "gfx\\fonts\\coin.bmp";

std::vector<std::unique_ptr<CFont>>& Fonts()
{
    static std::vector<std::unique_ptr<CFont>> fonts;
    return fonts;
}

} // namespace

void LoadSystemFonts()
{
    FreeSystemFontPictures();
    FreeSystemFonts();
    CreateFontDatabase();
    for (const SFontFile& file : kFonts) {
        // Kept even when it does not load: a font whose bitmap fails is registered already.
        CFont* font = Fonts().emplace_back(std::make_unique<CFont>()).get();
        if (font->Load(file.name, file.lineHeight) != 0 && file.coin) {
            font->SetPictureGlyph(kCoin, '$');
        }
    }
}

void FreeSystemFontPictures()
{
    for (const auto& font : Fonts()) {
        font->FreePictureGlyphs();
    }
}

void FreeSystemFonts()
{
    Fonts().clear();
    DeleteFontDatabase();
}
