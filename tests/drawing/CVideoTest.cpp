/** @file CVideoTest.cpp Tests of the colours made in the display's pixel formats. */
#include "drawing/CVideo.h"

#include "support/PixelFormatFor.h"

#include <gtest/gtest.h>

namespace {

TEST(CVideoTest, MakeColorInEachFormat)
{
    struct Case {
        CVideo::PixelFormat format;
        int red;
        int green;
        int blue;
        std::uint16_t pixel;
    };
    const Case cases[] = {
        {CVideo::kRGB565, 255, 255, 255, 0xFFFF}, {CVideo::kRGB555, 255, 255, 255, 0x7FFF},
        {CVideo::kRGB565, 0, 255, 0, 0x07E0},     {CVideo::kRGB555, 0, 255, 0, 0x03E0},
        {CVideo::kRGB565, 300, 0, 0, 0xF800},     {CVideo::kRGB555, 0, 0, 383, 0x001F},
        {CVideo::kRGB565, 16, 4, 8, 0x1021},      {CVideo::kRGB555, 16, 8, 8, 0x0821},
        {CVideo::kFormatUnknown, 255, 255, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << ": " << c.red << ", " << c.green << ", " << c.blue);
        PixelFormatFor format(c.format);
        EXPECT_EQ(CVideo::MakeColor(c.red, c.green, c.blue), c.pixel);
    }
    PixelFormatFor rgb565(CVideo::kRGB565);
    EXPECT_EQ(CVideo::GetColorKey(), 0x07E0);
    CVideo::SetPixelFormat(CVideo::kRGB555);
    EXPECT_EQ(CVideo::GetColorKey(), 0x03E0);
}

} // namespace
