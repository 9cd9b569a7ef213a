/** @file TagColours.cpp The 23 colours a country or title shows on the map: their names and their RGB values. */
#include "core/TagColours.h"

#include "core/TagTable.h"
#include "platform/win32/WinStrings.h"

namespace {

struct TagColour {
    const char* name;
    TagRgb rgb;
};

/// The colours in index order. "Yellow" and "LightYellow" are the same colour.
constexpr std::array<TagColour, kTagColourCount> kColours = {{
    {"Black", {0, 0, 0}},           {"Green", {64, 255, 64}},        {"Orange", {192, 160, 0}},
    {"LightBlue", {96, 192, 255}},  {"LightGray", {212, 212, 212}},  {"LightBrown", {255, 192, 128}},
    {"DarkYellow", {96, 96, 0}},    {"Yellow", {255, 255, 0}},       {"DarkGray", {160, 160, 160}},
    {"LightYellow", {255, 255, 0}}, {"Gray", {192, 192, 192}},       {"DarkGreen", {0, 140, 0}},
    {"Blue", {0, 0, 255}},          {"LightRed", {255, 128, 128}},   {"White", {255, 255, 255}},
    {"DarkBrown", {128, 64, 32}},   {"Red", {255, 0, 0}},            {"LightGreen", {128, 255, 96}},
    {"LightOrange", {255, 192, 0}}, {"Brown", {160, 128, 64}},       {"DarkBlue", {0, 0, 128}},
    {"DarkRed", {128, 0, 0}},       {"DarkOrange", {255, 160, 0}},
}};

/// What a name outside the table gets: "LightOrange".
constexpr int kUnknownColour = 18;
/// The colour of any index outside the table.
constexpr TagRgb kOtherColour = {255, 192, 96};

} // namespace

int ColourNameToIndex(const char* name)
{
    if (name == nullptr) {
        return kUnknownColour;
    }
    for (int index = 0; index < kTagColourCount; ++index) {
        if (Windows::stricmp(kColours[static_cast<std::size_t>(index)].name, name) == 0) {
            return index;
        }
    }
    return kUnknownColour;
}

void GetCountryColour(TagRgb& rgb, int id)
{
    const CTagEntry* entry = GetTagEntry(id);
    if (entry == nullptr || entry->colour >= static_cast<std::uint32_t>(kTagColourCount)) {
        rgb = kOtherColour;
        return;
    }
    rgb = kColours[entry->colour].rgb;
}
