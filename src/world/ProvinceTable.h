/** @file ProvinceTable.h The table of every province, indexed by province id. */
#pragma once

#include "core/ProvinceIds.h"

#include <array>
#include <cstdint>

class CIdentity;
class CProvince;

/// Slots 0..1007: 0 is the null province, 1..1003 the provinces of the province list,
/// 1004..1007 the border pseudo-provinces whose colours paint the borders between
/// owners.
constexpr std::int32_t kProvinceSlotCount = 1008;

/// A province id as a record from another machine gives it: an id 0..1003 as it stands,
/// any other as none (0).
constexpr std::int32_t ProvinceIdOrNone(std::uint32_t id)
{
    return id < static_cast<std::uint32_t>(kProvinceCount) ? static_cast<std::int32_t>(id) : 0;
}

/// Builds the 1008 provinces once, when the map loads its files; a table that exists
/// already stays as it is. The game keeps it until it ends.
void CreateProvinceTable();
/// Frees the table and every province in it (tests build and free it again).
void DeleteProvinceTable();

namespace province_table {
/// Each slot's province, null while the table does not exist; in the open so that the
/// lookups inline: the map, the budgets, the paths and every title's share ask them by
/// the million a season. Written by CreateProvinceTable and DeleteProvinceTable alone.
extern std::array<CProvince*, kProvinceSlotCount> g_slots;
/// The fatal error of an id outside the table.
[[noreturn]] void IllegalProvinceId(std::int32_t id);
} // namespace province_table

/// The province of an id 0..1007; null while the table does not exist. Any other id is
/// a fatal error: ids read from files or sent by peers are checked before they get here.
inline CProvince* GetProvince(std::int32_t id)
{
    if (id < 0 || id >= kProvinceSlotCount) {
        province_table::IllegalProvinceId(id);
    }
    return province_table::g_slots[static_cast<std::size_t>(id)];
}
/// The province of an id that a save may have written (a demesne, a capital); null
/// outside the table and while it does not exist.
inline CProvince* FindProvince(std::int32_t id)
{
    return id >= 0 && id < kProvinceSlotCount ? province_table::g_slots[static_cast<std::size_t>(id)] : nullptr;
}
/// The province of an id an event names: 1..1003; null for any other.
CProvince* EventProvince(std::int32_t id);

/// Lets every province 0..1003 draw its sprites: a game has been built for a player at
/// this machine.
void EnableProvinceSprites();

/// The identity of the province with the id 0..1003 as the lookup by id resolves it;
/// null while the table does not exist and for other ids.
CIdentity* GetProvinceIdentity(std::int32_t id);
