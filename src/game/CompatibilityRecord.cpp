/** @file CompatibilityRecord.cpp The checksum of the tables and the record built from it. */
#include "game/CompatibilityRecord.h"

#include "data/CopyText.h"
#include "data/DataPath.h"

#include <array>
#include <cstdio>

namespace {

// Written only by BuildCompatibilityRecord; others get a const reference to it.
CompatibilityRecord g_record;

} // namespace

std::uint32_t FileChecksum(const char* path)
{
    // Binary mode keeps line endings untranslated, so the sum covers the bytes as stored.
    std::FILE* file = OpenDataFile(path, "rb");
    if (file == nullptr) {
        return 0;
    }
    std::uint32_t v = 0;
    std::array<unsigned char, 4> group{};
    while (std::fread(group.data(), 1, group.size(), file) == group.size()) {
        // Shifts fix the byte order, so the sum doesn't depend on the processor's own.
        const std::uint32_t w = std::uint32_t{group[0]} | std::uint32_t{group[1]} << 8 | std::uint32_t{group[2]} << 16 |
                                std::uint32_t{group[3]} << 24;
        // Order counts: words 1, 2 give 2, then 8; words 2, 1 give 4, then 10.
        v = w + ((v << 1) | w);
    }
    std::fclose(file);
    return v;
}

void BuildCompatibilityRecord()
{
    g_record = CompatibilityRecord{};
    g_record.version = CompatibilityRecord::kVersion;
    // An unopened table adds 0.
    g_record.checksum = FileChecksum("db\\province.csv") + FileChecksum("db\\country.csv");
    CopyText(g_record.text, "Brannoch - 1.05 Mac UB Port");
}

const CompatibilityRecord& GetCompatibilityRecord()
{
    return g_record;
}
