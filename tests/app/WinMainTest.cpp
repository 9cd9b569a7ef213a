/** @file WinMainTest.cpp Tests of the entry's early ends: the cancelled settings dialog and the window that cannot be made. */
#include "app/WinMain.h"

#include "EndedProcess.h"
#include "app/StartUp.h"
#include "app/StartUpSettings.h"
#include "platform/shell/GameWindowWrapper.h"
#include "platform/shell/SettingsDialog.h"
#include "platform/shell/StartupSettings.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/WindowCreation.h"
#include "support/TempDataFolder.h"
#include "support/WindowlessDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

/// The data that start-up reads before its window: the terrain, the texts, the keywords.
class WinMainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder : {"db", "config"}) {
            std::filesystem::copy(std::filesystem::path(BRANNOCH_DEMO_DATA) / folder, folder_.Root() / folder,
                                  std::filesystem::copy_options::recursive);
        }
        Tarsk::SetSettingsDialogRunner([this](Tarsk::SettingsDialogControls&) {
            ++dialogs_;
            return false;
        });
        Tarsk::SetAlertFunction([this](const std::string& caption, const std::string& text,
                                       const std::vector<std::string>&) {
            alerts_.push_back(caption + ": " + text);
            return 0;
        });
    }
    void TearDown() override
    {
        ShutDown();
        Tarsk::SetSettingsDialogRunner({});
        Tarsk::SetAlertFunction({});
        Tarsk::RunningStartupSettings() = {};
        GetStartUpSettings() = {};
    }
    /// The code that WinMain ended the process with; -1 when it returned.
    static int EndCode()
    {
        return EndCodeOf([] { WinMain(nullptr, nullptr, "", 0); });
    }

    TempDataFolder folder_;
    int dialogs_ = 0;
    std::vector<std::string> alerts_;
};

TEST_F(WinMainTest, ACancelledSettingsDialogEndsTheProcessWithCodeZero)
{
    // No settings file: the dialog shows.
    EXPECT_EQ(EndCode(), 0);
    EXPECT_EQ(dialogs_, 1);
    EXPECT_FALSE(folder_.Exists("history.txt")) << "nothing of the start-up has run";
}

TEST_F(WinMainTest, AWindowThatCannotBeMadeIsToldAndEndsTheProcessWithAnError)
{
    folder_.Write("settings.cfg", "0\r\n0\r\n0\r\n0\r\n0\r\n\"MUSIC_OFF\"\r\n\"\"\r\nNO_SETTINGS_DIALOG\r\n");
    folder_.Write("music.ini", "a\nb\nMUSIC=tunes\n");
    // The one game window exists already.
    Tarsk::SetDisplayDeviceFactory([]() -> std::unique_ptr<Tarsk::DisplayDevice> {
        return std::make_unique<WindowlessDisplay>();
    });
    Windows::HWND other = Windows::CreateWindowEx(0, "", "", 0, 0, 0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);

    testing::internal::CaptureStderr();
    const int code = EndCode();
    const std::string error = testing::internal::GetCapturedStderr();
    Windows::DestroyWindow(other);
    Tarsk::SetDisplayDeviceFactory(nullptr);

    EXPECT_EQ(code, 1);
    EXPECT_EQ(dialogs_, 0);
    EXPECT_EQ(alerts_, std::vector<std::string>{"Brannoch: Error Creating Window!"});
    EXPECT_NE(error.find("the game window could not be created"), std::string::npos) << error;
    // What came before the window: the settings, the music folder, the emptied history.
    EXPECT_TRUE(Tarsk::RunningStartupSettings().musicOff);
    EXPECT_EQ(Tarsk::RunningStartupSettings().lobbyHost, "localhost");
    EXPECT_EQ(GetStartUpSettings().musicFolder, "tunes");
    EXPECT_EQ(GetStartUpSettings().gameName, "Brannoch");
    EXPECT_TRUE(folder_.Exists("history.txt"));
}

} // namespace
