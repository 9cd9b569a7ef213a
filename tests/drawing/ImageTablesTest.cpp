/** @file ImageTablesTest.cpp Tests of the shade and multiply tables. */
#include "drawing/ImageTables.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageTablesTest, ShadeAndMultiplyValues)
{
    BuildImageTables();
    const ImageTable& shade = GetShadeTable();
    const ImageTable& multiply = GetMultiplyTable();
    struct Case {
        int a;
        int b;
        int shade;    // a + b x (32 - a) / 32
        int multiply; // a x b / 32
    };
    const Case cases[] = {
        {16, 16, 24, 8}, {31, 31, 31, 30}, {0, 31, 31, 0}, {31, 0, 31, 0}, {5, 0, 5, 0},
        {0, 0, 0, 0},    {1, 31, 31, 0},   {10, 20, 23, 6}, {20, 10, 23, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " x 32 + " << c.b);
        EXPECT_EQ(shade[c.a * 32 + c.b], c.shade);
        EXPECT_EQ(multiply[c.a * 32 + c.b], c.multiply);
    }
}

} // namespace
