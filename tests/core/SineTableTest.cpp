/** @file SineTableTest.cpp Tests of turning a point about a centre by whole degrees. */
#include "core/SineTable.h"

#include <gtest/gtest.h>

namespace {

struct Turn {
    std::int16_t x;
    std::int16_t y;
    std::int32_t angle;
    std::int32_t centreX;
    std::int32_t centreY;
    std::int32_t expectedX;
    std::int32_t expectedY;
};

TEST(RotatePointTest, TurnsTheOffsetAboutTheCentreByWholeDegrees)
{
    BuildSineTable();
    const Turn turns[] = {
        {10, 0, 90, 100, 100, 100, 110},
        {10, 0, 0, 100, 100, 110, 100},
        {10, 0, 360, 100, 100, 110, 100},
        {10, 0, 720, 100, 100, 110, 100},
        {10, 0, 180, 100, 100, 90, 100},
        {10, 0, 270, 100, 100, 100, 90},
        // A negative angle turns the other way, as its counterpart in 0..359 does.
        {10, 0, -90, 100, 100, 100, 90},
        {10, 0, -450, 100, 100, 100, 90},
        // Results are truncated towards zero: cos 45 x 10 is 7.07.
        {10, 0, 45, 0, 0, 7, 7},
        {-10, 0, 45, 0, 0, -7, -7},
        // Only the low 16 bits of a result count, as a signed value.
        {0, 0, 0, 32768, 65537, -32768, 1},
    };
    for (const Turn& turn : turns) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        RotatePoint(x, y, turn.x, turn.y, turn.angle, turn.centreX, turn.centreY);
        EXPECT_EQ(x, turn.expectedX) << turn.angle << " degrees of (" << turn.x << ", " << turn.y << ")";
        EXPECT_EQ(y, turn.expectedY) << turn.angle << " degrees of (" << turn.x << ", " << turn.y << ")";
    }
}

} // namespace
