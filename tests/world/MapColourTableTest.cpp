/** @file MapColourTableTest.cpp Tests of the map colour scales read from map\colorscales.csv and the colour table built from them. */
#include "world/MapColourTable.h"

#include "data/DataPath.h"
#include "data/FatalError.h"
#include "support/PixelFormatFor.h"
#include "support/TempDataFolder.h"
#include "world/CGameMapCreate.h"
#include "world/MapDisplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using ::testing::HasSubstr;

/// An RGB555 pixel of whole components, written out as the display packs it.
std::uint16_t Rgb555(int red, int green, int blue)
{
    return static_cast<std::uint16_t>((red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3));
}

ColourStop Stop(double red, double green, double blue, std::int32_t level)
{
    return {red, green, blue, level};
}

/// Every scale the same.
ColourScaleTable AllScales(const ColourScale& scale)
{
    ColourScaleTable scales;
    scales.fill(scale);
    return scales;
}

int g_redraws = 0;

class MapColourTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_redraws = 0;
        SetMapDisplay({nullptr, [] { ++g_redraws; }});
    }
    void TearDown() override { SetMapDisplay({}); }

    PixelFormatFor format_{CVideo::kRGB555};
};

TEST_F(MapColourTableTest, TheReaderBrightensEachComponentAndKeepsTheLevel)
{
    struct Case {
        double read;
        double kept;
    };
    const Case cases[] = {{0.0, 0.0}, {128.0, 92.16}, {255.0, 251.91}, {400.0, 255.0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(AdjustScaleComponent(c.read), c.kept, 0.01) << c.read;
    }

    TempDataFolder folder;
    std::string file;
    for (int scale = 0; scale < kColourScaleCount; ++scale) {
        file += "#;Scale " + std::to_string(scale) + "\r\n#red;green;blue;level\r\n";
        file += "0;128;255;-5\r\n400;0;0;20\r\n0;0;0;40\r\n" + std::to_string(scale) + ";0;0;" +
                std::to_string(100 + scale) + "\r\n";
    }
    folder.Write("map/colorscales.csv", file);
    ColourScaleTable scales{};
    EXPECT_EQ(CGameMapCreate::LoadColourScales("palette.act", scales), 1);
    for (int scale = 0; scale < kColourScaleCount; ++scale) {
        const ColourScale& read = scales[static_cast<std::size_t>(scale)];
        EXPECT_EQ(read[0].red, 0.0);
        EXPECT_NEAR(read[0].green, 92.16, 0.01);
        EXPECT_NEAR(read[0].blue, 251.91, 0.01);
        EXPECT_EQ(read[0].level, -5);
        EXPECT_EQ(read[1].red, 255.0);
        EXPECT_EQ(read[1].level, 20);
        EXPECT_EQ(read[3].red, AdjustScaleComponent(scale)) << scale; // the blocks stay in file order
        EXPECT_EQ(read[3].level, 100 + scale);
    }
}

TEST_F(MapColourTableTest, AMissingOrShortScaleFileEndsTheStart)
{
    std::string blocks;
    for (int scale = 0; scale < kColourScaleCount; ++scale) {
        blocks += "#\r\n#\r\n1;2;3;0\r\n1;2;3;21\r\n1;2;3;42\r\n1;2;3;64\r\n";
    }
    struct Case {
        const char* what;
        bool written;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"missing", false, "", "Map file map\\colorscales.csv is missing"},
        {"empty", true, "", "Map file map\\colorscales.csv ends before"},
        {"without its last level", true, blocks.substr(0, blocks.size() - 4), "ends before"},
        {"a block short", true, blocks.substr(0, blocks.size() / 26 * 25), "ends before"},
    };
    for (const Case& c : cases) {
        TempDataFolder folder;
        if (c.written) {
            folder.Write("map/colorscales.csv", c.text);
        }
        ColourScaleTable scales{};
        EXPECT_THROW(CGameMapCreate::LoadColourScales("palette.act", scales), CFatalDataError) << c.what;
        EXPECT_THAT(GetFatalErrorText(), HasSubstr(c.message)) << c.what;
    }
}

