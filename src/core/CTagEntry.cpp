/** @file CTagEntry.cpp One slot of the tag table: a title's or country's tag, name, colour, culture and flag palette. */
#include "core/CTagEntry.h"

#include "data/CopyText.h"
#include "drawing/CPaletteDB.h"

#include <algorithm>
#include <cstdio>

namespace {

/// The colours a flag's bottom and top bitmaps give; the first two stay the base's.
constexpr int kFirstBottomColour = 2;
constexpr int kFirstTopColour = 142;

/// Copies the colours first..last - 1 of the source, with their pixels.
void CopyColours(CPalette& destination, const CPalette& source, int first, int last)
{
    std::copy(source.entries.begin() + first, source.entries.begin() + last, destination.entries.begin() + first);
    std::copy(source.fullColours.begin() + first, source.fullColours.begin() + last,
              destination.fullColours.begin() + first);
    std::copy(source.halfColours.begin() + first, source.halfColours.begin() + last,
              destination.halfColours.begin() + first);
    std::copy(source.brightColours.begin() + first, source.brightColours.begin() + last,
              destination.brightColours.begin() + first);
}

/// The palette of "flag_<part>_<name>.bmp".
const CPalette& FlagPalette(const char* part, const char* name)
{
    char file[CTagEntry::kTextSize + 32];
    std::snprintf(file, sizeof(file), "flag_%s_%s.bmp", part, name != nullptr ? name : "");
    return *GetPalette(file);
}

} // namespace

char* InitTagEntry(CTagEntry& entry, const char* tag, std::uint32_t id)
{
    CopyText(entry.tag, tag);
    entry.id = id;
    entry.colour = 0;
    entry.palette = CPalette();
    return entry.tag;
}

CTagEntry& CopyTagEntry(CTagEntry& destination, const CTagEntry& source)
{
    CopyText(destination.tag, source.tag);
    destination.id = source.id;
    return destination;
}

void BuildFlagPalette(CTagEntry& entry, const char* top, const char* bottom)
{
    CPalette& base = *GetPalette("flag_top_green_regular.bmp");
    base.BuildColourTables();
    const CPalette& topPalette = FlagPalette("top", top);
    const CPalette& bottomPalette = FlagPalette("bottom", bottom);
    entry.palette = base;
    CopyColours(entry.palette, bottomPalette, kFirstBottomColour, kFirstTopColour);
    CopyColours(entry.palette, topPalette, kFirstTopColour, CPalette::kColours);
}
