/** @file DemoBitmaps.h The placeholder bitmaps of the demo data: icons, map sprites and palettes. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One bitmap file of the demo data: its path under the data folder (with slashes)
/// and its bytes.
struct DemoBitmap {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

/// Every placeholder bitmap the demo data needs, drawn the same on every run: 8-bit
/// pictures of one pixel (the build button four) whose colour tables are either a grey
/// ramp, for the pictures, or a ramp up to the colour a palette stands for.
std::vector<DemoBitmap> MakeDemoBitmaps();

/// Writes every bitmap under the folder, making the folders it needs. False when a file
/// cannot be written.
bool WriteDemoBitmaps(const std::string& folder);
