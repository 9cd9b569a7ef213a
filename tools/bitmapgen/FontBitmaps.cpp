/** @file FontBitmaps.cpp The demo data's five fonts and the coin some of them draw for "$". */
#include "bitmapgen/FontBitmaps.h"

#include "bitmapgen/PixelFont.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFirstCharacter = 33;
constexpr int kLastCharacter = 255;
constexpr std::uint8_t kPaper = 255;
constexpr std::uint8_t kGap = 0; ///< no ink, yet it widens the glyph by its gap
constexpr int kFullInk = 15;
/// Each scaled pixel is shaded by how much of it 4 x 4 samples find inked.
constexpr int kSamples = 4;

struct FontFile {
    const char* path;
    int lineHeight;
    int cellWidth; ///< a sixth of it is the space
    bool bold;
};

constexpr FontFile kFonts[] = {
    {"gfx/fonts/proforma12.bmp", 14, 24, false}, {"gfx/fonts/proformaB12.bmp", 14, 24, true},
    {"gfx/fonts/Lafayette36.bmp", 30, 42, false}, {"gfx/fonts/Lafayette30.bmp", 20, 30, false},
    {"gfx/fonts/arial8.bmp", 8, 18, false},
};

bool Inked(const PixelGlyph& glyph, int x, int y)
{
    return x >= 0 && x < glyph.width && y >= 0 && y < kPixelFontRows &&
           glyph.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != 0;
}

PixelGlyph Embolden(const PixelGlyph& glyph)
{
    if (glyph.width == 0) {
        return glyph;
    }
    PixelGlyph bold;
    bold.width = glyph.width + 1;
    for (int y = 0; y < kPixelFontRows; ++y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(bold.width), 0);
        for (int x = 0; x < bold.width; ++x) {
            row[static_cast<std::size_t>(x)] = Inked(glyph, x, y) || Inked(glyph, x - 1, y) ? 1 : 0;
        }
        bold.rows.push_back(row);
    }
    return bold;
}

/// Draws the glyph into its cell: the grid's rows from firstRow on at one pixel each when
/// scale is 1, else every grid row scale pixels high, from the cell's second row.
void DrawCell(std::vector<std::uint8_t>& cell, int cellWidth, int lineHeight, const PixelGlyph& glyph,
              int firstRow, double scale)
{
    if (glyph.width == 0) {
        return;
    }
    const int width = std::min(cellWidth - 1, static_cast<int>(std::ceil(glyph.width * scale)));
    for (int y = 0; y < lineHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            int ink = 0;
            if (scale == 1.0) {
                ink = Inked(glyph, x, y + firstRow) ? kFullInk : 0;
            } else {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const double gx = (x + (sx + 0.5) / kSamples) / scale;
                        const double gy = (y - 1 + (sy + 0.5) / kSamples) / scale;
                        hits += gy >= 0 && Inked(glyph, static_cast<int>(gx), static_cast<int>(gy)) ? 1 : 0;
                    }
                }
                ink = (hits * kFullInk + kSamples * kSamples / 2) / (kSamples * kSamples);
            }
            if (ink > 0) {
                cell[static_cast<std::size_t>(y * cellWidth + x)] = static_cast<std::uint8_t>(ink);
            }
        }
    }
    const int gap = std::max(1, static_cast<int>(std::lround(scale)));
    cell[static_cast<std::size_t>(std::min(cellWidth - 1, width + gap - 1))] = kGap;
}

/// A gold coin with a raised rim on the key colour.
std::vector<std::uint8_t> CoinBitmap()
{
    constexpr int kSide = 12;
    constexpr double kCentre = (kSide - 1) / 2.0;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double d = std::hypot(x - kCentre, y - kCentre);
            const bool highlight = x + y < kSide / 2 + 1;
            pixels.push_back(d > 5.9 ? 0 : d > 4.8 ? 140 : d > 3.6 ? 230 : highlight ? 255 : 200);
        }
    }
    return EncodeBitmap(DarkRamp({245, 200, 70}, 0.25), pixels, kSide, false);
}

} // namespace

std::vector<std::uint8_t> FontBitmap(int lineHeight, int cellWidth, bool bold)
{
    constexpr int kSmallLine = 14;
    // Small fonts show the grid from its first mark row (one row of paper above when the
    // line has room); larger ones scale it into the line below one row of paper.
    const int firstRow = lineHeight >= kSmallLine ? -1 : 1;
    const double scale = lineHeight > kSmallLine ? (lineHeight - 2) / static_cast<double>(kPixelFontRows) : 1.0;
    std::vector<std::uint8_t> pixels;
    for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
        PixelGlyph glyph = GetPixelGlyph(static_cast<unsigned char>(c));
        if (bold) {
            glyph = Embolden(glyph);
        }
        std::vector<std::uint8_t> cell(static_cast<std::size_t>(cellWidth * lineHeight), kPaper);
        DrawCell(cell, cellWidth, lineHeight, glyph, firstRow, scale);
        pixels.insert(pixels.end(), cell.begin(), cell.end());
    }
    return EncodeBitmap(GreyRamp(), pixels, static_cast<std::size_t>(cellWidth), false);
}

void AddFontBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    for (const FontFile& font : kFonts) {
        bitmaps.push_back({font.path, FontBitmap(font.lineHeight, font.cellWidth, font.bold)});
    }
    bitmaps.push_back({"gfx/fonts/coin.bmp", CoinBitmap()});
}
