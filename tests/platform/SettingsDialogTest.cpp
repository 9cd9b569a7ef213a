/** @file SettingsDialogTest.cpp Tests of the start-up settings dialog's logic: what it shows from "settings.cfg" and what OK and Cancel leave behind. */
#include "platform/shell/SettingsDialog.h"

#include "platform/shell/LogSink.h"
#include "platform/shell/SettingsFile.h"
#include "platform/shell/StartupSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The lines count by position: the sixth holds the music, the seventh the lobby host, the eighth
// whether the dialog is shown, the tenth and eleventh the video choices. The inner quotes are part
// of the lines, and each ends in CR LF.
const char* const kFirstStartFile = "0\r\n0\r\n0\r\n\"SCREEN_SIZE_X 1024\"\r\n\"SCREEN_SIZE_Y 768\"\r\n\"MUSIC_ON\"\r\n"
                                    "\"localhost\"\r\nSHOW_SETTINGS_DIALOG\r\n0\r\nNO_STRETCHED_VIDEO\r\nFULLSCREEN_MODE\r\n";

class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's files.
        folder = fs::temp_directory_path() / ("settings-dialog-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        path = (folder / "settings.cfg").string();
        // A file left in a folder of the same name would turn a first start into a later one.
        fs::remove(path);
    }
    void TearDown() override
    {
        // The runner refers to the function passed to Show, which is gone once Show has returned,
        // so it must not stay installed.
        Tarsk::SetSettingsDialogRunner(nullptr);
        Tarsk::RunningStartupSettings() = Tarsk::StartupSettings{};
        fs::remove_all(folder);
    }

    // Binary mode keeps the line ends exactly as given. The stream is a temporary, so the file is
    // closed and complete when the statement ends.
    void Write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    std::string Read() const
    {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }
    /// Runs the dialog, which shows its controls to `press`; answers the dialog's answer.
    bool Show(const std::function<bool(Tarsk::SettingsDialogControls&)>& press)
    {
        Tarsk::SetSettingsDialogRunner([&](Tarsk::SettingsDialogControls& controls) {
            // The copy is taken before `press` changes the controls, so `shown` holds what the
            // dialog offered and not what was chosen.
            shown = controls;
            return press(controls);
        });
        return Tarsk::ShowSettingsDialog(path);
    }

    fs::path folder;
    std::string path;
    Tarsk::SettingsDialogControls shown;
};

TEST_F(SettingsDialogTest, AFirstStartShowsTheDefaultsAndOKWritesElevenLines)
{
    EXPECT_TRUE(Show([](auto&) { return true; }));
    // The first value is dontShowThisDialog and the second says that music is on, so both are the
    // reverse of the running settings showSettingsDialog and musicOff. The host comes third, then
    // the two video choices.
    EXPECT_EQ(shown, (Tarsk::SettingsDialogControls{false, true, "localhost", false, false}));
    EXPECT_EQ(Read(), kFirstStartFile);
    const Tarsk::StartupSettings& settings = Tarsk::RunningStartupSettings();
    EXPECT_FALSE(settings.windowedMode);
    EXPECT_TRUE(settings.showSettingsDialog);
    EXPECT_FALSE(settings.musicOff);
    EXPECT_FALSE(settings.stretchedVideo);
    EXPECT_EQ(settings.lobbyHost, "localhost");
}

