/** @file PreferencesOnScreenTest.cpp The real program on preferences that hold the registry's and the profile functions' values beside its own: it plays as on its own and leaves the file as it found it. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

/// A "logging" dictionary that opens every channel's debug lines.
const char* const kLogging = "<key>logging</key><dict><key>default</key><string>1</string></dict>";
/// What the registry and the profile functions keep in the same file: a root of nested
/// dictionaries with a number and bytes, and a section of "x.ini".
const char* const kForeign = "<key>RegUser</key><dict><key>Software</key><dict><key>Game</key><dict>"
                             "<key>count</key><integer>42</integer>"
                             "<key>blob</key><data>AAH+/2E=</data>"
                             "<key>name</key><string>value</string>"
                             "</dict></dict></dict>"
                             "<key>x.ini#S</key><dict><key>K</key><string>V</string></dict>";

std::string Plist(bool foreign)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>") + kLogging +
           (foreign ? kForeign : "") + "</dict>\n</plist>\n";
}

struct ProgramRun {
    bool reached = false;
    ScreenFile page;
    int exitCode = -1;
    std::string errors;
    std::string fileAfter;
};

/// The program on its own user folder holding the file: the main menu, Single player, then
/// SIGTERM.
ProgramRun RunOn(const std::string& plist)
{
    TempDataFolder home;
    home.Write("Brannoch/Preferences.plist", plist);
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> kept = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
    setenv("XDG_DATA_HOME", home.Root().c_str(), 1);
    ProgramRun run;
    {
        TempDataFolder dataFolder;
        TempDataFolder screenFolder;
        ProgramCopy program{dataFolder};
        // The resource folder beside the program names the user's folder, "Brannoch".
        const std::filesystem::path resources = std::filesystem::path(BRANNOCH_EXECUTABLE).parent_path() / "Resources";
        std::filesystem::copy(resources, program.Program().parent_path() / "Resources",
                              std::filesystem::copy_options::recursive);
        ProgramOnScreen running{program.Program(), screenFolder.Root()};
        run.reached = running.WaitForTheMenu() &&
                      running.ClickUntil(ProgramOnScreen::kMenuX, ProgramOnScreen::kSinglePlayerY,
                                         ProgramOnScreen::ShowsTheSinglePlayerPage);
        if (run.reached) {
            // The page's first frames settle before it is read.
            running.WaitFor([](const ScreenFile&) { return false; }, ProgramOnScreen::kPageSettles);
            run.page = running.Screen();
        }
        run.exitCode = running.Stop();
        run.errors = running.Errors();
    }
    if (kept) {
        setenv("XDG_DATA_HOME", kept->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    run.fileAfter = home.Read("Brannoch/Preferences.plist");
    return run;
}

TEST(PreferencesOnScreenTest, ForeignValuesBesideTheGamesOwnChangeNothingOnScreenAndStayAsTheyWere)
{
    const std::string withForeign = Plist(true);
    const ProgramRun foreign = RunOn(withForeign);
    ASSERT_TRUE(foreign.reached) << foreign.errors;
    // The file was read: its logging dictionary opened every line from the debug level up,
    // among them the display's info lines as it opens the window (the channels' own level
    // shows errors alone).
    EXPECT_NE(foreign.errors.find("INFO ["), std::string::npos) << foreign.errors.substr(0, 2000);
    EXPECT_EQ(foreign.exitCode, 0) << foreign.errors;
    EXPECT_EQ(foreign.fileAfter, withForeign);

    const ProgramRun own = RunOn(Plist(false));
    ASSERT_TRUE(own.reached) << own.errors;
    ASSERT_EQ(own.page.pixels.size(), foreign.page.pixels.size());
    // Region by region, blocks of 64 x 64: the same page.
    constexpr std::uint32_t kBlock = 64;
    for (std::uint32_t top = 0; top < own.page.height; top += kBlock) {
        for (std::uint32_t left = 0; left < own.page.width; left += kBlock) {
            std::uint32_t differing = 0;
            for (std::uint32_t y = top; y < std::min(top + kBlock, own.page.height); ++y) {
                for (std::uint32_t x = left; x < std::min(left + kBlock, own.page.width); ++x) {
                    differing += own.page.At(x, y) != foreign.page.At(x, y) ? 1 : 0;
                }
            }
            EXPECT_EQ(differing, 0u) << "the block at (" << left << ", " << top << ")";
        }
    }
}

} // namespace
