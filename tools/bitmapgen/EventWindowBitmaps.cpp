/** @file EventWindowBitmaps.cpp The placeholder pictures of the scripted events' windows. */
#include "bitmapgen/EventWindowBitmaps.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Draws one flat-coloured, rimmed picture for each row of a table and appends it to the caller's
// list. A new row is enough to get another file, since the path is built from the row's name. The
// pictures share their size and rim and differ in the fill, which sits in each one's own colour
// table.
constexpr std::size_t kWidth = 160;
constexpr std::size_t kHeight = 96;
constexpr Rgb kRim{48, 32, 16};

struct EventPicture {
    const char* name;
    Rgb colour;
};

constexpr EventPicture kPictures[] = {
    {"event_default", {120, 96, 64}},
    {"event_council", {128, 40, 40}},
    {"event_border", {64, 88, 48}},
    {"event_harvest", {176, 152, 64}},
    {"event_meeting", {56, 72, 128}},
};

// The table's entries.
constexpr std::uint8_t kRimEntry = 1;
constexpr std::uint8_t kFaceEntry = 2;

std::vector<std::uint8_t> FramedPicture(Rgb colour)
{
    ColourTable table{};
    table[kRimEntry] = kRim;
    table[kFaceEntry] = colour;
    std::vector<std::uint8_t> pixels(kWidth * kHeight, kFaceEntry);
    for (std::size_t y = 0; y < kHeight; ++y) {
        for (std::size_t x = 0; x < kWidth; ++x) {
            // The rim is two pixels wide: columns 0, 1, 158 and 159 and rows 0, 1, 94 and 95.
            if (x < 2 || y < 2 || x + 2 >= kWidth || y + 2 >= kHeight) {
                pixels[y * kWidth + x] = kRimEntry;
            }
        }
    }
    return EncodeBitmap(table, pixels, kWidth, false);
}

} // namespace

void AddEventWindowBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    for (const EventPicture& picture : kPictures) {
        bitmaps.push_back({std::string("gfx/interface/events/") + picture.name + ".bmp", FramedPicture(picture.colour)});
    }
}
