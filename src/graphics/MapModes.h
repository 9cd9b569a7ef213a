/** @file MapModes.h The map modes: every province's colour, shade and terrain palette for a mode, as one country sees the map. */
#pragma once

#include <cstdint>

/// Paints the provinces for the mode (MapModeRecord.h) as seen by the country slot:
/// every shade back to neutral and every palette to the terrain's, then each
/// province's colour column for the mode, water always in the water column. The
/// selected province is shaded; the record keeps the country and mode, and the whole
/// map is drawn again. A slot without a country is seen as the local player's, when
/// one plays. An unknown mode keeps every colour as it was.
///
/// With a local player the provinces he sees are worked out anew (his fog of war).
///
/// The law mode shows the law the local player has chosen in his realm window: land
/// whose owner has it in the own-land colour, the rest in the land colour. The advance
/// mode shows his chosen group of advances: each province by how many of the group's
/// advances it has, from light grey for none through the yellows to dark green for
/// all five. Nothing chosen (or no local player): all land in the land colour.
void SetMapMode(std::int32_t country, std::int32_t mode);
