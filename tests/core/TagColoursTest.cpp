/** @file TagColoursTest.cpp Tests of the colour names and the colours of the tag entries. */
#include "core/TagColours.h"

#include "core/TagTable.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Checks the mapping from colour names to indexes, and from the colour index stored in a tag entry
// to an rgb. The second test writes to an entry of the global tag table and sets its colour to 0
// when done.
TEST(TagColoursTest, NamesGiveTheirIndexWithoutRegardToCaseAndOthersLightOrange)
{
    // Index 18 is both LightOrange and the answer for an unknown name. Spaces count: "Dark Orange"
    // gives 18, not the 22 of "darkorange".
    const struct {
        const char* name;
        int index;
    } cases[] = {
        {"Black", 0},      {"darkorange", 22}, {"DARKRED", 21}, {"Yellow", 7}, {"LightYellow", 9},
        {"LightOrange", 18}, {"Purple", 18},   {"", 18},        {"Dark Orange", 18},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColourNameToIndex(c.name), c.index) << c.name;
    }
    EXPECT_EQ(ColourNameToIndex(nullptr), 18);
}

TEST(TagColoursTest, AnEntrysColourIndexGivesItsRgbAndAnyOtherTheFallback)
{
    const struct {
        std::uint32_t index;
        TagRgb rgb;
    } cases[] = {
        {0, {0, 0, 0}},        {7, {255, 255, 0}},  {9, {255, 255, 0}}, {11, {0, 140, 0}},
        {18, {255, 192, 0}},   {22, {255, 160, 0}}, {23, {255, 192, 96}}, {0xFFFFFFFF, {255, 192, 96}},
    };
    CTagEntry& entry = *GetTagEntry(1300);
    for (const auto& c : cases) {
        entry.colour = c.index;
        // No case expects {1, 2, 3}, so a call that leaves rgb unwritten fails.
        TagRgb rgb = {1, 2, 3};
        GetCountryColour(rgb, 1300);
        EXPECT_EQ(rgb, c.rgb) << c.index;
    }
    entry.colour = 0;

    // Ids come in events: one outside the table reads no entry.
    for (const int id : {-1, 1423, 100000}) {
        TagRgb rgb = {1, 2, 3};
        GetCountryColour(rgb, id);
        EXPECT_EQ(rgb, (TagRgb{255, 192, 96})) << id;
    }
}

} // namespace
