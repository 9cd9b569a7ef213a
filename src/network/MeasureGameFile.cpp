/** @file MeasureGameFile.cpp A game file's size and byte sum. */
#include "network/MeasureGameFile.h"

#include "data/DataPath.h"

#include <array>
#include <cstdio>

// Reads a file in blocks of 4096 bytes and adds up its length and byte values, so that large files
// need little memory; an empty file yields zero for both.
std::optional<SGameFileMeasure> MeasureGameFile(const char* path)
{
    std::FILE* file = path != nullptr ? OpenDataFile(path, "rb") : nullptr;
    if (file == nullptr) {
        return std::nullopt;
    }
    SGameFileMeasure measure;
    std::array<char, 4096> block{};
    for (std::size_t read = 0; (read = std::fread(block.data(), 1, block.size(), file)) > 0;) {
        measure.size += static_cast<std::uint32_t>(read);
        for (std::size_t k = 0; k < read; ++k) {
            // The explicit signed char gives the same sum whether plain char is signed or not.
            // Bytes 0x01 and 0xFF add 1 and -1, giving 0 after 32-bit wraparound.
            measure.byteSum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(block[k])));
        }
    }
    std::fclose(file);
    return measure;
}
