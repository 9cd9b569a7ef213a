/** @file ReligionTable.cpp The religions by their keywords. */
#include "realm/ReligionTable.h"

#include "data/Keywords.h"

#include <array>
#include <cstddef>

namespace {

/// The keywords in religion order; saves write these.
constexpr std::array<std::uint32_t, kReligionOther> kReligionKeywords = {
    kw_catholic, kw_orthodox, kw_muslim, kw_jewish, kw_pagan,
};

} // namespace

std::int32_t GetReligionFromToken(std::uint32_t token)
{
    for (std::size_t religion = 0; religion < kReligionKeywords.size(); ++religion) {
        if (kReligionKeywords[religion] == token) {
            return static_cast<std::int32_t>(religion);
        }
    }
    return kReligionOther;
}

std::uint32_t GetReligionKeyword(std::int32_t religion)
{
    if (religion < 0 || religion >= kReligionOther) {
        return kw_none;
    }
    return kReligionKeywords[static_cast<std::size_t>(religion)];
}
