/** @file CScoreBarTest.cpp Tests of the gauge: the columns a value fills, the number that gates them, the bevelled frame and the centred number. */
#include "widgets/CScoreBar.h"

#include "support/ButtonFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// RGB555 pixels of the colours the bar draws in.
constexpr std::uint16_t kPaper = 0x7FFF;
// The paper with each five-bit channel halved: 31 becomes 15, and 15, 15, 15 packs to 0x3DEF.
constexpr std::uint16_t kHalfPaper = 0x3DEF;
// Each channel loses its low three bits: 26, 101, 0 become 3, 12, 0, which pack to 0x0C00 +
// 0x0180.
constexpr std::uint16_t kFill = 0x0D80;  // (26, 101, 0)
constexpr std::uint16_t kLight = 0x56B5; // (172, 172, 172)
constexpr std::uint16_t kDark = 0x2108;  // (65, 65, 65)
// Has the top bit set, which the paper has not, so written text can be told from bare paper.
constexpr std::uint16_t kWhite = 0xFFFF;

/// A 200 x 60 screen of white paper and no font yet.
class ScoreBarTest : public ButtonFixture {
protected:
    ScoreBarTest() : ButtonFixture(200, 60) {}

    void SetUp() override
    {
        ButtonFixture::SetUp();
        Paper();
    }
    static void Paper()
    {
        CImage& screen = *CVideo::GetDrawingImage();
        for (std::int32_t y = 0; y < screen.GetHeight(); ++y) {
            for (std::int32_t x = 0; x < screen.GetWidth(); ++x) {
                SetPixelAt(screen, x, y, kPaper);
            }
        }
    }
    static std::uint16_t At(std::int32_t x, std::int32_t y) { return PixelAt(*CVideo::GetDrawingImage(), x, y); }
    /// How many pixels of the row, from x on, are the colour without a break.
    static std::int32_t RunFrom(std::int32_t x, std::int32_t y, std::uint16_t colour)
    {
        std::int32_t run = 0;
        // The width is tested first, so the run ends at the screen's edge and no pixel beyond it
        // is read.
        while (x + run < CVideo::GetDrawingImage()->GetWidth() && At(x + run, y) == colour) {
            ++run;
        }
        return run;
    }
};

TEST_F(ScoreBarTest, TheFillTakesAColumnForEveryStartedPixelOfValueOverMaximumOnlyWhileTheNumberIsAboveZero)
{
    const struct {
        std::uint32_t maximum;
        std::uint32_t width;
        std::int32_t value;
        std::int32_t number;
        // Value x width / maximum, rounded up: 1 x 150 / 1000 = 0.15 gives 1, 2 x 5 / 4 = 2.5
        // gives 3, and 3 x 5 / 5 stays 3. A maximum of 0, or a value or number of 0 or less, gives
        // none.
        std::int32_t columns;
    } cases[] = {
        {1000, 150, 1000, 1, 150}, {1000, 150, 1, 1, 1},   {1000, 150, 0, 1, 0}, {1000, 150, 500, 0, 0},
        {1000, 150, 500, -3, 0},   {1000, 150, -10, 1, 0}, {0, 150, 500, 1, 0},  {4, 5, 2, 1, 3}, // 2.5 columns
        {5, 5, 3, 1, 3},           {1000, 150, 500, 7, 75},
    };
    for (const auto& c : cases) {
        Paper();
        CScoreBar bar(c.maximum, c.width, 26, 101, 0);
        bar.SetPosition(20, 10);
        bar.SetHeight(12);
        bar.SetFrame(false);
        bar.SetShowNumber(false);
        bar.SetValue(c.value);
        bar.SetNumber(c.number);
        EXPECT_EQ(bar.Draw(0), 0);
        for (const std::int32_t y : {10, 16, 22}) {
            EXPECT_EQ(RunFrom(20, y, kFill), c.columns) << c.value << " of " << c.maximum << ", row " << y;
            // The first column after the fill must still be paper, so one column too many fails as
            // well.
            EXPECT_EQ(At(20 + c.columns, y), kPaper) << c.value << " of " << c.maximum << ", row " << y;
        }
        EXPECT_EQ(At(20, 9), kPaper) << "height + 1 rows from y";
        EXPECT_EQ(At(20, 23), kPaper) << "height + 1 rows from y";
    }
}

TEST(ScoreBarWithoutScreenTest, ABarMadeBeforeAnyScreenExistsDrawsNothing)
{
    // It keeps the screen of its making: none, so nothing to draw into.
    CScoreBar bar(1000, 150, 26, 101, 0);
    // On a screen this value and number would fill all 150 columns, so the missing screen is what
    // keeps the bar from drawing.
    bar.SetValue(1000);
    bar.SetNumber(1);
    EXPECT_EQ(bar.Draw(0), 0);
}

TEST_F(ScoreBarTest, ANewBarIsFifteenHighFramedAndAtTheOrigin)
{
    CScoreBar bar(1000, 150, 26, 101, 0);
    bar.SetValue(1000);
    bar.SetNumber(1);
    EXPECT_STREQ(bar.GetName(), "d");
    bar.Draw(0);
    EXPECT_FALSE(CVideo::GetDrawingImage()->IsLocked());
    EXPECT_EQ(RunFrom(0, 0, kFill), 150);
    EXPECT_EQ(RunFrom(0, 15, kFill), 150) << "16 rows";
    EXPECT_NE(At(0, 16), kFill);
    // At the origin the left and top edges fall off the screen, so the right one is looked at.
    EXPECT_EQ(At(151, 5), kLight) << "the frame's right edge at x + w + 1";
    EXPECT_EQ(At(152, 5), kDark);
}

