/** @file CountrySlots.h The slots of the title and country table: how many, and which range or slot is what. */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// Titles, countries and tag entries share one index, the slot: 0 a placeholder, 1..999
/// the counties, 1000..1262 the duchies, 1263..1400 the kingdoms and other realms, 1401
/// "NONE", 1402..1421 spare slots and 1422 the rebels.
constexpr std::int32_t kCountrySlotCount = 1423;
constexpr std::int32_t kLastCounty = 999;
constexpr std::int32_t kFirstDuchy = 1000;
constexpr std::int32_t kFirstRealm = 1263;
constexpr std::int32_t kNoneSlot = 1401;
/// The rebels' slot, the last of the table.
constexpr std::int32_t kRebelSlot = 1422;
/// The emperor's realm.
constexpr std::int32_t kEmpireSlot = 1271;
/// The papal realm: its ruler is the pope.
constexpr std::int32_t kPapalSlot = 1323;
/// The realms of the three knightly orders ("HOSP", "TEUT", "TEMP").
constexpr std::int32_t kHospitallerSlot = 1349;
constexpr std::int32_t kTeutonicSlot = 1365;
constexpr std::int32_t kTemplarSlot = 1400;
/// The two realms of the steppe that count as Mongol whoever rules them.
constexpr std::int32_t kGoldenHordeSlot = 1347;
constexpr std::int32_t kIlkhanateSlot = 1351;

/// The entry of a slot table for a slot 0..1422; null outside the table, so that a slot
/// from an event or a file is checked by testing the result.
template <typename T>
inline T* SlotEntry(const std::array<T*, kCountrySlotCount>& table, std::int32_t slot)
{
    return slot >= 0 && slot < kCountrySlotCount ? table[static_cast<std::size_t>(slot)] : nullptr;
}
