/** @file ReligionTable.h The religions by their keywords, names and texts: catholic, orthodox, muslim, jewish, pagan. */
#pragma once

#include <cstdint>

/// Religion indexes of characters and provinces; 5 stands for any other.
constexpr std::int32_t kReligionCatholic = 0;
constexpr std::int32_t kReligionOrthodox = 1;
constexpr std::int32_t kReligionMuslim = 2;
constexpr std::int32_t kReligionJewish = 3;
constexpr std::int32_t kReligionPagan = 4;
constexpr std::int32_t kReligionOther = 5;

/// Catholic or orthodox: the faiths the church and the crusades speak for.
constexpr bool IsChristian(std::int32_t religion)
{
    return religion == kReligionCatholic || religion == kReligionOrthodox;
}

/// The religion a keyword names, as the character and province readers take it: both
/// "muslim" and "moslem" are religion 2; any other token, "sunni" and "shiite"
/// included, is kReligionOther.
std::int32_t GetReligionFromToken(std::uint32_t token);
/// The keyword the writers give religion 0..4; "none" for any other index.
std::uint32_t GetReligionKeyword(std::int32_t religion);
/// The religion a word names without regard to case, as an exported game gives it;
/// kReligionOther for any other word, a null text included.
std::int32_t GetReligionFromName(const char* name);
/// The religion's name as the player reads it; every religion but 0..3 reads as pagan.
const char* GetReligionName(std::int32_t religion);
