/** @file MainTest.cpp Tests of the program itself under a virtual X server: how it ends on a fault in its data, and its first game frame on the demo data. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "data/DataPath.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <sys/wait.h>
#include <vector>

namespace {

/// The settings of a start that asks nothing: the dialog would wait for a click.
constexpr const char* kQuietSettings = "0\r\n0\r\n0\r\n\"SCREEN_SIZE_X 1024\"\r\n\"SCREEN_SIZE_Y 768\"\r\n\"MUSIC_OFF\"\r\n"
                                       "\"localhost\"\r\nNO_SETTINGS_DIALOG\r\n0\r\nNO_STRETCHED_VIDEO\r\nFULLSCREEN_MODE\r\n";

/// A copy of the program in a folder of its own, so that the data folder beside it is
/// the test's.
class MainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_ = folder_.Root() / "brannoch";
        std::filesystem::copy_file(BRANNOCH_EXECUTABLE, program_);
    }

    /// Runs the copy on an X server of its own until it ends: its exit status, with
    /// standard error kept in the folder's "stderr".
    int Run() const
    {
        ProgramOnScreen running(program_, folder_.Root());
        return running.WaitForExit();
    }

    TempDataFolder folder_;
    std::filesystem::path program_;
};

TEST_F(MainTest, AFatalDataErrorEndsTheProgramWithStatusOneAndIsLogged)
{
    // The settings are written afresh, then the terrain table is missing: before the
    // window and its fonts.
    folder_.Write("Brannoch Data Files/settings.cfg", kQuietSettings);
    EXPECT_EQ(Run(), 1);
    const std::string report = "Fatal data error: Couldn't open file:db\\terrain.csv\n";
    EXPECT_EQ(folder_.Read("Brannoch Data Files/savedebug.txt"), report);
    EXPECT_NE(folder_.Read("stderr").find(report), std::string::npos) << folder_.Read("stderr");
}

TEST_F(MainTest, AFatalDataErrorAfterTheWindowAndItsFontsEndsTheProgramWithStatusOneAndNothingWorse)
{
    // The colour scales are read after the window, the video and the fonts are made:
    // all of them must go in order before the program ends, never at its very end.
    folder_.CopyDataFrom(BRANNOCH_DEMO_DATA, "Brannoch Data Files");
    folder_.Write("Brannoch Data Files/settings.cfg", kQuietSettings);
    ASSERT_TRUE(std::filesystem::remove(folder_.Root() / "Brannoch Data Files/map/colorscales.csv"));
    EXPECT_EQ(Run(), 1) << folder_.Read("stderr");
    const std::string report = "Fatal data error: Map file map\\colorscales.csv is missing\n";
    const std::string errors = folder_.Read("stderr");
    EXPECT_NE(errors.find(report), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;
    EXPECT_NE(folder_.Read("Brannoch Data Files/savedebug.txt").find(report), std::string::npos);
}

TEST_F(MainTest, AWindowDestroyedUnderTheGameEndsItWithStatusOneAndNothingWorse)
{
    // The window is destroyed under the running program, its main menu on screen (not
    // closed through the window manager's request): the X server refuses the next drawing
    // into it, which ends the program in the middle of a frame, where its objects are
    // still in use.
    folder_.CopyDataFrom(BRANNOCH_DEMO_DATA, "Brannoch Data Files");
    ProgramCopy::WriteSettings(folder_.Root() / "Brannoch Data Files", ProgramCopy::Hints::kOff);
    std::string windowed = kQuietSettings;
    windowed.replace(windowed.find("FULLSCREEN_MODE"), std::string("FULLSCREEN_MODE").size(), "WINDOWED_MODE");
    folder_.Write("Brannoch Data Files/settings.cfg", windowed);
    // The program's own status goes to a file: the pipe's is the reader's. The reader
    // waits on the program's line, then destroys the only window of the X server (found by
    // its class: a copy of the program beside no resources has no title).
    const std::filesystem::path statusFile = folder_.Root() / "status";
    folder_.Write("destroy.sh", "{ '" + program_.string() + "'; echo $? >'" + statusFile.string() + "'; } | "
                                "{ grep -m 1 'main menu is on screen' >'" + (folder_.Root() / "stdout").string() + "'; "
                                "xdotool search --classname . | head -n 1 | xargs -r xdotool windowclose; cat >/dev/null; }\n");
    const std::filesystem::path script = folder_.Root() / "destroy.sh";
    const std::string command = "LSAN_OPTIONS=suppressions='" BRANNOCH_FIXTURES
                                "/../display/LeakSuppressions.txt':print_suppressions=0 "
                                "xvfb-run -a -s '-screen 0 1024x768x24' sh '" + script.string() + "' 2>'" +
                                (folder_.Root() / "stderr").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string errors = folder_.Read("stderr");
    EXPECT_NE(folder_.Read("stdout").find("main menu is on screen"), std::string::npos) << errors;
    EXPECT_EQ(folder_.Read("status"), "1\n") << errors;
    EXPECT_NE(errors.find("The X server refused request"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;
}

TEST_F(MainTest, WithoutItsDataFolderTheProgramEndsWithStatusOne)
{
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(folder_.Read("stderr").find("\"Brannoch Data Files\" must lie beside the program"), std::string::npos);
}

// Needs the presented frame in the window: the DirectDraw object whose flip shows the
// frame replaces the stand-in that keeps it in memory.
TEST(RealProgramTest, ShowsItsFirstGameFrameOnTheDemoDataAndEndsWithCodeZeroOnSigterm)
{
    TempDataFolder screenFolder;
    const ProgramCopy program(screenFolder);
    ProgramOnScreen running(program.Program(), screenFolder.Root());
    ASSERT_TRUE(running.WaitForTheFirstFrame());

    const ScreenFile screen = running.Screen();
    ASSERT_EQ(screen.width, 1024u);
    ASSERT_EQ(screen.height, 768u);
    std::set<std::uint32_t> colours;
    for (std::uint32_t y = 0; y < screen.height; y += 16) {
        for (std::uint32_t x = 244; x < screen.width; x += 16) {
            colours.insert(screen.pixels[static_cast<std::size_t>(y) * screen.width + x]);
        }
    }
    EXPECT_GE(colours.size(), 4u) << "the map area is blank";
    EXPECT_EQ(running.Stop(), 0);
}

/// The widest band of the later screen that the earlier one did not show, over the map
/// (right of the panel, above the mini map): a run of changed pixels in a row, at least
/// `least` wide, that four more rows below repeat from the same first to the same last
/// column. A flag is such a band 16 columns wide, a fan of flags 64; the province colours a month repaints
/// follow the provinces' borders, which no five rows cross at the same columns.
std::int32_t WidestNewBand(const ScreenFile& before, const ScreenFile& after, std::int32_t least)
{
    constexpr std::uint32_t kMapLeft = 192;
    constexpr std::uint32_t kMiniMapTop = 670;
    constexpr int kRows = 5;
    const auto runsOf = [&](std::uint32_t y) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
        std::uint32_t x = kMapLeft;
        while (x < after.width) {
            const auto changed = [&](std::uint32_t at) {
                // The local player's top bar (32 rows) writes the new date, and his tooltip
                // box, at most 260 x 590, says what lies under the mouse from 32 pixels below
                // right of it: of the pointer in the screen's middle, or at the top right for
                // a mouse the game has not seen move. Neither is a flag.
                const bool tooltip = (at >= after.width - 8 - 260 && y < 32 + 590) ||
                                     (at >= after.width / 2 + 32 && at < after.width / 2 + 32 + 260 &&
                                      y >= after.height / 2 + 32);
                // The pop-ups that ask the player to answer a request or a call to war open
                // framed, 320 wide, in the windows' cascade: from (300, 100), 8 pixels on
                // for each, back at the start past x 600. Neither is a flag.
                const bool popUp = at >= 300 && at < 600 + 8 + 320 && y >= 100;
                if (y < 32 || tooltip || popUp) {
                    return false;
                }
                const std::size_t i = static_cast<std::size_t>(y) * after.width + at;
                return before.pixels[i] != after.pixels[i];
            };
            if (!changed(x)) {
                ++x;
                continue;
            }
            const std::uint32_t first = x;
            while (x < after.width && changed(x)) {
                ++x;
            }
            if (x - first >= static_cast<std::uint32_t>(least)) {
                runs.emplace_back(first, x - 1);
            }
        }
        return runs;
    };
    std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> rows;
    for (std::uint32_t y = 0; y < kMiniMapTop; ++y) {
        rows.push_back(runsOf(y));
    }
    std::int32_t widest = 0;
    for (std::size_t y = 0; y + kRows <= rows.size(); ++y) {
        for (const auto& run : rows[y]) {
            bool repeated = true;
            for (std::size_t below = 1; below < kRows && repeated; ++below) {
                const auto& next = rows[y + below];
                repeated = std::find(next.begin(), next.end(), run) != next.end();
            }
            if (repeated) {
                widest = std::max(widest, static_cast<std::int32_t>(run.second - run.first + 1));
            }
        }
    }
    return widest;
}

TEST_F(MainTest, ArmiesRaisedInPlayShowOneFlagEachNeverABandOfFlags)
{
    // At the fastest speed a game day passes every 6 clock ticks of 15 ms: some 60 days
    // in the screens of the first 5 seconds, in which the computer countries at war raise
    // and gather their levies. A flag shown whole draws its 31 frames side by side, a
    // band 496 columns wide.
    const std::filesystem::path data = folder_.Root() / "Brannoch Data Files";
    folder_.CopyDataFrom(BRANNOCH_DEMO_DATA, "Brannoch Data Files");
    folder_.Write("Brannoch Data Files/settings.cfg", kQuietSettings);
    ASSERT_TRUE(UseDataFolder(data.string()));
    // A test before this one may have left the message table's copies installed, which
    // would write the table's flags over the ones set here.
    CConfig::SetMessageSettingsCopies({});
    ConfigBlock& settings = CreateConfig()->GetBlock();
    settings.SetGameSpeed(ConfigBlock::kMaxGameSpeed);
    // The battles of those days destroy armies, and each such news opens a framed box as
    // wide as a band of flags over the map: news goes to the history band alone here.
    settings.boxFlags.fill(0);
    settings.pauseFlags.fill(0);
    GetConfig()->WriteConfigFile();
    DeleteConfig();

    ProgramOnScreen running(program_, folder_.Root());
    ASSERT_TRUE(running.WaitForTheFirstFrame());
    // The start box, 320 wide from (352, 280), goes at the Return the harness struck: the
    // screens are compared from the first one without it, where its top row shows the map.
    const ScreenFile boxed = running.Screen();
    const ScreenWait opened = running.WaitFor([&boxed](const ScreenFile& screen) {
        std::int32_t changed = 0;
        for (std::int32_t x = 352; x < 352 + 320; ++x) {
            changed += screen.At(x, 280) != boxed.At(x, 280) ? 1 : 0;
        }
        return changed > 160;
    });
    ASSERT_TRUE(opened.shown) << "the start box stayed";
    const ScreenFile first = opened.screen;
    ASSERT_EQ(first.pixels.size(), 1024U * 768U);
    std::int32_t widest = 0;
    std::int32_t screens = 0;
    bool played = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        const ScreenFile later = running.Screen();
        if (later.pixels.size() != first.pixels.size()) {
            continue;
        }
        ++screens;
        played = played || later.pixels != first.pixels;
        // The widest the armies of one place draw is the fan of the last nine flags, 6
        // columns apart: 64 columns.
        widest = std::max(widest, WidestNewBand(first, later, 65));
    }
    EXPECT_EQ(running.Stop(), 0);
    EXPECT_TRUE(played) << "nothing moved on the map in " << screens << " screens";
    EXPECT_EQ(widest, 0) << "a band of " << widest << " columns";
}

} // namespace
