/** @file TQ2CountryTagTable.h The second scenario format's 296 country tags and numbers, and their two lookups. */
#pragma once

#include <array>
#include <cstdint>

/// Country numbers of the second format run 0..295; 0 belongs to no tag and is
/// written as "MIN".
constexpr int kTQ2CountryCount = 296;
/// Province numbers of the second format run 0..1614.
constexpr int kTQ2ProvinceCount = 1615;

/// One row of the tag table: the second format's tag and its country number.
struct TQ2CountryTag {
    const char* tag;
    std::uint32_t number;
};

/// The 296 rows in their fixed order; lookups take the first match, so the second
/// spellings GBR and FR2 are accepted on input but ENG and FRA are written.
const std::array<TQ2CountryTag, kTQ2CountryCount>& GetTQ2CountryTagTable();

/// The number of the first row whose tag equals the text without regard to case; 0
/// when none does, a null text included.
std::uint32_t FindTQ2CountryId(const char* tag);
/// The tag of the first row with the number; "MIN" when no row has it (0 and 200).
const char* GetTQ2CountryTag(std::uint32_t number);
