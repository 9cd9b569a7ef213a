/** @file CTQStatusBarTest.cpp Tests of the map's status bars: the run painted for a percentage, the colour table and the hit box. */
#include "widgets/CTQStatusBar.h"

#include "drawing/CPaletteDB.h"
#include "graphics/CImageNode.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::uint8_t kBlack = 3; // the nearest to black: entry 0 is never chosen
constexpr std::uint8_t kGreen = 10;
constexpr std::uint8_t kRed = 20;

/// A status-bar palette of grey but for black, green and red.
class StatusBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        // The 768 bytes are 256 entries of red, green and blue, so entry 10 lies at bytes 30 to
        // 32. With grey everywhere else, each of the three colours under test has one best match.
        std::string act(768, '\x80');
        const auto set = [&act](std::uint8_t index, char r, char g, char b) {
            act[index * 3U] = r;
            act[index * 3U + 1] = g;
            act[index * 3U + 2] = b;
        };
        set(kBlack, 0, 0, 0);
        set(kGreen, 0, '\xFF', 0);
        set(kRed, '\xFF', 0, 0);
        folder_.Write("gfx/palette/statusbar.act", act);
        BuildStatusBarColours();
    }
    // The palette database outlives the fixture, so without this a later test could be given this
    // folder's colours.
    void TearDown() override { GetPaletteDatabase().DeleteAll(); }

    /// The bar's row of pixels.
    static std::string Row(CTQStatusBar& bar, std::int32_t y)
    {
        CImageNode* image = bar.GetImage();
        const std::uint8_t* pixels = image->Lock();
        // Rows lie a pitch apart, which may be more than the width, and the 44 bytes are copied
        // out before the image is unlocked.
        std::string row(reinterpret_cast<const char*>(pixels + y * image->GetPitch()), 44);
        image->Unlock();
        return row;
    }
    /// A row inside the border: two black, the filled columns, the empty rest, two black.
    static std::string Inside(std::int32_t filled, std::uint8_t colour)
    {
        return std::string(2, static_cast<char>(kBlack)) + std::string(filled, static_cast<char>(colour)) +
               std::string(40 - filled, static_cast<char>(CTQStatusBar::kEmpty)) + std::string(2, static_cast<char>(kBlack));
    }

    TempDataFolder folder_;
    StandInVideo video_{64, 48};
};

TEST_F(StatusBarTest, APercentageFillsTheInsideAtLeastTwoColumnsInsideTheBlackBorder)
{
    CTQStatusBar bar(44, 7, 2);
    EXPECT_EQ(Row(bar, 3), std::string(44, static_cast<char>(kBlack))) << "black as made";
    // The inside is 44 - 2 * 2 = 40 columns wide: 50 fills 20, and 99 gives 39.6, cut to 39. 4
    // would give 1, and 0 and -20 less still, so the least run of 2 shows; 150 stops at 40.
    const struct {
        std::int32_t percent;
        std::int32_t colour;
        std::int32_t filled;
        std::uint8_t index;
    } cases[] = {{50, 0, 20, kGreen}, {100, 0, 40, kGreen}, {0, 4, 2, kRed}, {4, 0, 2, kGreen},
                 {150, 4, 40, kRed}, {-20, 0, 2, kGreen}, {99, 0, 39, kGreen}};
    // One bar serves all the cases, so the step from 100 to 0 also shows that a short run clears
    // the longer one before it.
    for (const auto& c : cases) {
        bar.SetValueIndexedColour(c.percent, c.colour);
        for (const std::int32_t y : {2, 3, 4}) {
            EXPECT_EQ(Row(bar, y), Inside(c.filled, c.index)) << c.percent << " row " << y;
        }
        EXPECT_EQ(Row(bar, 1), std::string(44, static_cast<char>(kBlack))) << c.percent;
        EXPECT_EQ(Row(bar, 5), std::string(44, static_cast<char>(kBlack))) << c.percent;
    }
    EXPECT_EQ(GetStatusBarColour(-1), 0);
    EXPECT_EQ(GetStatusBarColour(5 + 1423), 0) << "past the last country slot";
}

TEST_F(StatusBarTest, EveryPointOfItsBoxFromItsMapPositionIsAHit)
{
    CTQStatusBar bar(44, 7, 2);
    bar.SetMapPosition(100, 200);
    // The box is 44 by 7 with its far edges left out: x 100 to 143 and y 200 to 206 are hits,
    // border included, while 144 and 207 lie just outside.
    const struct {
        std::int32_t x;
        std::int32_t y;
        bool hit;
    } cases[] = {{100, 200, true}, {143, 206, true}, {99, 200, false}, {144, 203, false}, {120, 207, false}, {120, 199, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(bar.HitTestMap(c.x, c.y), c.hit) << c.x << " " << c.y;
    }
}

} // namespace
