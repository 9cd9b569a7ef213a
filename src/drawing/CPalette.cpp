/** @file CPalette.cpp A 256-colour palette with its colours ready as 16-bit pixels. */
#include "drawing/CPalette.h"

#include "data/CFile.h"
#include "data/FatalError.h"
#include "drawing/CBitmap.h"
#include "drawing/CVideo.h"
#include "platform/win32/WinStrings.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kActBytes = CPalette::kColours * 3; ///< red, green, blue per entry

struct SNamedColour {
    const char* name;
    int red;
    int green;
    int blue;
};

/// In slot order.
constexpr SNamedColour kNamedColourTable[CPalette::kNamedColours] = {
    {"transparent", 0, 255, 0}, {"black", 0, 0, 0},   {"white", 255, 255, 255},
    {"red", 255, 0, 0},         {"green", 0, 255, 0}, {"blue", 0, 0, 255},
};

// Compares the tail without regard to case, so "MAP.ACT" counts as an .act file. The length test
// comes first because for a name shorter than the ending the pointer would start before the
// string.
bool HasEnding(const char* name, const char* ending)
{
    const std::size_t length = std::strlen(name);
    const std::size_t endingLength = std::strlen(ending);
    return length >= endingLength && Windows::stricmp(name + length - endingLength, ending) == 0;
}

// The factor 0x10001 repeats the 16-bit pixel in the upper half: 0x07E0 becomes 0x07E007E0.
std::uint32_t PixelPair(int red, int green, int blue)
{
    return CVideo::MakeColor(red, green, blue) * 0x10001U;
}

} // namespace

int CPalette::Load(const char* fileName)
{
    name = fileName;
    char path[CFile::kMaxName + 1];
    std::snprintf(path, sizeof(path), "gfx\\palette\\%s", fileName);
    int result = 0;
    if (HasEnding(fileName, ".bmp")) {
        result = ReadFromBitmap(path);
    } else if (HasEnding(fileName, ".act")) {
        result = ReadAct(path);
    }
    // Runs whatever was read. While no pixel format is set the tables come out all 0;
    // RefreshPaletteTables fills them later for palettes in the database.
    BuildColourTables();
    // Starts after the transparent slot, which is pinned to entry 0 below because FindColor passes
    // over that entry. Matching uses the entries, not the pixels, so the named colours hold
    // through a change of pixel format.
    for (int slot = kBlack; slot < kNamedColours; ++slot) {
        const SNamedColour& colour = kNamedColourTable[slot];
        namedColours[slot] = FindColor(colour.red, colour.green, colour.blue);
    }
    namedColours[kTransparent] = 0;
    return result;
}

int CPalette::ReadAct(const char* path)
{
    CFile file(path);
    std::uint8_t table[kActBytes] = {};
    // A short file is reported by the file and leaves the colours it lacks black.
    file.Read(table, sizeof(table), 0);
    for (int i = 0; i < kColours; ++i) {
        entries[i].red = table[3 * i];
        entries[i].green = table[3 * i + 1];
        entries[i].blue = table[3 * i + 2];
    }
    return 1;
}

int CPalette::ReadFromBitmap(const char* path)
{
    CBitmap::ColourTable table;
    if (CBitmap::ReadPalette(path, table) == 0) {
        FatalError("Palette '%s' not found!", path);
    }
    for (int i = 0; i < kColours; ++i) {
        // A bitmap stores each colour as blue, green, red and a spare byte, so the first and third
        // change places.
        entries[i] = {table[4 * i + 2], table[4 * i + 1], table[4 * i], table[4 * i + 3]};
    }
    return 1;
}

void CPalette::BuildColourTables()
{
    for (int i = 0; i < kColours; ++i) {
        const SPaletteEntry& entry = entries[i];
        fullColours[i] = PixelPair(entry.red, entry.green, entry.blue);
        halfColours[i] = PixelPair(entry.red >> 1, entry.green >> 1, entry.blue >> 1);
        // The products may exceed 255 and rely on MakeColor to clamp them: 200 becomes 300 and
        // then 255, while 101 gives 151.5, cut to 151.
        brightColours[i] = PixelPair(static_cast<int>(entry.red * 1.5F), static_cast<int>(entry.green * 1.5F),
                                     static_cast<int>(entry.blue * 1.5F));
    }
}

std::uint8_t CPalette::FindColor(int red, int green, int blue) const
{
    // Above any squared distance between two byte colours, at most 3 * 255 * 255 = 195075, so for
    // such a colour the first entry tried already replaces it.
    double best = 10000000.0;
    int found = 0;
    for (int i = 1; i < kColours; ++i) {
        const double r = red - entries[i].red;
        const double g = green - entries[i].green;
        const double b = blue - entries[i].blue;
        const double distance = r * r + g * g + b * b;
        if (distance < best) {
            best = distance;
            found = i;
        }
    }
    return static_cast<std::uint8_t>(found);
}

std::uint8_t CPalette::GetNamedColour(const char* colourName) const
{
    for (int slot = 0; slot < kNamedColours; ++slot) {
        // Case must match here. "transparent" also answers 0, the same as an unknown name.
        if (std::strcmp(colourName, kNamedColourTable[slot].name) == 0) {
            return namedColours[slot];
        }
    }
    return 0;
}
