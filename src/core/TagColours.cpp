/** @file TagColours.cpp The 23 colours a country or title shows on the map, by name. */
#include "core/TagColours.h"

#include <array>
#include <strings.h>

namespace {

/// The names in index order.
constexpr std::array<const char*, kTagColourCount> kColourNames = {
    "Black",       "Green",       "Orange",      "LightBlue",   "LightGray",   "LightBrown",
    "DarkYellow",  "Yellow",      "DarkGray",    "LightYellow", "Gray",        "DarkGreen",
    "Blue",        "LightRed",    "White",       "DarkBrown",   "Red",         "LightGreen",
    "LightOrange", "Brown",       "DarkBlue",    "DarkRed",     "DarkOrange",
};

/// What a name outside the table gets: "LightOrange".
constexpr int kUnknownColour = 18;

} // namespace

int GetColourIndex(const char* name)
{
    if (name == nullptr) {
        return kUnknownColour;
    }
    for (int index = 0; index < kTagColourCount; ++index) {
        if (strcasecmp(kColourNames[index], name) == 0) {
            return index;
        }
    }
    return kUnknownColour;
}
