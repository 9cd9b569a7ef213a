/** @file CPalette.cpp A 256-colour palette with its colours ready as 16-bit pixels. */
#include "drawing/CPalette.h"

#include "data/CFile.h"
#include "data/FatalError.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kEntrySize = 4; ///< blue, green, red, reserved

std::uint32_t ReadLittle32(const std::uint8_t* bytes)
{
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::uint16_t ReadLittle16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

/// A 16-bit RGB 5-6-5 pixel, each channel first held to 255, repeated in both halves.
std::uint32_t MakePixelPair(int red, int green, int blue)
{
    const auto channel = [](int value, int bits) {
        return static_cast<std::uint32_t>(std::clamp(value, 0, 255)) >> (8 - bits);
    };
    const std::uint32_t pixel = (channel(red, 5) << 11) | (channel(green, 6) << 5) | channel(blue, 5);
    return pixel * 0x10001U;
}

bool HasEnding(const char* name, const char* ending)
{
    const std::size_t length = std::strlen(name);
    const std::size_t endingLength = std::strlen(ending);
    return length >= endingLength && strcasecmp(name + length - endingLength, ending) == 0;
}

/// The colour table of an 8-bit .bmp file, as many entries as its header declares (all
/// 256 when it declares none); false when the file has no colour table.
bool ReadBitmapColours(CFile& file, std::array<SPaletteEntry, CPalette::kColours>& entries)
{
    std::uint8_t header[kFileHeaderSize + kInfoHeaderSize];
    if (!file.Read(header, sizeof(header), 1) || header[0] != 'B' || header[1] != 'M') {
        return false;
    }
    const std::uint32_t infoSize = ReadLittle32(header + 14);
    const std::uint16_t bitCount = ReadLittle16(header + 28);
    const std::uint32_t coloursUsed = ReadLittle32(header + 46);
    if (infoSize < kInfoHeaderSize || bitCount == 0 || bitCount > 8) {
        return false;
    }
    const std::size_t count = coloursUsed == 0 || coloursUsed > CPalette::kColours
        ? std::size_t{1} << bitCount
        : coloursUsed;
    std::uint8_t table[CPalette::kColours * kEntrySize];
    if (!file.Seek(static_cast<long>(kFileHeaderSize + infoSize)) || !file.Read(table, count * kEntrySize, 1)) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        entries[i] = {table[i * kEntrySize + 2], table[i * kEntrySize + 1], table[i * kEntrySize], table[i * kEntrySize + 3]};
    }
    return true;
}

} // namespace

int CPalette::Load(const char* name)
{
    if (!HasEnding(name, ".bmp")) {
        BuildColourTables();
        return 0;
    }
    char path[CFile::kMaxName + 1];
    std::snprintf(path, sizeof(path), "gfx\\palette\\%s", name);
    CFile file(path);
    if (!ReadBitmapColours(file, entries)) {
        FatalError("Palette '%s' not found!", path);
    }
    BuildColourTables();
    return 1;
}

void CPalette::BuildColourTables()
{
    for (int i = 0; i < kColours; ++i) {
        const SPaletteEntry& entry = entries[i];
        fullColours[i] = MakePixelPair(entry.red, entry.green, entry.blue);
        halfColours[i] = MakePixelPair(entry.red >> 1, entry.green >> 1, entry.blue >> 1);
        brightColours[i] = MakePixelPair(static_cast<int>(entry.red * 1.5F), static_cast<int>(entry.green * 1.5F),
                                         static_cast<int>(entry.blue * 1.5F));
    }
}
