/** @file DemoBitmaps.h The placeholder bitmaps of the demo data: icons, map sprites and palettes. */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// One bitmap file of the demo data: its path under the data folder (with slashes)
/// and its bytes.
struct DemoBitmap {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

/// A colour as red, green and blue.
struct Rgb {
    int red;
    int green;
    int blue;
};

using ColourTable = std::array<Rgb, 256>;

/// An 8-bit bitmap of one row: file header, info header, the colour table in blue,
/// green, red order and the row, padded to four bytes.
std::vector<std::uint8_t> EncodeBitmap(const ColourTable& table, const std::vector<std::uint8_t>& row);
/// An 8-bit bitmap of the pixels, given top row first and width to a row; the file keeps
/// the bottom row first, each row padded to four bytes or, with runLength, as runs of one
/// colour ending in an end of line, the last followed by the end of the picture.
std::vector<std::uint8_t> EncodeBitmap(const ColourTable& table, const std::vector<std::uint8_t>& pixels,
                                       std::size_t width, bool runLength);
/// A 24-bit bitmap of the pixels, given top row first and width to a row.
std::vector<std::uint8_t> EncodeBitmap(const std::vector<Rgb>& pixels, std::size_t width);
/// Entry i is grey i: the table of the pictures.
ColourTable GreyRamp();
/// Entry i is the colour darkened to floor + (1 - floor) × i / 255 of itself, so that
/// entry 255 is the colour.
ColourTable DarkRamp(Rgb colour, double floor);
/// A palette file of 256 colours as red, green, blue (".act").
std::vector<std::uint8_t> ActPalette(const ColourTable& table);
/// Adds "gfx/palette/<name>": a picture of one pixel whose colour table is the palette.
void AddPalette(std::vector<DemoBitmap>& bitmaps, const std::string& name, const ColourTable& table,
                std::uint8_t pixel = 0);

/// The improvements' icons and the frames of their build button are squares of this side.
constexpr int kImprovementIconSide = 16;
/// The build button's four frames, 24-bit greys.
constexpr std::array<std::uint8_t, 4> kBuildButtonGreys = {128, 152, 176, 96};
/// The colour of the improvement's icon, 0..43.
Rgb ImprovementIconColour(int index);

/// Every placeholder bitmap the demo data needs, drawn the same on every run: 8-bit
/// pictures of one pixel (the build button four) whose colour tables are either a grey
/// ramp, for the pictures, or a ramp up to the colour a palette stands for; and the
/// display's own pictures (the missing-picture stand-in, the cursors, the screen palette).
std::vector<DemoBitmap> MakeDemoBitmaps();

/// Writes every bitmap under the folder, making the folders it needs. False when a file
/// cannot be written.
bool WriteDemoBitmaps(const std::string& folder);
bool WriteBitmaps(const std::string& folder, const std::vector<DemoBitmap>& bitmaps);
