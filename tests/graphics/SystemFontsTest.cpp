/** @file SystemFontsTest.cpp The game's five fonts load from the demo data, three of them with the coin for "$". */
#include "graphics/SystemFonts.h"

#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

/// Whether some glyph of the font holds ink between the lightest and the full value.
bool IsShaded(const CFont& font)
{
    // The counter is an int because an unsigned char could never reach 256 and the loop would not
    // end.
    for (int c = 33; c < 256; ++c) {
        const CFont::SGlyph* glyph = font.GetGlyph(static_cast<unsigned char>(c));
        // The upper four bits of a run hold its ink, 0 to 15: 0x73 has ink 7 and counts as
        // shading, 0xF2 has 15 and does not. A character without a glyph gives an empty list and
        // is passed over.
        for (const std::uint8_t run : glyph != nullptr ? glyph->data : std::vector<std::uint8_t>{}) {
            if ((run >> 4) != 0 && (run >> 4) != 15) {
                return true;
            }
        }
    }
    return false;
}

TEST(SystemFontsTest, TheFiveDemoFontsLoadWithTheCoinInThree)
{
    TempDataFolder folder;
    // The copy below creates only the last folder of its target, so gfx has to exist first.
    std::filesystem::create_directories(folder.Root() / "gfx");
    std::filesystem::copy(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx" / "fonts", folder.Root() / "gfx" / "fonts");
    StandInVideo video(64, 32);
    LoadSystemFonts();
    struct Case {
        const char* name;
        std::int32_t lineHeight;
        bool coin;
        bool shaded;
    };
    const Case cases[] = {
        {"gfx\\fonts\\proforma12.bmp", 14, true, false},  {"gfx\\fonts\\proformaB12.bmp", 14, true, false},
        {"gfx\\fonts\\Lafayette36.bmp", 30, false, true}, {"gfx\\fonts\\Lafayette30.bmp", 20, true, true},
        {"gfx\\fonts\\arial8.bmp", 8, false, false},
    };
    for (const Case& c : cases) {
        const CFont* font = CFontDB::GetFont(GetFontDatabase(), c.name);
        ASSERT_NE(font, nullptr) << c.name;
        EXPECT_EQ(font->GetLineHeight(), c.lineHeight) << c.name;
        // The space takes its width from the bitmap, a sixth of it, and not from any ink, so the
        // loop over the other characters starts at 33.
        EXPECT_EQ(font->GetGlyph(' ')->width, font->GetBitmapWidth() / 6) << c.name;
        for (int character = 33; character < 256; ++character) {
            ASSERT_NE(font->GetGlyph(static_cast<unsigned char>(character)), nullptr) << c.name << " " << character;
        }
        EXPECT_GT(font->GetGlyph('A')->width, 2) << c.name;
        EXPECT_NE(font->GetGlyph(0xE9)->data, font->GetGlyph('e')->data) << c.name; // the accent shows
        EXPECT_EQ(font->GetPicture('$') != nullptr, c.coin) << c.name;
        if (c.coin) {
            // Where the coin replaces the dollar sign, the glyph must be as wide as the picture,
            // or measured and drawn text would disagree.
            EXPECT_EQ(font->GetGlyph('$')->width, font->GetPicture('$')->GetWidth()) << c.name;
        }
        EXPECT_EQ(IsShaded(*font), c.shaded) << c.name;
    }
    const CFont* regular = CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\proforma12.bmp");
    EXPECT_GT(CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\proformaB12.bmp")->GetTextWidth("Brannoch"),
              regular->GetTextWidth("Brannoch"));

    // The pictures go first and the fonts stay, so the regular font can still be asked and now
    // reports no coin. After FreeSystemFonts the database is null and the font pointers fetched
    // above must not be used.
    FreeSystemFontPictures();
    EXPECT_EQ(regular->GetPicture('$'), nullptr);
    FreeSystemFonts();
    EXPECT_EQ(GetFontDatabase(), nullptr);
}

} // namespace