TEST_F(MapColourTableTest, RowsComeFromTheFixedColoursThePaleLeadTheStopsAndTheDarkLead)
{
    // A first build whose last stretch reaches level 63 paints row 95; the stretches
    // of the second end one level short of it, so row 95 keeps the first build's colour.
    BuildMapColourTable(AllScales({Stop(0, 0, 0, 0), Stop(0, 0, 0, 21), Stop(0, 0, 0, 42), Stop(160, 80, 40, 64)}));
    ASSERT_EQ(GetMapColourPixel(95, 7), Rgb555(160, 80, 40));

    // Steps of whole or binary numbers: S0 to S1 (1, 2, -2), S1 to S2 (3, 2, -3), S2 to S3 (2, 3, -1).
    const ColourScale scale = {Stop(100, 40, 200, 0), Stop(120, 80, 160, 20), Stop(180, 120, 100, 40),
                               Stop(226, 189, 77, 63)};
    ColourScaleTable scales = AllScales({});
    scales[7] = scale;
    g_redraws = 0;
    BuildMapColourTable(scales);
    EXPECT_EQ(g_redraws, 1);

    struct Case {
        std::int32_t row;
        int red, green, blue;                   // column 7
        int hiddenRed, hiddenGreen, hiddenBlue; // column 39
    };
    const Case cases[] = {
        // rows 0..3: 226 + 7.25k, 220 + 6.25k, 180 + 10k, unhalved in the hidden column
        {0, 226, 220, 180, 226, 220, 180},
        {1, 233, 226, 190, 233, 226, 190},
        {2, 240, 232, 200, 240, 232, 200},
        {3, 247, 238, 210, 247, 238, 210},
        // the pale lead: from (255, 245, 220) toward S0, and toward S0 / 2 when hidden
        {4, 255, 245, 220, 255, 245, 220},
        {31, 105, 47, 200, 57, 28, 104},
        // the scale: each row one step past the one before, halved when hidden
        {32, 101, 42, 198, 50, 21, 99},
        {51, 120, 80, 160, 60, 40, 80},
        {52, 123, 82, 157, 61, 41, 78},
        {71, 180, 120, 100, 90, 60, 50},
        {94, 226, 189, 77, 113, 94, 38},
        // the dark lead: from S3 toward (50, 50, 50) in 32 steps
        {96, 226, 189, 77, 113, 94, 38},
        {127, 55, 54, 50, 27, 27, 25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetMapColourPixel(c.row, 7), Rgb555(c.red, c.green, c.blue)) << c.row;
        EXPECT_EQ(GetMapColourPixel(c.row, 7 + kHiddenColourOffset), Rgb555(c.hiddenRed, c.hiddenGreen, c.hiddenBlue))
            << c.row;
    }
    EXPECT_EQ(GetMapColourPixel(95, 7), Rgb555(160, 80, 40));
    // The other scales are black throughout, but for their fixed and pale rows.
    EXPECT_EQ(GetMapColourPixel(2, 25), Rgb555(240, 232, 200));
    EXPECT_EQ(GetMapColourPixel(60, 25), 0);
    // No scale has a column 26..31 or 58..63.
    for (const std::int32_t column : {26, 31, 58, 63}) {
        for (const std::int32_t row : {0, 4, 50, 127}) {
            EXPECT_EQ(GetMapColourPixel(row, column), 0) << column << ", " << row;
        }
    }
}

TEST_F(MapColourTableTest, LevelsFarOutsideTheScaleWriteOnlyItsRows)
{
    // From level -50 to 150 one step a level: level 0 (row 32) is 51 steps in.
    ColourScaleTable scales = AllScales({Stop(0, 0, 0, -100), Stop(0, 0, 0, -50), Stop(200, 200, 200, 150),
                                         Stop(9, 9, 9, 1000)});
    scales[3] = {Stop(0, 0, 0, INT_MIN), Stop(0, 0, 0, INT_MAX), Stop(0, 0, 0, INT_MIN), Stop(80, 80, 80, INT_MAX)};
    BuildMapColourTable(scales);
    EXPECT_EQ(GetMapColourPixel(32, 0), Rgb555(51, 51, 51));
    EXPECT_EQ(GetMapColourPixel(95, 0), Rgb555(114, 114, 114));
    EXPECT_EQ(GetMapColourPixel(96, 0), Rgb555(9, 9, 9));
    EXPECT_EQ(GetMapColourPixel(4, 0), Rgb555(255, 245, 220));
    EXPECT_EQ(GetMapColourPixel(96, 3), Rgb555(80, 80, 80));
}

TEST_F(MapColourTableTest, TheDemoScalesAreDistinctAndPaintEveryRowOfTheScale)
{
    ASSERT_TRUE(UseDataFolder(BRANNOCH_DEMO_DATA));
    ReloadMapColours();
    EXPECT_EQ(g_redraws, 1);
    const ColourScaleTable& scales = GetMapColourScales();
    for (std::int32_t c = 0; c < kColourScaleCount; ++c) {
        const ColourScale& scale = scales[static_cast<std::size_t>(c)];
        // Rising levels from 0 with the last at 64: rows 32..95 all come from the stops.
        EXPECT_EQ(scale[0].level, 0) << c;
        EXPECT_EQ(scale[kColourStopCount - 1].level, 64) << c;
        EXPECT_NE(GetMapColourPixel(95, c), 0) << c;
        for (std::int32_t other = 0; other < c; ++other) {
            const ColourStop& a = scale[2];
            const ColourStop& b = scales[static_cast<std::size_t>(other)][2];
            EXPECT_FALSE(a.red == b.red && a.green == b.green && a.blue == b.blue) << c << " and " << other;
        }
    }
}

TEST(MapColourRowTest, TheLightAndTheShadePickTheRowWithinFourTo127)
{
    struct Case {
        std::int32_t light, shade, row;
    };
    const Case cases[] = {{0, 15, 32}, {63, 15, 95}, {47, 0, 94}, {0, 31, 16}, {-60, 31, 4}, {63, 0, 110},
                          {90, 0, 127}};
    for (const Case& c : cases) {
        EXPECT_EQ(MapColourRow(c.light, c.shade), c.row) << c.light << ", " << c.shade;
    }
}

} // namespace
