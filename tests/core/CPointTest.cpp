/** @file CPointTest.cpp The point block: reading it past unknown keys and writing it. */
#include "core/CPoint.h"

#include "data/CLSList.h"
#include "data/Keywords.h"
#include "support/BlockFileTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PointTest = BlockFileTest;

TEST_F(PointTest, APointReadsItsCoordinatesPastKeysItDoesNotKnow)
{
    struct Case {
        std::string text;
        std::int32_t x;
        std::int32_t y;
        std::string next;
    };
    // Each text starts just inside the block, since ReadPoint is called with the opening brace
    // already taken. In the second, ending the block at the inner brace of size would miss y = 7.
    const std::vector<Case> cases = {
        {"x = 12 y = -4 } next = 1", 12, -4, "next"},
        {"x = 12 z = 9 size = { w = 3 h = 2 } y = 7 } next = 1", 12, 7, "next"},
        {"y = 5", 0, 5, "(none)"}, // the end of the file ends the block
    };
    for (const Case& c : cases) {
        CPoint point;
        ReadPoint(point, Open(c.text));
        EXPECT_EQ(point.x, c.x) << c.text;
        EXPECT_EQ(point.y, c.y) << c.text;
        // Finding "next" here shows that the block's own closing brace was taken and nothing after
        // it.
        EXPECT_EQ(NextKey(), c.next) << c.text;
    }
}

TEST_F(PointTest, APointIsWrittenAsXThenY)
{
    const CPoint point{640, -3};
    EXPECT_EQ(KeysOf(WritePoint(point)), (std::vector<std::uint32_t>{kw_x, kw_y}));
    const std::string written = Written(kw_map, WritePoint(point));
    CPoint read;
    // Drops everything through the first brace, where ReadPoint starts; without a brace, npos + 1
    // wraps to 0 and the whole text is read.
    ReadPoint(read, Open(written.substr(written.find('{') + 1)));
    EXPECT_EQ(read.x, 640);
    EXPECT_EQ(read.y, -3);
}

} // namespace
