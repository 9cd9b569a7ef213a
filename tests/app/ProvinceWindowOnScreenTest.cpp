/** @file ProvinceWindowOnScreenTest.cpp The province window as a player meets it: the real program on the demo data, the capital's window at the start, its terrain picture clicked for the build buttons and clicked again, and the screen read back. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The information windows stand just below the panel's top piece.
constexpr std::int32_t kWindowY = ProgramOnScreen::kPanelTopHeight;
/// The build buttons' pictures are 16 x 16 in the demo, their frames greys 128, 152, 176 and 96.
constexpr std::int32_t kButtonSide = 16;
/// The levy's figure stands from row 180 of the window: buttons above it only are looked at.
constexpr std::int32_t kFigureTop = 180;

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Hex(std::uint32_t colour)
{
    std::ostringstream text;
    text << std::hex << "0x" << colour;
    return text.str();
}

/// The colour of a flat 24-bit bitmap of the demo data, as the screen shows it.
std::uint32_t FlatColourOf(const std::string& file)
{
    const std::string bytes = ReadFile(std::filesystem::path(BRANNOCH_DEMO_DATA) / file);
    if (bytes.size() < 54) {
        return 0;
    }
    std::uint32_t offset = 0;
    for (std::size_t i = 4; i-- > 0;) {
        offset = offset << 8 | static_cast<std::uint8_t>(bytes[10 + i]);
    }
    if (bytes.size() < offset + 3) {
        return 0;
    }
    return Shown(static_cast<std::uint8_t>(bytes[offset + 2]), static_cast<std::uint8_t>(bytes[offset + 1]),
                 static_cast<std::uint8_t>(bytes[offset]));
}

/// Where the demo's improvement file places the icons and build buttons, each place once.
std::vector<std::pair<std::int32_t, std::int32_t>> DemoOffsets()
{
    const std::string text = ReadFile(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx/provinceimprovements.txt");
    const std::regex pair(R"(x_offset\s*=\s*(-?\d+)\s*y_offset\s*=\s*(-?\d+))");
    std::set<std::pair<std::int32_t, std::int32_t>> places;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it) {
        places.insert({std::stoi((*it)[1]), std::stoi((*it)[2])});
    }
    return {places.begin(), places.end()};
}

/// A button's two opposite corners show its normal frame, or its fourth one of a
/// building the player cannot pay for.
bool ShowsButton(const ScreenFile& screen, std::pair<std::int32_t, std::int32_t> at)
{
    const std::int32_t x = at.first;
    const std::int32_t y = kWindowY + at.second;
    for (const std::uint32_t grey : {Shown(128, 128, 128), Shown(96, 96, 96)}) {
        if (screen.At(x, y) == grey && screen.At(x + kButtonSide - 1, y + kButtonSide - 1) == grey) {
            return true;
        }
    }
    return false;
}

/// The build's program on a copy of the demo data, on a screen of its own, past its first frame.
class ProvinceWindowOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(running_.WaitForTheFirstFrame()) << running_.Errors(); }
    void TearDown() override { EXPECT_EQ(running_.Stop(), 0) << running_.Errors(); }

    bool ClickOnTheTerrain()
    {
        return running_.MovePointer(4, kWindowY + 4) && running_.Send("click 1") && running_.MovePointer(600, 300);
    }

    TempDataFolder screenFolder_;
    ProgramCopy program_{screenFolder_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

TEST_F(ProvinceWindowOnScreenTest, TheCapitalsWindowShowsItsTerrainAndATerrainClickShowsTheBuildButtonsUntilTheNext)
{
    // The terrain backgrounds of the six kinds of land, each a flat colour of its own.
    std::set<std::uint32_t> terrains;
    for (const char* kind : {"forests", "hills", "swamps", "mountains", "plains", "desert"}) {
        terrains.insert(FlatColourOf(std::string("gfx/interface/prov_bground_") + kind + ".bmp"));
    }
    ASSERT_EQ(terrains.size(), 6U);
    const ScreenWait start = running_.WaitFor([&](const ScreenFile& screen) {
        return terrains.count(screen.At(0, kWindowY)) == 1 && terrains.count(screen.At(243, kWindowY + 20)) == 1;
    });
    ASSERT_TRUE(start.shown) << "the window's corner shows " << Hex(start.screen.At(0, kWindowY));
    const std::uint32_t terrain = start.screen.At(0, kWindowY);
    EXPECT_NE(start.screen.At(0, kWindowY - 1), terrain) << "the window starts under the panel's top piece";

    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    for (const auto& place : DemoOffsets()) {
        if (place.second + kButtonSide <= kFigureTop && !ShowsButton(start.screen, place)) {
            places.push_back(place);
        }
    }
    ASSERT_FALSE(places.empty());
    const auto buttonsShown = [&places](const ScreenFile& screen) {
        std::int32_t shown = 0;
        for (const auto& place : places) {
            shown += ShowsButton(screen, place) ? 1 : 0;
        }
        return shown;
    };

    ASSERT_TRUE(ClickOnTheTerrain());
    const ScreenWait buildMode = running_.WaitFor([&](const ScreenFile& screen) { return buttonsShown(screen) > 0; });
    ASSERT_TRUE(buildMode.shown) << "no build button at any of " << places.size() << " places";
    EXPECT_EQ(buildMode.screen.At(0, kWindowY), terrain);

    ASSERT_TRUE(ClickOnTheTerrain());
    const ScreenWait again = running_.WaitFor([&](const ScreenFile& screen) { return buttonsShown(screen) == 0; });
    EXPECT_TRUE(again.shown) << buttonsShown(again.screen) << " buttons still shown";
}

} // namespace
