/** @file ImageTables.h The shade and multiply tables that brighten and darken 5-bit colour channels. */
#pragma once

#include <array>
#include <cstdint>

/// Each table is indexed [a x 32 + b] by two 5-bit channel values.
inline constexpr int kImageTableSide = 32;
using ImageTable = std::array<std::uint8_t, kImageTableSide * kImageTableSide>;

/// Fills both tables; once at start-up, before any image is drawn.
void BuildImageTables();

/// S[c x 32 + l]: channel c brought toward 31 by l / 32.
const ImageTable& GetShadeTable();
/// M[a x 32 + b]: a x b / 32.
const ImageTable& GetMultiplyTable();
