/** @file TagColours.h The 23 colours a country or title shows on the map, by name. */
#pragma once

/// Colour indexes run 0..22.
constexpr int kTagColourCount = 23;

/// The index of the colour name without regard to case ("Black" 0 .. "DarkOrange" 22);
/// any other text, a null one included, gives 18 ("LightOrange").
int GetColourIndex(const char* name);
