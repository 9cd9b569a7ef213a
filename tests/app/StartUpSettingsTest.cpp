/** @file StartUpSettingsTest.cpp Tests of what start-up reads before the window: the lines of "settings.cfg" and the music folder. */
#include "app/StartUpSettings.h"

#include "platform/shell/StartupSettings.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The file's lines, each ended by CR LF as the settings dialog writes them.
std::string SettingsFile(const std::vector<std::string>& lines)
{
    // The last line gets its CR LF too, so a list of eleven entries gives eleven ended lines and
    // an empty list gives an empty file.
    std::string file;
    for (const std::string& line : lines) {
        file += line + "\r\n";
    }
    return file;
}

// Both settings records are reached through global accessors and outlive a test. SetUp therefore
// puts the start-up defaults in place and TearDown empties both records, so that no test sees what
// an earlier one has read.
class StartUpSettingsTest : public ::testing::Test {
protected:
    // A null command line counts as none: the defaults are set with the debug flag off.
    void SetUp() override { SetStartUpDefaults(nullptr); }
    void TearDown() override
    {
        Tarsk::RunningStartupSettings() = {};
        GetStartUpSettings() = {};
    }
    TempDataFolder folder_;
};

TEST_F(StartUpSettingsTest, ReadsTheLinesItUsesOfTheSettingsFile)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool musicOff;
        std::string lobbyHost;
        bool showDialog;
        bool stretched;
        bool windowed;
    };
    const std::vector<std::string> full = {"0", "0", "0", "\"SCREEN_SIZE_X 1280\"", "\"SCREEN_SIZE_Y 1024\"",
                                           "\"MUSIC_OFF\"", "\"lobby.example\"", "NO_SETTINGS_DIALOG", "0",
                                           "NO_STRETCHED_VIDEO", "FULLSCREEN_MODE"};
    std::vector<std::string> musicOn = full;
    musicOn[5] = "\"MUSIC_ON\"";
    std::vector<std::string> shortHost = full;
    // Just the two quotes: nothing lies between them, so the host stays "localhost".
    shortHost[6] = "\"\"";
    std::vector<std::string> threeCharacterHost = full;
    // Three characters are the shortest host that is taken: without its first and last character,
    // "a" in quotes leaves a.
    threeCharacterHost[6] = "\"a\"";
    std::vector<std::string> others = full;
    others[7] = "SHOW_SETTINGS_DIALOG";
    others[9] = "STRETCHED_VIDEO";
    others[10] = "WINDOWED_MODE";
    const std::vector<std::string> nineLines(full.begin(), full.begin() + 9);
    const Case cases[] = {
        {"every line", full, true, "lobby.example", false, false, false},
        {"music on", musicOn, false, "lobby.example", false, false, false},
        {"a host of two characters keeps the built-in one", shortHost, true, "localhost", false, false, false},
        {"a host of three characters is its middle", threeCharacterHost, true, "a", false, false, false},
        {"the other words", others, true, "lobby.example", true, true, true},
        {"nine lines leave stretching and the window on", nineLines, true, "lobby.example", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an emptied record. Without this the last case would prove nothing:
        // "the other words" has just set stretching and the window to true, the very values that
        // nine lines are expected to leave untouched.
        Tarsk::RunningStartupSettings() = {};
        folder_.Write("settings.cfg", SettingsFile(c.lines));
        ReadSettingsFile("settings.cfg");
        const Tarsk::StartupSettings& running = Tarsk::RunningStartupSettings();
        EXPECT_EQ(running.musicOff, c.musicOff);
        EXPECT_EQ(running.lobbyHost, c.lobbyHost);
        EXPECT_EQ(running.showSettingsDialog, c.showDialog);
        EXPECT_EQ(running.stretchedVideo, c.stretched);
        EXPECT_EQ(running.windowedMode, c.windowed);
        // Whatever line 4 asks for, the mode stays 1024 x 768.
        EXPECT_EQ(GetStartUpSettings().screenWidth, 1024);
        EXPECT_EQ(GetStartUpSettings().screenHeight, 768);
    }
}

TEST_F(StartUpSettingsTest, WithoutTheFileTheDefaultsHoldAndTheDialogShows)
{
    // No settings file has been written in this test, so the values checked below are those that
    // SetUp left, and the dialog is to show.
    ReadSettingsFile("settings.cfg");
    EXPECT_TRUE(Tarsk::RunningStartupSettings().showSettingsDialog);
    EXPECT_EQ(Tarsk::RunningStartupSettings().lobbyHost, "localhost");
    EXPECT_EQ(GetStartUpSettings().gameName, "Brannoch");
    EXPECT_EQ(Tarsk::RunningStartupSettings().lobbyPort, 33943);
    EXPECT_EQ(GetStartUpSettings().musicFolder, "music");
}

TEST_F(StartUpSettingsTest, TheDebugFlagIsTheCommandLineDebugInAnyCase)
{
    // The whole command line is compared, not its beginning: "DEBUGGER" starts with the word and
    // still leaves the flag off. An empty line and a null one do the same.
    const struct {
        const char* line;
        bool debug;
    } cases[] = {{"DEBUG", true}, {"debug", true}, {"DeBuG", true}, {"DEBUGGER", false}, {"", false}, {nullptr, false}};
    for (const auto& c : cases) {
        // Clears the flag of the case before, so that a true left by "DeBuG" cannot be taken for
        // the answer to "DEBUGGER".
        GetStartUpSettings() = {};
        SetStartUpDefaults(c.line);
        EXPECT_EQ(GetStartUpSettings().debug, c.debug) << (c.line != nullptr ? c.line : "no command line");
    }
}

TEST_F(StartUpSettingsTest, TheMusicFolderIsTheThirdLineReadFromItsSeventhCharacter)
{
    // "MUSIC=" takes up six characters, so the folder starts at the seventh: "MUSIC=tunes" gives
    // "tunes". A third line with nothing after the sixth character, or no third line at all,
    // leaves the folder as it was.
    const struct {
        const char* what;
        const char* file;
        const char* folder;
    } cases[] = {
        {"lines ending in LF", "[music]\nlist=playlist.txt\nMUSIC=tunes\n", "tunes"},
        // Every CR LF is a line and an empty one: the third read is the second line.
        {"lines ending in CR LF", "[music]\r\nMUSIC=songs\r\nMUSIC=other\r\n", "songs"},
        {"a third line of six characters", "a\nb\nMUSIC=\n", "music"},
        {"two lines", "a\nb\n", "music"},
    };
    for (const auto& c : cases) {
        // Set again for each case, since the last two expect an unchanged folder; otherwise
        // "songs" from the second case would still stand there.
        GetStartUpSettings().musicFolder = "music";
        folder_.Write("music.ini", c.file);
        ReadMusicFile("music.ini");
        EXPECT_EQ(GetStartUpSettings().musicFolder, c.folder) << c.what;
    }
    // A missing file is no error: the folder set here is kept.
    GetStartUpSettings().musicFolder = "music";
    ReadMusicFile("missing.ini");
    EXPECT_EQ(GetStartUpSettings().musicFolder, "music");
}

} // namespace
