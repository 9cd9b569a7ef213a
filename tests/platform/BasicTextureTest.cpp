/** @file BasicTextureTest.cpp The texture base without a context: sizes, storage kinds, names and the base's upload. */
#include "platform/ddraw/BasicTexture.h"

#include "support/TempPreferences.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Tarsk::BasicTexture;

// Zero and negative sizes answer 0, a power answers itself, and the rest go up: 768 gives 1024. 1
// << 30 is the largest power a signed 32-bit integer holds, so one more than it has no answer and
// gives 0.
TEST(BasicTextureTest, NextPowerOfTwoIsTheSmallestPowerNotBelow)
{
    struct Case {
        std::int32_t n;
        std::int32_t power;
    };
    const Case cases[] = {{0, 0}, {-5, 0}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {768, 1024}, {1000, 1024},
                          {1024, 1024}, {1025, 2048}, {1 << 30, 1 << 30}, {(1 << 30) + 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Tarsk::NextPowerOfTwo(c.n), c.power) << c.n;
    }
}

TEST(BasicTextureTest, WithoutADevicePowersOfTwoAreOrdinaryAndOtherSizesRectangles)
{
    struct Case {
        std::int32_t width;
        std::int32_t height;
        std::uint32_t target;
        float s;
        float t;
    };
    // The target goes with the scale: an ordinary texture is addressed from 0 to 1, a rectangle in
    // texels, so 1024 x 768 scales by 1024 and 768. The sides need not be equal, as 64 x 8 shows,
    // but both must be powers.
    const Case cases[] = {
        {256, 256, 0x0DE1, 1.0f, 1.0f},
        {64, 8, 0x0DE1, 1.0f, 1.0f},
        {1024, 768, 0x84F5, 1024.0f, 768.0f},
        {5, 3, 0x84F5, 5.0f, 3.0f},
    };
    for (const Case& c : cases) {
        BasicTexture texture;
        std::int32_t width = 0;
        std::int32_t height = 0;
        texture.ChooseStorage(c.width, c.height, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(texture.GetTarget(), c.target) << c.width << " x " << c.height;
        EXPECT_EQ(texture.GetScaleS(), c.s);
        EXPECT_EQ(texture.GetScaleT(), c.t);
    }
}

TEST(BasicTextureTest, PowerOfTwoStorageScalesToTheImagesPart)
{
    BasicTexture texture;
    // The image fills 1024 of 1024 columns and 768 of 1024 rows, hence the scales 1.0 and 768 /
    // 1024 = 0.75.
    texture.SetPowerOfTwoStorage(1024, 768, 1024, 1024);
    EXPECT_EQ(texture.GetTarget(), 0x0DE1U);
    EXPECT_EQ(texture.GetScaleS(), 1.0f);
    EXPECT_EQ(texture.GetScaleT(), 0.75f);
}

TEST(BasicTextureTest, RectangleStorageAfterNamingIsReportedAndStillTaken)
{
    TempPreferences prefs;
    BasicTexture texture;
    texture.SetRectangleStorage(8, 8);
    EXPECT_TRUE(prefs.LinesOf("assert").empty());
    texture.AssignName();
    texture.SetRectangleStorage(6, 2);
    const std::vector<std::string> lines = prefs.LinesOf("assert");
    ASSERT_EQ(lines.size(), 1U);
    // rfind with position 0 matches at the start only, so this is a prefix test that leaves the
    // source line after the colon open.
    EXPECT_EQ(lines[0].rfind("ERROR [assert] mName == 0 (BasicTexture.cpp:", 0), 0U) << lines[0];
    EXPECT_EQ(texture.GetTarget(), 0x84F5U);
    EXPECT_EQ(texture.GetScaleS(), 6.0f);
}

TEST(BasicTextureTest, TheBaseHasNoPixelsToUpload)
{
    BasicTexture texture;
    try {
        texture.EnsureUploaded(GLContextRef{});
        FAIL() << "uploaded";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "upload() Not supported");
    }
    // The failed upload must not leave a name behind.
    EXPECT_EQ(texture.GetName(), 0U);
}

/// The names of the run start at 1: the check runs in a process of its own.
TEST(BasicTextureDeathTest, NamesCountFromOneAndAreNeverGivenOutAgain)
{
    // The threadsafe style starts the test binary anew for the child, so names given out by
    // earlier tests do not shift the count.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first two textures are destroyed before the third is named; it still gets 3, not a freed
    // 1. The exit code carries the verdict out of the child.
    EXPECT_EXIT(
        {
            std::uint32_t names[4] = {};
            {
                BasicTexture first;
                first.AssignName();
                first.AssignName(); // a named texture keeps its name
                names[0] = first.GetName();
                BasicTexture second;
                second.AssignName();
                names[1] = second.GetName();
            }
            BasicTexture third;
            third.AssignName();
            names[2] = third.GetName();
            BasicTexture unnamed;
            names[3] = unnamed.GetName();
            std::exit(names[0] == 1 && names[1] == 2 && names[2] == 3 && names[3] == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
