/** @file FirstFrameScreenshotTest.cpp Tests of the program's screenshot of its first game frame, under a virtual X server, on the demo data. */
#include "data/DataPath.h"
#include "drawing/CVideo.h"
#include "support/TempDataFolder.h"
#include "world/MapColourTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>

namespace {

constexpr std::int32_t kWidth = 1024;
constexpr std::int32_t kHeight = 768;
constexpr std::int32_t kMapLeft = 192;
/// The demo mini map, 154 x 98 from (92, 670), covers a corner of the map.
constexpr std::int32_t kMiniMapRight = 92 + 154;
constexpr std::int32_t kMiniMapTop = 670;

std::uint32_t Little(const std::string& bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    }
    return value;
}

/// A colour by its channels' top five bits, as a 16-bit display keeps them.
std::uint32_t Key(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return (red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3);
}

/// The same of a pixel of the RGB555 format.
std::uint32_t Key555(std::uint16_t pixel)
{
    return static_cast<std::uint32_t>(pixel) & 0x7FFF;
}

TEST(FirstFrameScreenshotTest, TheProgramWritesWhatItsWindowShowsOfTheFirstMapFrameAndEndsWithZero)
{
    TempDataFolder folder;
    const std::filesystem::path shot = folder.Root() / "first.bmp";
    const std::string command = "xvfb-run -a -s '-screen 0 1024x768x24' '" BRANNOCH_EXECUTABLE "' --screenshot '" +
                                shot.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(shot, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 54U);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    ASSERT_EQ(Little(bytes, 18, 4), static_cast<std::uint32_t>(kWidth));
    ASSERT_EQ(Little(bytes, 22, 4), static_cast<std::uint32_t>(kHeight));
    ASSERT_EQ(Little(bytes, 28, 2), 24U);
    const std::uint32_t start = Little(bytes, 10, 4);
    ASSERT_EQ(bytes.size(), start + static_cast<std::size_t>(kWidth) * 3 * kHeight);

    // The colour table the map is drawn from, made from the demo's colour scales.
    UseDataFolder(BRANNOCH_DEMO_DATA);
    const CVideo::PixelFormat format = CVideo::GetPixelFormat();
    CVideo::SetPixelFormat(CVideo::kRGB555);
    LoadMapColourScales();
    BuildMapColourTable(GetMapColourScales());
    std::set<std::uint32_t> table;
    std::set<std::uint32_t> water;
    for (std::int32_t column = 0; column < kMapColourColumns; ++column) {
        for (std::int32_t row = 4; row < kMapColourRows; ++row) {
            table.insert(Key555(GetMapColourPixel(row, column)));
            if (column == 23) {
                water.insert(Key555(GetMapColourPixel(row, column)));
            }
        }
    }
    CVideo::SetPixelFormat(format);

    // Right of the interface panel and off the mini map every pixel is a shade of a map
    // colour; the sea shows.
    std::int32_t strangers = 0;
    std::int32_t sea = 0;
    for (std::int32_t y = 0; y < kHeight; y += 3) {
        for (std::int32_t x = kMapLeft; x < kWidth; x += 3) {
            if (x < kMiniMapRight && y >= kMiniMapTop) {
                continue;
            }
            const std::size_t at = start + (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 3;
            const std::uint32_t key = Key(static_cast<std::uint8_t>(bytes[at + 2]),
                                          static_cast<std::uint8_t>(bytes[at + 1]), static_cast<std::uint8_t>(bytes[at]));
            strangers += table.count(key) == 0 ? 1 : 0;
            sea += water.count(key) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(strangers, 0);
    EXPECT_GT(sea, 0);

    // The mini map's white frame shows where the view lies.
    std::int32_t frame = 0;
    for (std::int32_t y = kMiniMapTop; y < kHeight; ++y) {
        for (std::int32_t x = 92; x < kMiniMapRight; ++x) {
            const std::size_t at = start + (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 3;
            frame += Key(static_cast<std::uint8_t>(bytes[at + 2]), static_cast<std::uint8_t>(bytes[at + 1]),
                         static_cast<std::uint8_t>(bytes[at])) == Key(255, 255, 255)
                         ? 1
                         : 0;
        }
    }
    EXPECT_GT(frame, 0);
}

} // namespace