TEST_F(SettingsDialogTest, OKWritesTheControlsAndSetsTheRunningSettings)
{
    // The first five lines and the ninth carry values that differ from the defaults, so a writer
    // that put defaults there would be noticed.
    Write("1\r\n2\r\n3\r\nX\r\nY\r\n\"MUSIC_ON\"\r\n\"old.host\"\r\nNO_SETTINGS_DIALOG\r\n8\r\nNO_STRETCHED_VIDEO\r\n"
          "FULLSCREEN_MODE\r\n");
    EXPECT_TRUE(Show([](Tarsk::SettingsDialogControls& controls) {
        // Each control is set to the opposite of what the file gave, so every line with a control
        // has to change.
        controls = {false, false, "lobby.example", true, true};
        return true;
    }));
    EXPECT_EQ(shown, (Tarsk::SettingsDialogControls{true, true, "old.host", false, false}));
    // The unused lines stay as they were.
    EXPECT_EQ(Read(), "1\r\n2\r\n3\r\nX\r\nY\r\n\"MUSIC_OFF\"\r\n\"lobby.example\"\r\nSHOW_SETTINGS_DIALOG\r\n8\r\n"
                      "STRETCHED_VIDEO\r\nWINDOWED_MODE\r\n");
    const Tarsk::StartupSettings& settings = Tarsk::RunningStartupSettings();
    EXPECT_TRUE(settings.windowedMode);
    EXPECT_TRUE(settings.showSettingsDialog);
    EXPECT_TRUE(settings.musicOff);
    EXPECT_TRUE(settings.stretchedVideo);
    EXPECT_EQ(settings.lobbyHost, "lobby.example");
}

TEST_F(SettingsDialogTest, AnEmptyHostIsEmptyForTheRunAndWrittenAsTwoQuotes)
{
    EXPECT_TRUE(Show([](Tarsk::SettingsDialogControls& controls) {
        // An empty host is a choice of its own: it must not fall back to the default "localhost",
        // neither in the settings nor in the file.
        controls.serverHostname.clear();
        controls.dontShowThisDialog = true;
        return true;
    }));
    EXPECT_EQ(Tarsk::RunningStartupSettings().lobbyHost, "");
    EXPECT_FALSE(Tarsk::RunningStartupSettings().showSettingsDialog);
    // Reading back through the reader shows the lines as the next start will find them; the quotes
    // around the host are still there at this stage.
    const std::vector<std::string> lines = Tarsk::ReadSettingsLines(path);
    EXPECT_EQ(lines[6], "\"\"");
    EXPECT_EQ(lines[7], "NO_SETTINGS_DIALOG");
}

TEST_F(SettingsDialogTest, AHostBeyondTheLobbyHostsSizeIsCutAtACharacter)
{
    // 1022 bytes and a two-byte character: the character does not fit whole.
    const std::string host = std::string(1022, 'h') + "\xC3\xA9";
    EXPECT_TRUE(Show([&](Tarsk::SettingsDialogControls& controls) {
        controls.serverHostname = host;
        return true;
    }));
    // Keeping 1023 bytes would leave the first half of the two-byte character, which is broken
    // UTF-8, so the whole character goes and 1022 bytes remain.
    EXPECT_EQ(Tarsk::RunningStartupSettings().lobbyHost, std::string(1022, 'h'));
}

TEST_F(SettingsDialogTest, CancelChangesNeitherTheFileNorTheSettings)
{
    // One line is too few, and the reader fills up the rest for display. Cancel must not write
    // that filled form back.
    Write("short\r\n");
    EXPECT_FALSE(Show([](Tarsk::SettingsDialogControls& controls) {
        // The controls are changed before the refusal, so the test shows that the changes are
        // thrown away.
        controls.windowedMode = true;
        controls.serverHostname = "elsewhere";
        return false;
    }));
    EXPECT_EQ(Read(), "short\r\n");
    EXPECT_FALSE(Tarsk::RunningStartupSettings().windowedMode);
    EXPECT_EQ(Tarsk::RunningStartupSettings().lobbyHost, "localhost");
}

