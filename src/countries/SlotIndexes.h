/** @file SlotIndexes.h The country slots by the region of their capital, and the slots of the countries a computer plays or none. */
#pragma once

#include "countries/CSlotSet.h"

#include <cstdint>

/// The slots whose country keeps its capital in the region; a region outside the map's
/// regions shares one set with every other such region. The sets are built again at
/// the first question after a country entered or left the table or a capital moved,
/// so that a decision that wants the countries of a region walks them alone.
const CSlotSet& GetCapitalRegionSlots(std::int32_t region);
/// The slots of the countries that no computer plays.
const CSlotSet& GetUnplayedSlots();
/// The slots of the countries a computer plays.
const CSlotSet& GetComputerPlayedSlots();
/// A capital moved or the country table changed: the next question builds the sets again.
void NoteSlotIndexesChanged();
