/** @file GameAppDelegateTest.cpp The run loop between SDL's events and the game's frame steps, and how the process ends. */
#include "platform/shell/GameAppDelegate.h"

#include "platform/shell/GameWindowWrapper.h"
#include "platform/shell/TarskPaths.h"
#include "platform/win32/Timer.h"
#include "platform/win32/WindowCreation.h"

#include "support/TempPreferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The run's doings in order: 't' a timer, 'e' an event of the test's, 's' a frame step.
std::string g_trace;
int g_steps = 0;
/// The step that answers 0.
int g_lastStep = 0;
/// The step that asks to quit, 0 for none.
int g_quitAtStep = 0;

void Say(const std::string& text)
{
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

void PushEvents(int count)
{
    for (int i = 0; i < count; ++i) {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    }
}

void PushQuit()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void RecordEvent(const SDL_Event& event)
{
    if (event.type == SDL_USEREVENT) {
        g_trace += 'e';
    }
}

/// A window that has every mode it is asked for, counts its raisings and says when it closes.
class TestDevice final : public Tarsk::DisplayDevice {
public:
    std::optional<Tarsk::DisplayMode> BestMode(int, int, int wide, int high, int, bool) override
    {
        return Tarsk::DisplayMode{wide, high, 16, 60};
    }
    Tarsk::DisplayMode CurrentMode(int) override { return {1280, 1024, 32, 60}; }
    bool HasPixelFormat(const Tarsk::ScreenState&, int) override { return true; }
    void Apply(Tarsk::ScreenState&, int) override {}
    void GiveBack(const Tarsk::ScreenState&) override {}
    void Close() override { Say(" window closed"); }
    void Present() override {}
    void Raise() override { ++raised; }
    SDL_Window* Window() override { return nullptr; }
    std::optional<Windows::RECT> ContentRect() override { return std::nullopt; }
    std::optional<Windows::RECT> FrameRect() override { return std::nullopt; }

    static inline int raised = 0;
};

std::unique_ptr<Tarsk::DisplayDevice> MakeTestDevice()
{
    return std::make_unique<TestDevice>();
}

void FireTimer(Tarsk::Timer*, void*)
{
    g_trace += 't';
}

/// The game's entry: its window, a timer already due, and two events waiting.
void StartGame()
{
    Tarsk::SetDisplayDeviceFactory(MakeTestDevice);
    Windows::CreateWindowEx(0, "", "", 0, 0, 0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
    Tarsk::InstallTimer(std::chrono::milliseconds(0), std::chrono::hours(1), FireTimer, nullptr);
    PushEvents(2);
}

int Step()
{
    ++g_steps;
    g_trace += 's';
    Say(" step " + std::to_string(g_steps));
    if (g_steps == 1) {
        PushEvents(2);
    }
    if (g_steps == g_quitAtStep) {
        PushQuit();
    }
    return g_steps == g_lastStep ? 0 : 1;
}

void Ended()
{
    Say(" ended " + g_trace);
}

/// Runs the shell on SDL's windowless driver with the test's hooks.
void RunGame(int lastStep, int quitAtStep)
{
    g_lastStep = lastStep;
    g_quitAtStep = quitAtStep;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    Tarsk::SetViewEventHandler(RecordEvent);
    Tarsk::RunApplication(Tarsk::GameHooks{StartGame, Step, Ended});
    Say(" returned");
}

class GameAppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(GameAppDelegateTest, EventsComeOneATurnAndTheStepRunsOnEveryTurnWithoutOne)
{
    // After the entry, the due timer, then each waiting event takes a turn of its own; the
    // last step's 0 ends the game, the window closes, the process ends with 0.
    EXPECT_EXIT(RunGame(3, 0), testing::ExitedWithCode(0),
                AllOf(HasSubstr(" ended teeseess window closed"), Not(HasSubstr("returned"))));
}

TEST_F(GameAppDelegateTest, AQuitWhileTheGameRunsEndsTheProcessAtOnceWithZero)
{
    EXPECT_EXIT(RunGame(5, 1), testing::ExitedWithCode(0),
                AllOf(HasSubstr("step 1"), Not(HasSubstr("step 2")), Not(HasSubstr("ended")),
                      Not(HasSubstr("closed"))));
}

TEST_F(GameAppDelegateTest, TheFoldersOfDataDirsAreMadeBesideTheProgram)
{
    const std::filesystem::path made = Tarsk::GetBundleFolder() + "delegate-test/scenarios/save games";
    struct Case {
        const char* defaults;
        bool madeFolder;
    };
    const Case cases[] = {
        {"<plist version=\"1.0\"><dict><key>dataDirs</key><array>"
         "<string>delegate-test/scenarios/save games</string></array></dict></plist>",
         true},
        {"<plist version=\"1.0\"><dict><key>logging</key><dict/></dict></plist>", false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(Tarsk::GetBundleFolder() + "delegate-test");
        TempPreferences prefs;
        prefs.WriteDefaults(c.defaults);
        EXPECT_EXIT(RunGame(1, 0), testing::ExitedWithCode(0), HasSubstr("ended"));
        EXPECT_EQ(std::filesystem::is_directory(made), c.madeFolder) << c.defaults;
    }
    std::filesystem::remove_all(Tarsk::GetBundleFolder() + "delegate-test");
}

TEST_F(GameAppDelegateTest, WithoutVideoTheRunAnswersOneAndSaysWhy)
{
    TempPreferences prefs;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "no-such-driver");
    g_steps = 0;
    const Tarsk::GameHooks hooks{StartGame, Step, Ended};

    EXPECT_EQ(Tarsk::RunApplication(hooks), 1);

    EXPECT_EQ(g_steps, 0);
    EXPECT_EQ(Tarsk::GetWindowWrapper(), nullptr);
    const std::vector<std::string> lines = prefs.LinesOf("GameAppDelegate.cpp");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("ERROR [GameAppDelegate.cpp] Cannot start the video: "));
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
}

SDL_Event WindowEvent(SDL_WindowEventID id)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

TEST_F(GameAppDelegateTest, HidingAFullScreenGameGoesWindowedUntilItIsShownAgain)
{
    Tarsk::SetViewEventHandler(nullptr);
    for (const bool fullscreen : {true, false}) {
        TestDevice::raised = 0;
        Tarsk::GameWindowWrapper wrapper(1024, 768, std::make_unique<TestDevice>());
        wrapper.Open(0, 1024, 768, 16, fullscreen);

        Tarsk::DispatchEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
        EXPECT_FALSE(wrapper.IsFullscreen());
        EXPECT_EQ(wrapper.SavedStates(), fullscreen ? 1 : 0);
        Tarsk::DispatchEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
        EXPECT_EQ(wrapper.IsFullscreen(), fullscreen);
        EXPECT_EQ(wrapper.SavedStates(), 0);
        EXPECT_EQ(TestDevice::raised, fullscreen ? 1 : 0);
        // Restored again without a hiding first: nothing to go back to.
        Tarsk::DispatchEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
        EXPECT_EQ(wrapper.IsFullscreen(), fullscreen);
    }
}

TEST_F(GameAppDelegateTest, TheApplicationIsActiveWhileItsWindowHasTheFocus)
{
    Tarsk::SetViewEventHandler(RecordEvent);
    g_trace.clear();
    Tarsk::DispatchEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(Tarsk::IsApplicationActive());
    Tarsk::DispatchEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(Tarsk::IsApplicationActive());
    // The view sees the events the loop handled too.
    SDL_Event own{};
    own.type = SDL_USEREVENT;
    Tarsk::DispatchEvent(own);
    EXPECT_EQ(g_trace, "e");
    Tarsk::SetViewEventHandler(nullptr);
}

} // namespace
