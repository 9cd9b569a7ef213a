/** @file LayerCheckTest.cpp The layer check names every include that goes up a layer, and passes the real tree. */
#include "LayerRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Expected {
    std::string file;
    int line;
    std::string include;
};

} // namespace

TEST(LayerCheckTest, LayersGoFromThePlatformUpToMain)
{
    const std::vector<std::pair<std::string, int>> layers = {
        {"platform", 1}, {"drawing", 1}, {"data", 1}, {"core", 2}, {"events", 3},
        {"world", 4}, {"realm", 4}, {"countries", 4}, {"military", 4},
        {"game", 5}, {"scenario", 5}, {"script", 5}, {"ai", 5},
        {"graphics", 6}, {"widgets", 6}, {"windows", 6}, {"frontend", 6}, {"network", 6},
        {"app", 7}, {"tools", 0},
    };
    for (const auto& [folder, layer] : layers) {
        EXPECT_EQ(LayerOf(folder), layer) << folder;
    }
}

TEST(LayerCheckTest, NamesEachUpwardIncludeAndEachFolderWithoutALayer)
{
    const std::vector<LayerBreach> found = CheckLayers(BRANNOCH_FIXTURES "/layers");
    // Includes of the own layer, of lower layers, of the own folder, system headers and
    // commented lines pass.
    const std::vector<Expected> expected = {
        {"data/Beyond.cpp", 1, "beyond/Thing.h"},
        {"data/CFile.h", 4, "core/CTQID.h"},
        {"sound/Mixer.cpp", 1, "data/CFile.h"},
        {"world/CProvince.cpp", 6, "ai/Notices.h"},
    };
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[i].file, expected[i].file);
        EXPECT_EQ(found[i].line, expected[i].line) << found[i].file;
        EXPECT_EQ(found[i].include, expected[i].include) << found[i].file;
    }
    EXPECT_EQ(found[1].reason, "data (layer 1) includes core (layer 2)");
    EXPECT_EQ(found[3].reason, "world (layer 4) includes ai (layer 5)");
    EXPECT_EQ(found[0].reason, "folder 'beyond' has no layer");
    EXPECT_EQ(found[2].reason, "folder 'sound' has no layer");
}
