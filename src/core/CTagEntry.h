/** @file CTagEntry.h One slot of the tag table: a title's or country's tag, name, colour, culture and flag palette. */
#pragma once

#include "drawing/CPalette.h"

#include <cstddef>
#include <cstdint>

/// The slot of one county, duchy, kingdom or other realm; its index in the tag table is
/// its id. The flag palette colours the country's flag and coat of arms.
struct CTagEntry {
    static constexpr std::size_t kTextSize = 256; ///< room for 255 characters and the NUL

    char tag[kTextSize] = {};
    char name[kTextSize] = {};    ///< display name; counties show their province's name instead
    std::uint32_t id = 0;         ///< always the slot's index
    std::uint32_t colour = 0;     ///< colour index 0..22
    std::uint32_t culture = 0;    ///< culture index 0..49
    CPalette palette;
};

/// Sets the entry's tag and id, colour 0 and an empty palette; name and culture stay.
/// Returns the entry's tag.
char* InitTagEntry(CTagEntry& entry, const char* tag, std::uint32_t id);

/// Copies the tag and the id only. Returns the destination.
CTagEntry& CopyTagEntry(CTagEntry& destination, const CTagEntry& source);

/// Fills the entry's palette from the flag bitmaps of the palette database: all colours
/// from the green base flag "flag_top_green_regular.bmp", then colours 2..141 from
/// "flag_bottom_<bottom>.bmp" and 142..255 from "flag_top_<top>.bmp", each with its
/// pixels.
void BuildFlagPalette(CTagEntry& entry, const char* top, const char* bottom);
