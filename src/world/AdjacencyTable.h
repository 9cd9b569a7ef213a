/** @file AdjacencyTable.h The province adjacency of map\adjacent.tbl: its byte layout, its build from the id raster, and the neighbours added after loading. */
#pragma once

#include "world/AdjacencyRecord.h"
#include "world/ProvinceListSlots.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CScanLineIds;

/// Offset entries in map\adjacent.tbl: provinces 0..1003 and the total.
constexpr std::int32_t kAdjacencyEntryCount = 1005;
constexpr std::size_t kAdjacencyHeaderSize = kAdjacencyEntryCount * 4;
constexpr std::size_t kAdjacencyRecordSize = 12;
/// Table slots the build covers, so that the file has the entries the loader reads.
constexpr std::int32_t kAdjacencyBuildSlots = 1004;

/// The neighbour records of every province, province by province in id order:
/// province p's records run from offsets[p] up to offsets[p + 1].
struct AdjacencyTable {
    std::vector<std::uint32_t> offsets;
    std::vector<AdjacencyRecord> records;
};

/// The file's bytes: the offsets, then the records, every value little-endian.
std::vector<std::uint8_t> EncodeAdjacencyTable(const AdjacencyTable& table);
/// Takes the file apart. The game walks the records by these offsets, so a short
/// file, an offset that falls back or passes the total, or a neighbour outside
/// 1..1003 is fatal, naming the file.
AdjacencyTable DecodeAdjacencyTable(std::span<const std::uint8_t> bytes, const char* name);

/// Counts the contacts across every border pixel of the raster and makes each province's
/// records for table slots 0..slots-1: the other neighbours first, the rivers last, both
/// in increasing id. Notes the land province with the most neighbours in the debug log.
AdjacencyTable BuildAdjacencyTable(const CScanLineIds& raster, std::int32_t slots, const ProvinceTerrains& terrains);
/// The map-building step: builds from the raster and writes the adjacency file to a
/// plain path; fatal when it cannot be written.
void BuildAdjacencyTable(const CScanLineIds& raster, std::int32_t slots, const ProvinceTerrains& terrains,
                         const std::string& path);

/// A neighbour a province has whatever the raster says.
struct ExtraNeighbour {
    std::int32_t province;
    std::uint32_t neighbour;
};

/// The three pairs of provinces that are neighbours whatever the raster says, each
/// pair both ways.
std::span<const ExtraNeighbour> GetExtraNeighbours();
