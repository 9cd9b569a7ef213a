/** @file AnimationFileTest.cpp Tests of the unit animation files' names: which count, the key each carries, and the order they are read in. */
#include "graphics/AnimationFile.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(AnimationFileTest, OnlyNamesOfFiveOrMoreEndingInSprAndNoMarkThirdCount)
{
    const struct {
        const char* name;
        bool counts;
    } cases[] = {
        {"default.spr", true},
        {"T-ARMY A-WALK.SPR", true},
        {"a.spr", true},
        {".spr", false},
        {"ab@walk.spr", false},
        {"ab#walk.spr", false},
        {"@b-walk.spr", true}, // only the third character is a mark
        {"t-army.bmp", false},
        {"t-army.spr.txt", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsAnimationFileName(c.name), c.counts) << c.name;
    }
}

TEST(AnimationFileTest, TheNameCarriesTheFiveKeyParts)
{
    const struct {
        const char* name;
        SAnimationKey key; // kind, culture, action, direction, variant
    } cases[] = {
        {"default.spr", {5, 0, 3, 10, 1}},
        {"T-ARMY A-WALK.SPR", {0, 0, 1, 10, 1}},
        {"t-army a-walk d-ne v-2 c-swedish.spr", {0, 3, 1, 1, 2}},
        {"c-SWEDISH t-kogg d-nw.spr", {3, 3, 3, 7, 1}},
        {"t-horse.spr", {5, 0, 3, 10, 1}},
        {"t-army v-12x.spr", {0, 0, 3, 10, 12}},
        {"t-army v-+3.spr", {0, 0, 3, 10, 3}}, // a sign, as "%d" reads one
        {"t-army v--2.spr", {0, 0, 3, 10, -2}},
        {"t-army v-99999999999.spr", {0, 0, 3, 10, 1}}, // too large for a number: the default
        {"t-trireme a-fire d-r v-x.spr", {4, 0, 2, 9, 1}},
        {"t-arab a-rest d-north c-nobody.spr", {1, 0, 3, 10, 1}},
        {"t-ledung t-army.spr", {2, 0, 3, 10, 1}}, // the first occurrence counts
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseAnimationFileName(c.name), c.key) << c.name;
    }
}

TEST(AnimationFileTest, TheFilesOfTheFolderAreListedInByteOrderOfTheirNames)
{
    const TempDataFolder folder;
    for (const char* name : {"t-kogg.spr", "T-ARMY.SPR", "default.spr", "ab@x.spr", "notes.txt", "t-army.spr"}) {
        folder.Write(std::string("GFX/Map/Units/") + name, "");
    }
    std::filesystem::create_directories(folder.Root() / "GFX" / "Map" / "Units" / "old.spr");
    EXPECT_EQ(ListAnimationFiles(kAnimationFolder),
              (std::vector<std::string>{"T-ARMY.SPR", "default.spr", "t-army.spr", "t-kogg.spr"}));
    EXPECT_TRUE(ListAnimationFiles("GFX/Map/Nothing").empty());
}

} // namespace
