/** @file ShellFont.h The shell's own small bitmap font, for the windows it draws before the game's fonts exist. */
#pragma once

#include <SDL.h>

#include <string_view>

namespace Tarsk {

/// Glyphs are 5 x 7 cells, one cell `scale` pixels square, 6 cells apart; lower case
/// shows as upper case and characters without a glyph as '?'.
constexpr int kGlyphCellsWide = 5;
constexpr int kGlyphCellsHigh = 7;
constexpr int kGlyphAdvance = 6;

/// Width in pixels of a text drawn at the scale.
int ShellTextWidth(std::string_view text, int scale);

/// Draws the text with its top-left corner at (x, y) in the renderer's draw colour.
void DrawShellText(SDL_Renderer* renderer, int x, int y, std::string_view text, int scale);

} // namespace Tarsk
