/** @file GenericButtonBitmaps.h The demo data's pieces of the text buttons and their two palettes. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The small set's pieces: at most 16 high, so a font of 16 takes them.
constexpr int kSmallPieceHeight = 16;
/// The tall set's pieces: higher than 20, so they take the second palette.
constexpr int kTallPieceHeight = 24;
constexpr int kPieceEndWidth = 4;
constexpr int kPieceCentreWidth = 8;

/// The palette index of a frame's (plain, over, down, dis) centre and of its ends.
constexpr int PieceCentreIndex(int frame)
{
    return 10 + frame;
}
constexpr int PieceEndIndex(int frame)
{
    return 20 + frame;
}

/// Adds the 24 pieces "gfx/interface/tb_plain_c.bmp" .. "gfx/interface/tbsmall_dis_r.bmp",
/// each an 8-bit picture of one flat index (a centre index or an end index of its frame),
/// and the palettes "tb.bmp" and "tb2.bmp" that colour them, a distinct colour a frame.
void AddGenericButtonBitmaps(std::vector<DemoBitmap>& bitmaps);
