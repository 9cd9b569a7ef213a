/** @file ShellInputTest.cpp The shell's input on a real display: a click pushed into the game window, the settings dialog pressed by pushed events. */
#include "platform/shell/FSApplication.h"
#include "platform/shell/GameAppDelegate.h"
#include "platform/shell/GameWindowWrapper.h"
#include "platform/shell/SettingsDialog.h"
#include "platform/shell/SettingsDialogWindow.h"
#include "platform/shell/StartupSettings.h"
#include "platform/win32/MessageQueue.h"
#include "platform/win32/WindowCreation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Feeds SDL events into the shell and checks what comes out at the far end. One test pushes focus
// and a press at a game window, lets DispatchEvent turn them into queued messages and reads those
// with PeekMessage. The other queues presses and a text input before the settings dialog opens,
// then checks the running settings and the file written. The event queue, the message queue and
// the running settings are shared beyond a single test, so TearDown puts them back.
class ShellInputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override
    {
        // The dialog test leaves the member null, as does an ASSERT that fails early. A window
        // that was made goes while the video subsystem still runs.
        if (window != nullptr) {
            Windows::DestroyWindow(window);
        }
        Tarsk::SetViewEventHandler(nullptr);
        Tarsk::DrainMessages(nullptr);
        Tarsk::RunningStartupSettings() = Tarsk::StartupSettings{};
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Hands every waiting event to the run loop's handling, as its turns do.
    static void DispatchWaitingEvents()
    {
        for (SDL_Event event; SDL_PollEvent(&event) == 1;) {
            Tarsk::DispatchEvent(event);
        }
    }

    // Only 1 means queued: SDL_PushEvent gives 0 for a filtered event and a negative number on
    // failure. The assertion leaves just this helper, so the calling test carries on after a
    // failed push.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static SDL_Event Button(Uint32 type, Uint32 windowID, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = windowID;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    Windows::HWND window = nullptr;
};

TEST_F(ShellInputTest, AClickPushedIntoTheGameWindowArrivesAsAMoveAndALeftButtonDown)
{
    window = Windows::CreateWindowEx(0, "GameWindow", "Game", 0, 0, 0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    auto& wrapper = *static_cast<Tarsk::GameWindowWrapper*>(window);
    wrapper.Open(0, 1024, 768, 16, false);
    ASSERT_NE(wrapper.GetGameWindow(), nullptr);
    Tarsk::FSApplication::Install();
    // Opening the window can queue SDL events of its own, which may become messages. Both queues
    // are emptied so that the checks start from the events pushed below.
    DispatchWaitingEvents();
    Tarsk::DrainMessages(nullptr);

    const Uint32 id = SDL_GetWindowID(wrapper.GetGameWindow());
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = id;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(focus);
    Push(Button(SDL_MOUSEBUTTONDOWN, id, 100, 50));
    DispatchWaitingEvents();

    std::vector<Windows::MSG> messages;
    for (Windows::MSG msg; Windows::PeekMessage(&msg, nullptr, 0, 0, Windows::PM_REMOVE) == 1;) {
        messages.push_back(msg);
    }
    // The X server may add a motion of its own pointer afterwards (a window of an earlier
    // test left it over this one): the click is the last button down and what came just before.
    const auto last = std::find_if(messages.rbegin(), messages.rend(),
                                   [](const Windows::MSG& msg) { return msg.message == 0x201u; });
    // The search runs from the back, so the next reverse iterator is the message queued just
    // before the press. The second assertion keeps that step from reading past the front when the
    // press came first.
    ASSERT_NE(last, messages.rend());
    ASSERT_NE(std::next(last), messages.rend());
    const Windows::MSG& down = *last;
    const Windows::MSG& move = *std::next(last);
    EXPECT_EQ(move.message, 0x200u);
    EXPECT_EQ(move.wParam, 0u);
    // The position packs y into the high 16 bits and x into the low ones: 50 is 0x32 and 100 is
    // 0x64, hence 0x00320064. The move carries no button in wParam although the press follows it.
    EXPECT_EQ(move.lParam, 0x00320064u);
    EXPECT_EQ(down.message, 0x201u);
    EXPECT_EQ(down.wParam, 1u);
    EXPECT_EQ(down.lParam, 0x00320064u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(down.hwnd), 0xFFFFFFFCu);
}

TEST_F(ShellInputTest, TheSettingsDialogIsPressedByPushedEvents)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "shell-input-settings.cfg";
    std::filesystem::remove(path);
    using namespace Tarsk::SettingsDialogLayout;
    const auto centre = [](const SDL_Rect& r) { return SDL_Point{r.x + r.w / 2, r.y + r.h / 2}; };
    // Windowed mode ticked, a letter added to the host, then OK.
    for (const SDL_Rect* control : {&kWindowedBox, &kOKButton}) {
        // The text must go in before the OK press, which ends the dialog, so the second turn
        // queues it first.
        if (control == &kOKButton) {
            SDL_Event text{};
            text.type = SDL_TEXTINPUT;
            std::strcpy(text.text.text, "2");
            Push(text);
        }
        const SDL_Point point = centre(*control);
        // Window ID 0, because the dialog's window does not exist yet when these are queued.
        Push(Button(SDL_MOUSEBUTTONDOWN, 0, point.x, point.y));
        Push(Button(SDL_MOUSEBUTTONUP, 0, point.x, point.y));
    }

    EXPECT_TRUE(Tarsk::ShowSettingsDialog(path.string()));

    EXPECT_TRUE(Tarsk::RunningStartupSettings().windowedMode);
    EXPECT_EQ(Tarsk::RunningStartupSettings().lobbyHost, "localhost2");
    std::ostringstream written;
    // Binary mode keeps the CRLF line ends for the comparison. A file that is missing gives an
    // empty text and fails it.
    written << std::ifstream(path, std::ios::binary).rdbuf();
    EXPECT_EQ(written.str(), "0\r\n0\r\n0\r\n\"SCREEN_SIZE_X 1024\"\r\n\"SCREEN_SIZE_Y 768\"\r\n\"MUSIC_ON\"\r\n"
                             "\"localhost2\"\r\nSHOW_SETTINGS_DIALOG\r\n0\r\nNO_STRETCHED_VIDEO\r\nWINDOWED_MODE\r\n");
    std::filesystem::remove(path);
}

} // namespace