TEST_F(SettingsDialogTest, AFileThatCannotBeWrittenIsReportedAndOKStillCounts)
{
    // The folder "missing" does not exist, so the file cannot be opened for writing; the last
    // check shows that nothing creates it.
    path = (folder / "missing" / "settings.cfg").string();
    std::vector<std::string> logged;
    Tarsk::LogSink previous = Tarsk::SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
    const bool answer = Show([](Tarsk::SettingsDialogControls& controls) {
        controls.windowedMode = true;
        return true;
    });
    // The sink refers to the local `logged`, so it is taken out before the checks: a failing
    // ASSERT leaves the test at once and would skip this.
    Tarsk::SetLogSink(previous);
    EXPECT_TRUE(answer);
    // The choice holds for this run although it could not be saved.
    EXPECT_TRUE(Tarsk::RunningStartupSettings().windowedMode);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("ERROR [assert] file ("), std::string::npos) << logged[0];
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(SettingsDialogTest, TheControlsFollowTheLinesExactly)
{
    struct Case {
        const char* file;
        Tarsk::SettingsDialogControls controls;
    };
    // The second case misses each word by a little: no quotes, small letters, a space before or
    // after. A host loses a quote at either end even when the other is absent. In the last case a
    // lone quote gives an empty host, the empty eighth line hides the dialog, and the absent lines
    // take their defaults.
    const Case cases[] = {
        {"0\n0\n0\nx\ny\n\"MUSIC_ON\"\n\"h\"\nSHOW_SETTINGS_DIALOG\n0\nSTRETCHED_VIDEO\nWINDOWED_MODE\n",
         {false, true, "h", true, true}},
        // Anything but the exact words is the other choice.
        {"0\n0\n0\nx\ny\nMUSIC_ON\nh\"\nshow_settings_dialog\n0\n STRETCHED_VIDEO\nWINDOWED_MODE \n",
         {true, false, "h", false, false}},
        {"0\n0\n0\nx\ny\n\"MUSIC_OFF\"\n\"h\nSHOW_SETTINGS_DIALOG\n0\nNO_STRETCHED_VIDEO\nFULLSCREEN_MODE\n",
         {false, false, "h", false, false}},
        {"0\n0\n0\nx\ny\n\"MUSIC_ON\"\n\"\n\n", {true, true, "", false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file);
        // The lines pass through the reader first, so these cases also show that a bare LF ends a
        // line as CR LF does.
        EXPECT_EQ(Tarsk::ControlsFromLines(Tarsk::ReadSettingsLines(path)), c.controls);
    }
}

TEST_F(SettingsDialogTest, TheReaderKeepsElevenCompletedLinesAndFillsAShortFile)
{
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> lines;
    };
    // Two lines short of the full eleven, so the cases can add to it line by line.
    const std::string nine = "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\n";
    // A missing line takes the default of its own position: after "x" comes the second default,
    // not the first. The unfinished "k" counts as missing, so the eleventh line becomes
    // FULLSCREEN_MODE.
    const Case cases[] = {
        {"nine lines gain both video lines", nine,
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "NO_STRETCHED_VIDEO", "FULLSCREEN_MODE"}},
        {"ten lines gain the window line", nine + "j\r\n",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "FULLSCREEN_MODE"}},
        {"lines past the eleventh are left", nine + "j\r\nk\r\nl\r\nm\r\n",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}},
        {"a last line without its end is not kept", nine + "j\r\nk",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "FULLSCREEN_MODE"}},
        {"a short file takes the rest of the defaults", "x\n",
         {"x", "0", "0", "\"SCREEN_SIZE_X 1024\"", "\"SCREEN_SIZE_Y 768\"", "\"MUSIC_ON\"", "\"localhost\"",
          "SHOW_SETTINGS_DIALOG", "0", "NO_STRETCHED_VIDEO", "FULLSCREEN_MODE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.file);
        EXPECT_EQ(Tarsk::ReadSettingsLines(path), c.lines);
    }

    Write(std::string(2000, 'z') + "\r\n" + nine);
    const std::vector<std::string> lines = Tarsk::ReadSettingsLines(path);
    // Stops the test before the two lines below are indexed in a list that is too short.
    ASSERT_GE(lines.size(), 2U);
    // Of 2000 characters 1023 are kept, and the other 977 are skipped up to the line's end;
    // otherwise they would turn up as the second line in place of "a".
    EXPECT_EQ(lines[0], std::string(1023, 'z'));
    EXPECT_EQ(lines[1], "a");
}

} // namespace
