/** @file IdGridBuilder.h The builder of map\idgrid.tbl, the coarse index of the provinces near each part of the map. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CScanLineIds;

/// The 10240 words of map\idgrid.tbl: cell 4i + j lists, from its word 1 in increasing
/// order, the provinces 1..1003 with a pixel within 256 pixels of the 2048 x 2048 square
/// of column i (0..4) and row j (0..2); word 0 and the word after the list are 0, and the
/// other cells stay 0. Fatal when a cell would need more than its 255 words.
std::vector<std::uint32_t> BuildIdGrid(const CScanLineIds& raster);
/// The build step: writes the grid to a plain path; fatal when it cannot.
void BuildIdGridFile(const CScanLineIds& raster, const std::string& outputPath);
