/** @file CompatibilityRecord.h The record by which two machines tell whether they run the same program on the same tables. */
#pragma once

#include <cstddef>
#include <cstdint>

/// The program version, the checksum of the province and country tables and the
/// version text; 264 bytes, copied whole wherever it is used. The session publishes
/// the version and the checksum and compares them with a peer's.
struct CompatibilityRecord {
    static constexpr std::uint32_t kVersion = 20070104;
    static constexpr std::size_t kTextSize = 256;

    std::uint32_t version = 0;
    std::uint32_t checksum = 0;
    char text[kTextSize] = {}; ///< NUL-terminated, the rest zero
};
static_assert(sizeof(CompatibilityRecord) == 264);

/// The checksum of one file of the data folder: each whole little-endian 32-bit word w
/// turns v into w + ((v << 1) | w), wrapping; a short last group is ignored. A file
/// that does not open gives 0.
std::uint32_t FileChecksum(const char* path);

/// Fills the record once at start-up: the version, the checksums of "db\province.csv"
/// and "db\country.csv" added, and the version text.
void BuildCompatibilityRecord();

/// The process's record; all zero before it is built.
const CompatibilityRecord& GetCompatibilityRecord();
