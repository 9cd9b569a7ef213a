/** @file CCurrentGamesListEntryTest.cpp Tests of a game of the lobby's games list: its name cut past 149 pixels, its hit box and the click that chooses it. */
#include "frontend/CCurrentGamesListEntry.h"

#include "support/FrontEndPageFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The fixture's list font: 6 pixels a character.
class CurrentGamesListEntryTest : public FrontEndPageFixture {};

TEST_F(CurrentGamesListEntryTest, ANameIsShownWholeUpTo149PixelsElseCutBeforeTheCharacterThatGoesPast)
{
    struct Case {
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {"", ""},
        {std::string(24, 'a'), std::string(24, 'a')},         // 144 pixels
        {std::string(25, 'a'), std::string(24, 'a') + "..."}, // the 25th makes 150
        {std::string(40, 'b'), std::string(24, 'b') + "..."},
    };
    for (const Case& c : cases) {
        const CCurrentGamesListEntry entry(c.name.c_str(), 1000);
        EXPECT_EQ(entry.GetShownName(), c.shown) << c.name;
        EXPECT_EQ(entry.GetFullName(), c.name);
        EXPECT_EQ(entry.GetWidth(), kGlyph * static_cast<std::int32_t>(c.shown.size())) << c.name;
        EXPECT_EQ(entry.GetHeight(), kLine);
        EXPECT_EQ(entry.GetData(), 1000u);
    }
}

TEST_F(CurrentGamesListEntryTest, TheHitBoxRunsFromTheEdgesTo20PastTheTextAndOnlyAClickInsideChoosesIt)
{
    CCurrentGamesListEntry entry("abcde", 7); // 30 pixels wide
    entry.SetPosition(100, 50);
    struct Case {
        std::int32_t x;
        std::int32_t y;
        bool hit;
    };
    const Case cases[] = {
        {100, 50, true}, {150, 64, true}, {99, 55, false}, {151, 55, false}, {120, 49, false}, {120, 65, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(entry.HitTest(c.x, c.y), c.hit) << c.x << ", " << c.y;
    }
    // The pointer passing over marks nothing; a release outside neither, one inside does.
    entry.Select(40);
    EXPECT_FALSE(entry.IsSelected());
    EXPECT_EQ(entry.HandleEvent(Input(CTQEVT_MOUSELBUP, 151, 55).get()), 0);
    EXPECT_FALSE(entry.IsSelected());
    EXPECT_EQ(entry.HandleEvent(Input(CTQEVT_MOUSELBDOWN, 120, 55).get()), 0);
    EXPECT_FALSE(entry.IsSelected());
    EXPECT_EQ(entry.HandleEvent(Input(CTQEVT_MOUSELBUP, 150, 64).get()), 0);
    EXPECT_TRUE(entry.IsSelected());
    entry.Deselect();
    EXPECT_TRUE(entry.IsSelected()) << "only the page clears the choice";
}

} // namespace
