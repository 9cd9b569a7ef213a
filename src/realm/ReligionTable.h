/** @file ReligionTable.h The religions by their keywords: catholic, orthodox, muslim, jewish, pagan. */
#pragma once

#include <cstdint>

/// Religion indexes of characters and provinces; 5 stands for any other.
constexpr std::int32_t kReligionCatholic = 0;
constexpr std::int32_t kReligionOrthodox = 1;
constexpr std::int32_t kReligionMuslim = 2;
constexpr std::int32_t kReligionJewish = 3;
constexpr std::int32_t kReligionPagan = 4;
constexpr std::int32_t kReligionOther = 5;

/// The religion a keyword names; kReligionOther for any other token.
std::int32_t GetReligionFromToken(std::uint32_t token);
/// The keyword of religion 0..4; "none" for any other index.
std::uint32_t GetReligionKeyword(std::int32_t religion);
