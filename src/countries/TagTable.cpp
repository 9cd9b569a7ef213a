/** @file TagTable.cpp The tags of the countries and titles, looked up by id and by tag. */
// Stand-in until the built-in tag table exists: it knows only the tags the game
// computes (slot 0, the counties, "NONE", the spare "U" slots and the rebels). Duchies
// and kingdoms answer "NONE" and 0 until the full table replaces this file.
#include "countries/TagTable.h"

#include <array>
#include <cstdio>
#include <strings.h>

namespace {

constexpr int kFirstCounty = 1;
constexpr int kLastCounty = 999;
constexpr int kNoneSlot = 1401;
constexpr int kFirstSpareSlot = 1402;
constexpr int kLastSpareSlot = 1421;
constexpr int kRebelSlot = 1422;

/// A slot's tag, or empty for the slots this table does not know yet.
using TagText = std::array<char, 5>;

const std::array<TagText, kTagTableSize>& GetTags()
{
    static const std::array<TagText, kTagTableSize> tags = [] {
        std::array<TagText, kTagTableSize> table{};
        std::snprintf(table[0].data(), table[0].size(), "----");
        for (int id = kFirstCounty; id <= kLastCounty; ++id) {
            std::snprintf(table[id].data(), table[id].size(), "C%03d", id);
        }
        std::snprintf(table[kNoneSlot].data(), table[kNoneSlot].size(), "NONE");
        for (int id = kFirstSpareSlot; id <= kLastSpareSlot; ++id) {
            std::snprintf(table[id].data(), table[id].size(), "U%03d", id - kFirstSpareSlot);
        }
        std::snprintf(table[kRebelSlot].data(), table[kRebelSlot].size(), "REBE");
        return table;
    }();
    return tags;
}

} // namespace

const char* GetTagFromId(int id)
{
    if (id < 0 || id >= kTagTableSize || GetTags()[id][0] == '\0') {
        return "NONE";
    }
    return GetTags()[id].data();
}

int GetIdFromTag(const char* tag)
{
    if (tag == nullptr) {
        return 0;
    }
    const auto& tags = GetTags();
    for (int id = 0; id < kTagTableSize; ++id) {
        if (tags[id][0] != '\0' && strcasecmp(tags[id].data(), tag) == 0) {
            return id;
        }
    }
    return 0;
}
