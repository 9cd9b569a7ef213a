/** @file UnitArtTest.cpp Tests of the demo art of the unit figures: every look the armies, fleets, ports and constructions ask for is read from it. */
#include "bitmapgen/DemoBitmaps.h"

#include "data/KeywordTable.h"
#include "graphics/CUnitSprite.h"
#include "realm/CultureTable.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(UnitArtTest, EveryLookTheFiguresAskForIsReadFromTheDemoArt)
{
    const TempDataFolder folder;
    ASSERT_TRUE(WriteDemoBitmaps(folder.Root().string()));
    const StandInVideo video(64, 48);
    ASSERT_TRUE(video.Ok());
    BuildKeywordTree();
    {
        CUnitSprite figure;
        EXPECT_EQ(figure.GetSprite().GetImageName(), std::string("gfx\\map\\units\\bmp\\default.bmp"))
            << "a new figure's look";
        const auto has = [&figure](std::int32_t culture, std::int32_t kind, std::int32_t action, std::int32_t direction,
                                   std::int32_t variant) {
            figure.SetKey(culture, kind, action, direction, variant);
            return figure.FindTemplate();
        };
        // Each culture group's soldier, and group 21's for a group without its own:
        // idle in five variants, striding eight ways, thrusting as attacker (south) and defender (north).
        std::set<int> groups{21};
        for (int culture = 0; culture < kCultureCount; ++culture) {
            groups.insert(GetCultureGroup(culture));
        }
        for (const int group : groups) {
            for (int variant = 1; variant <= 5; ++variant) {
                EXPECT_TRUE(has(group, 0, 0, 10, variant)) << group << " idle " << variant;
            }
            for (int direction = 0; direction < 8; ++direction) {
                EXPECT_TRUE(has(group, 0, 1, direction, 1)) << group << " walk " << direction;
            }
            EXPECT_TRUE(has(group, 0, 2, 0, 1)) << group;
            EXPECT_TRUE(has(group, 0, 2, 4, 1)) << group;
        }
        // The four ships, culture 0.
        for (int kind = 1; kind <= 4; ++kind) {
            EXPECT_TRUE(has(0, kind, 0, 10, 1)) << kind;
            for (int direction = 0; direction < 8; ++direction) {
                EXPECT_TRUE(has(0, kind, 1, direction, 1)) << kind << " " << direction;
            }
            EXPECT_TRUE(has(0, kind, 2, 4, 1)) << kind;
        }
        EXPECT_TRUE(has(0, 5, 3, 10, 2)) << "the port's quay";
        for (int improvement = 0; improvement < 3; ++improvement) {
            EXPECT_TRUE(has(0, 5, improvement, 10, 1)) << "scaffold " << improvement;
        }
    }
    CUnitSprite::FreeSpriteSet();
    CSprite::ClearImageCache();
    FreeKeywordTree();
}

} // namespace
