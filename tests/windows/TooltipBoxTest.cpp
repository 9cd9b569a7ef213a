/** @file TooltipBoxTest.cpp Tests of the tooltip box: what it shows after how long a rest, its size limits and where it stands. */
#include "windows/TooltipBox.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(TooltipBoxTest, DropDownTextWaitsForTheRestAndSitsUnderADivider)
{
    struct Case {
        bool tooltip;
        bool dropDown;
        std::uint32_t rested;
        bool showsTooltip;
        bool showsDropDown;
        bool divider;
    };
    const Case cases[] = {
        {false, true, 50, false, false, false}, // alone: not yet after 50 ticks
        {false, true, 51, false, true, false},  // alone: after 51, no divider
        {true, true, 0, true, false, false},    // the tooltip at once
        {true, true, 50, true, false, false},
        {true, true, 51, true, true, true}, // joined under the divider
        {true, false, 1000, true, false, false},
        {false, false, 1000, false, false, false},
    };
    for (const Case& c : cases) {
        const TooltipContent content = ChooseTooltipContent(c.tooltip, c.dropDown, c.rested);
        SCOPED_TRACE(testing::Message() << c.tooltip << c.dropDown << " rested " << c.rested);
        EXPECT_EQ(content.tooltip, c.showsTooltip);
        EXPECT_EQ(content.dropDown, c.showsDropDown);
        EXPECT_EQ(content.divider, c.divider);
        EXPECT_EQ(content.Any(), c.showsTooltip || c.showsDropDown);
    }
}

TEST(TooltipBoxTest, BoxIsAtMost260By590)
{
    EXPECT_EQ(TooltipBoxWidth(100), 123);
    EXPECT_EQ(TooltipBoxWidth(237), 260);
    EXPECT_EQ(TooltipBoxWidth(238), 260);
    EXPECT_EQ(TooltipBoxWidth(5000), 260);
    EXPECT_EQ(TooltipBoxHeight(100), 114);
    EXPECT_EQ(TooltipBoxHeight(576), 590);
    EXPECT_EQ(TooltipBoxHeight(577), 590);
    EXPECT_EQ(TooltipBoxHeight(20000), 590);
}

TEST(TooltipBoxTest, BoxKeepsEightPixelsOffTheRightAndLowerEdgesOnAnEvenColumn)
{
    struct Case {
        CPoint mouse;
        std::int32_t width;
        std::int32_t height;
        std::int32_t screenWidth;
        std::int32_t screenHeight;
        CPoint corner;
    };
    const Case cases[] = {
        {{100, 100}, 200, 100, 1024, 768, {132, 132}}, // below right of the mouse
        {{101, 10}, 100, 100, 1024, 768, {132, 42}},   // odd column rounded down
        {{784, 628}, 200, 100, 1024, 768, {816, 660}}, // just touching the 8-pixel gap: stays
        {{785, 629}, 200, 100, 1024, 768, {816, 660}}, // one past: pulled back
        {{900, 700}, 260, 590, 1024, 768, {756, 170}},
        {{1000, 0}, 123, 50, 1024, 768, {892, 32}}, // pulled back to 893, then even
        {{1270, 1000}, 260, 590, 1280, 1024, {1012, 426}},
    };
    for (const Case& c : cases) {
        const CPoint corner = PlaceTooltipBox(c.mouse, c.width, c.height, c.screenWidth, c.screenHeight);
        SCOPED_TRACE(testing::Message() << "mouse " << c.mouse.x << "," << c.mouse.y << " box " << c.width << "x"
                                        << c.height);
        EXPECT_EQ(corner.x, c.corner.x);
        EXPECT_EQ(corner.y, c.corner.y);
        EXPECT_LE(corner.x + c.width, c.screenWidth - 8);
        EXPECT_LE(corner.y + c.height, c.screenHeight - 8);
    }
}

TEST(TooltipBoxTest, GridWindowSidesAreWholeStepsOfEightAndOne)
{
    const std::int32_t cases[][2] = {{7, 1}, {8, 9}, {123, 121}, {260, 257}, {590, 585}};
    for (const auto& c : cases) {
        EXPECT_EQ(GridWindowSide(c[0]), c[1]) << c[0];
    }
}

} // namespace
