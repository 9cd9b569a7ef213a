/** @file KeysOnScreenTest.cpp The game-screen keys as a player uses them: the real program on the demo data, real keys, the screen and the data folder read back. */
#include "app/MiniMapView.h"
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

/// The capital of ALEP, the first nation, as the demo scenario gives it; 0 when it names none.
std::int32_t DemoCapital()
{
    std::ifstream in(std::string(BRANNOCH_DEMO_DATA) + "/scenarios/demo.tqg");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t country = text.find("country = { tag = ALEP ");
    const std::size_t capital = text.find("capital = ", country);
    return country == std::string::npos || capital == std::string::npos ? 0 : std::atoi(text.c_str() + capital + 10);
}

/// The information box: 320 wide from ((1024 - 244) / 2 + 84, ...) = 474, centred on the
/// screen's middle row whatever its height; its frame's outer two columns are the
/// outline, entry 60 of the frames' palette, parchment (214, 196, 160) darkened to
/// 0.2 + 0.8 x 60 / 255 of itself.
constexpr std::int32_t kBoxLeft = 474;
constexpr std::int32_t kBoxRight = 474 + 320 - 1;
constexpr std::int32_t kMiddleRow = 384;

bool ShowsTheInformationBox(const ScreenFile& screen)
{
    const std::uint32_t outline = Shown(83, 76, 62);
    return screen.At(kBoxLeft, kMiddleRow) == outline && screen.At(kBoxLeft + 1, kMiddleRow) == outline &&
           screen.At(kBoxRight - 1, kMiddleRow) == outline && screen.At(kBoxRight, kMiddleRow) == outline;
}

/// A little-endian number of the file's bytes.
std::uint32_t Word(const std::string& file, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = value << 8 | static_cast<std::uint8_t>(file.at(at + i));
    }
    return value;
}

TEST(KeysOnScreenTest, HomeCentresOnTheCapitalF2OpensTheInformationBoxAndF11WritesAScreenshot)
{
    TempDataFolder folder;
    const ProgramCopy program(folder);
    ProgramOnScreen running(program.Program(), folder.Root());
    ASSERT_TRUE(running.WaitForTheFirstFrame()) << running.Errors();
    ASSERT_TRUE(running.MovePointer(600, 300));

    const std::vector<Province> provinces = ReadLandProvinces();
    // The country holds its capital when the game begins: Home centres on it.
    const std::int32_t id = DemoCapital();
    const auto capital = std::find_if(provinces.begin(), provinces.end(),
                                      [id](const Province& province) { return province.id == id; });
    ASSERT_NE(capital, provinces.end()) << id;
    const Frame home = FrameOn(*capital);

    // A click on the mini map's corner farthest from the capital's frame (the mini map
    // spans 92..245 x 670..767) takes the view away from it.
    ASSERT_TRUE(running.MovePointer(home.left < 150 ? 205 : 96, home.top < 715 ? 762 : 674));
    ASSERT_TRUE(running.Send("click 1"));
    // The pointer off the mini map, where it would hide the frame.
    ASSERT_TRUE(running.MovePointer(600, 300));
    const ScreenWait away = running.WaitFor([&home](const ScreenFile& screen) {
        const std::optional<Frame> frame = ViewFrame(screen);
        return frame && Distance(*frame, home) > 20;
    });
    ASSERT_TRUE(away.shown) << "the view frame " << ViewFrame(away.screen);

    ASSERT_TRUE(running.Send("key Home"));
    const ScreenWait back = running.WaitFor([&home](const ScreenFile& screen) {
        const std::optional<Frame> frame = ViewFrame(screen);
        return frame && Distance(*frame, home) <= 2;
    });
    EXPECT_TRUE(back.shown) << "the view frame " << ViewFrame(back.screen) << ", not near "
                            << std::optional<Frame>(home);

    ASSERT_FALSE(ShowsTheInformationBox(running.Screen()));
    ASSERT_TRUE(running.Send("key F2"));
    EXPECT_TRUE(running.WaitFor(ShowsTheInformationBox).shown) << "no information box";

    const std::filesystem::path shot = folder.Root() / "Brannoch Data Files" / "ScreenSave0.bmp";
    ASSERT_FALSE(std::filesystem::exists(shot));
    ASSERT_TRUE(running.Send("key F11"));
    const ScreenWait written = running.WaitFor([&shot](const ScreenFile&) {
        std::error_code error;
        return std::filesystem::file_size(shot, error) == 54U + 3U * 1024U * 768U;
    });
    EXPECT_TRUE(written.shown) << "no whole screenshot in the data folder";
    EXPECT_EQ(running.Stop(), 0) << running.Errors();
    const std::string file = folder.Read("Brannoch Data Files/ScreenSave0.bmp");
    ASSERT_GE(file.size(), 26U);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(Word(file, 18), 1024U);
    EXPECT_EQ(Word(file, 22), 768U);
}

} // namespace