TEST_F(ScoreBarTest, TheFrameDarkensTheInsideAndBevelsItOutsideLightOverDark)
{
    CScoreBar bar(1000, 100, 26, 101, 0);
    bar.SetPosition(10, 20);
    bar.SetHeight(12);
    bar.SetShowNumber(false);
    bar.Draw(0);
    // The outermost light line along the top, the outermost dark one along the bottom.
    EXPECT_EQ(At(7, 18), kPaper);
    // With x 10, width 100, y 20 and height 12 the frame starts two pixels out, at column 8 and
    // row 18, and ends at x + w + 2 = 112 and y + h + 2 = 34.
    EXPECT_EQ(RunFrom(8, 18, kLight), 111 - 8 + 1);
    EXPECT_EQ(At(8, 34), kLight) << "the left light edge reaches the bottom row";
    EXPECT_EQ(RunFrom(9, 34, kDark), 112 - 9 + 1) << "the bottom's dark line closes its corner";
    EXPECT_EQ(At(113, 34), kPaper);
    EXPECT_EQ(At(112, 18), kDark) << "the dark right edge starts on the top row";
    EXPECT_EQ(RunFrom(9, 19, kDark), 110 - 9) << "the inner dark top, its right end left out";
    EXPECT_EQ(At(111, 25), kLight) << "the light right edge";
    EXPECT_EQ(At(112, 25), kDark) << "the dark right edge";
    EXPECT_EQ(At(8, 25), kLight) << "the light left edge";
    EXPECT_EQ(At(9, 25), kDark) << "the dark left edge";
    EXPECT_EQ(RunFrom(10, 33, kLight), 111 - 10 + 1) << "the light bottom closes its corner with the right edge";
    // The first and last pixels of the bar's inside and one in the middle: 109 is 10 + 100 - 1 and
    // 31 is 20 + 12 - 1.
    for (const auto& [x, y] : {std::pair{10, 20}, std::pair{60, 26}, std::pair{109, 31}}) {
        EXPECT_EQ(At(x, y), kHalfPaper) << x << ", " << y;
    }

    // The fill lies over the darkened inside.
    Paper();
    // 500 of 1000 over 100 columns fills 50, columns 10 to 59, so column 60 shows the darkened
    // paper again.
    bar.SetValue(500);
    bar.SetNumber(1);
    bar.Draw(0);
    EXPECT_EQ(RunFrom(10, 20, kFill), 50);
    EXPECT_EQ(At(60, 20), kHalfPaper);
    EXPECT_EQ(RunFrom(8, 18, kLight), 111 - 8 + 1);
}

TEST_F(ScoreBarTest, TheNumberIsWrittenWhiteCentredOnTheBarOverTheFillAndWithoutIt)
{
    LoadBlockFont(CScoreBar::kNumberFont, 6, 8);
    CScoreBar bar(1000, 100, 26, 101, 0);
    bar.SetPosition(20, 10);
    bar.SetFrame(false);
    bar.SetValue(1000);
    bar.SetNumber(123);
    bar.Draw(0);
    // Three blocks 6 wide centred on x + w / 2 = 70, from y + 1.
    EXPECT_EQ(At(61, 11), kWhite);
    // The text is 3 x 6 = 18 pixels wide, half on either side of 70: columns 61 to 78, so 60 and
    // 79 show the fill.
    EXPECT_EQ(At(78, 11), kWhite);
    EXPECT_EQ(At(60, 11), kFill);
    EXPECT_EQ(At(79, 11), kFill);
    EXPECT_EQ(At(70, 10), kFill) << "the text starts a row below the bar's top";

    Paper();
    bar.SetNumber(0);
    bar.Draw(0);
    // One block 6 wide centred on 70 starts at column 67.
    EXPECT_EQ(At(67, 11), kWhite) << "0 is written though it leaves the fill out";
    EXPECT_EQ(At(30, 11), kPaper);
}

TEST_F(ScoreBarTest, AValuePastTheMaximumStopsAtTheScreensEdgesInsteadOfWritingPastThem)
{
    CScoreBar bar(100, 100, 26, 101, 0);
    bar.SetPosition(150, 50);
    bar.SetHeight(20);
    bar.SetFrame(false);
    bar.SetShowNumber(false);
    // Asks for 300 columns from 150 and, with height 20, for rows 50 to 70, while the screen ends
    // at column 199 and row 59.
    bar.SetValue(300);
    bar.SetNumber(1);
    bar.Draw(0);
    EXPECT_EQ(RunFrom(150, 50, kFill), 50);
    EXPECT_EQ(RunFrom(150, 59, kFill), 50);
    EXPECT_EQ(At(0, 51), kPaper) << "nothing wrapped into the next row";
    EXPECT_TRUE(RowEndsUntouched(*CVideo::GetDrawingImage()));

    CScoreBar off(100, 100, 26, 101, 0);
    // Past both the right and the bottom edge, so no pixel of this bar lies on the screen.
    off.SetPosition(250, 70);
    off.SetFrame(false);
    off.SetShowNumber(false);
    off.SetValue(100);
    off.SetNumber(1);
    off.Draw(0);
    EXPECT_TRUE(RowEndsUntouched(*CVideo::GetDrawingImage()));
}

} // namespace
