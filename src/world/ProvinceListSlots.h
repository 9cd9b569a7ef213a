/** @file ProvinceListSlots.h The walk of db\province.csv slot by slot, and the terrains that the map-building steps read from it. */
#pragma once

#include "world/ProvinceTable.h"

#include <array>
#include <cstdint>
#include <functional>

class CProvinceListFile;

/// What the next record of the list holds for its slot.
enum class ProvinceListRecord { Ended, NoProvince, Province };

/// Takes the next record. One that stands for no province leaves the slot as it was; a
/// negative id passes the list's own "above 1003" test, so it is refused here too.
ProvinceListRecord TakeProvinceListRecord(CProvinceListFile& file);
/// The terrain the current record names.
std::int32_t ReadProvinceListTerrain(const CProvinceListFile& file);

/// Hands every slot 0..1003 its record of the list, from the first record after the
/// header; `read` answers 0 when the list has ended. Every slot the game walks must have
/// its record: a short list would leave provinces of an earlier game in this one, so it
/// is fatal.
void ReadEveryProvinceListSlot(CProvinceListFile& file, const std::function<int(std::int32_t, CProvinceListFile&)>& read);

/// The terrain of every map id as the province table would hold it after reading only
/// the terrains: the list's terrain for each slot it names, ocean for the rest.
using ProvinceTerrains = std::array<std::int32_t, kProvinceSlotCount>;
/// Reads them from the list; a short list is fatal.
ProvinceTerrains ReadProvinceListTerrains(CProvinceListFile& file);
