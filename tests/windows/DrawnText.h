/** @file DrawnText.h Texts a window draws, told apart by a font whose glyphs differ by character, and compared with the text alone drawn on paper. */
#pragma once

#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The font's line height.
constexpr std::int32_t kWindowTextHeight = 8;
/// The screen under the texts.
constexpr std::uint16_t kWindowPaper = 0x0421;

/// A font whose glyphs are blocks of 1, 2 or 3 columns by the character's code, so that
/// texts of the same length but other digits draw differently.
inline std::string VariedFontFile()
{
    constexpr std::int32_t kFirst = 33;
    constexpr std::int32_t kCharacters = 223;
    constexpr std::int32_t kCellWidth = 4;
    std::vector<std::string> rows;
    for (std::int32_t c = kFirst; c < kFirst + kCharacters; ++c) {
        std::string row(static_cast<std::size_t>(1 + c % 3), '\x05');
        row.resize(kCellWidth, '\xFF');
        for (std::int32_t y = 0; y < kWindowTextHeight; ++y) {
            rows.push_back(row);
        }
    }
    BitmapBytes file;
    file.width = kCellWidth;
    file.height = static_cast<std::int32_t>(rows.size());
    // The rows of a bitmap file run from the bottom up.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        file.pixels += *row;
    }
    return file.Encode();
}

/// The windows' two fonts, small and bold, both of varied blocks, in the font database
/// (which must exist) while the object lives.
class WindowFonts {
public:
    explicit WindowFonts(const TempDataFolder& folder)
    {
        for (const char* name : {"proforma12.bmp", "proformaB12.bmp"}) {
            folder.Write(std::string("gfx/fonts/") + name, VariedFontFile());
            fonts_.push_back(std::make_unique<CFont>());
            EXPECT_EQ(fonts_.back()->Load((std::string("gfx\\fonts\\") + name).c_str(), kWindowTextHeight), 1);
        }
    }

private:
    std::vector<std::unique_ptr<CFont>> fonts_;
};

enum class TextAlign { kLeft, kCentre, kRight };

/// The screen's rectangle, pixel after pixel.
inline std::vector<std::uint16_t> ScreenRegion(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    std::vector<std::uint16_t> pixels;
    for (std::int32_t row = y; row < y + height; ++row) {
        for (std::int32_t column = x; column < x + width; ++column) {
            pixels.push_back(PixelAt(*CVideo::GetDrawingImage(), column, row));
        }
    }
    return pixels;
}

/// What was drawn on the screen's row of the text from left over width, against the
/// text alone drawn there on paper in the font and colour at the point; the screen is
/// paper with the text afterwards.
inline void ExpectScreenText(const char* fontName, const std::string& text, std::int32_t x, std::int32_t y,
                             std::uint16_t colour, TextAlign align, std::int32_t left, std::int32_t width)
{
    const std::vector<std::uint16_t> drawn = ScreenRegion(left, y, width, kWindowTextHeight);
    CImage& screen = *CVideo::GetDrawingImage();
    screen.Fill(kWindowPaper);
    CFont* font = CFontDB::GetFont(GetFontDatabase(), fontName);
    ASSERT_NE(font, nullptr);
    switch (align) {
    case TextAlign::kLeft:
        font->DrawText(text.c_str(), x, y, &screen, colour, nullptr);
        break;
    case TextAlign::kCentre:
        font->DrawTextCentered(text.c_str(), x, y, &screen, colour, nullptr);
        break;
    case TextAlign::kRight:
        font->DrawTextRight(text.c_str(), x, y, &screen, colour, nullptr);
        break;
    }
    EXPECT_EQ(drawn, ScreenRegion(left, y, width, kWindowTextHeight)) << text;
}
