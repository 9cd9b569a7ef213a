/** @file TagColours.h The 23 colours a country or title shows on the map: their names and their RGB values. */
#pragma once

#include <array>
#include <cstdint>

/// Colour indexes run 0..22.
constexpr int kTagColourCount = 23;

/// A colour as red, green and blue bytes.
using TagRgb = std::array<std::uint8_t, 3>;

/// The index of the colour name without regard to case ("Black" 0 .. "DarkOrange" 22);
/// any other text, a null one included, gives 18 ("LightOrange").
int ColourNameToIndex(const char* name);

/// Writes the RGB of the colour index of the tag entry of the id. An index outside
/// 0..22 gives 255, 192, 96, and so does an id outside 0..1422: ids arrive in events
/// from other machines, and a bad one must not read outside the table.
void GetCountryColour(TagRgb& rgb, int id);
