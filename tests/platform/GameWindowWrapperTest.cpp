/** @file GameWindowWrapperTest.cpp The game window's choice of display state and its temporary windowed mode, on a display of the test's own. */
#include "platform/shell/GameWindowWrapper.h"

#include "support/TempPreferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tarsk::DisplayMode;
using Tarsk::ScreenState;

/// One question for a full-screen mode: bits, width, height, rate, stretched.
struct ModeQuestion {
    int bits, wide, high, rate;
    bool stretched;
    // Lets the tests compare whole lists, so the order and number of the questions are checked as
    // well as their content.
    bool operator==(const ModeQuestion&) const = default;
};

/// One pixel-format try: samples, stencil, depth.
struct FormatTry {
    int samples, stencil, depth;
    bool operator==(const FormatTry&) const = default;
};

/// What the display was asked and what it answers, kept outside the device the wrapper owns.
struct FakeDisplay {
    std::vector<std::optional<DisplayMode>> modeAnswers; ///< by question, none after the last
    // The desktop's mode. A windowed state takes its 32 bits from here, whatever depth was asked
    // for.
    DisplayMode current{1280, 1024, 32, 60};
    int formatFoundAtTry = -1; ///< -1: no pixel format exists
    std::vector<ModeQuestion> modeQuestions;
    std::vector<FormatTry> formatTries;
    std::vector<ScreenState> applied;
    int givenBack = 0;
    int closed = 0;
};

class FakeDevice final : public Tarsk::DisplayDevice {
public:
    // Keeps a reference only, so the display must outlive the wrapper that owns this device. Tests
    // declare the display first, or use the fixture's.
    explicit FakeDevice(FakeDisplay& display) : display_(display) {}

    std::optional<DisplayMode> BestMode(int, int bits, int wide, int high, int rate, bool stretched) override
    {
        // The index is taken before the question is recorded, so question 0 gets answer 0. An
        // empty entry and a question past the end both mean that no such mode exists.
        const std::size_t question = display_.modeQuestions.size();
        display_.modeQuestions.push_back({bits, wide, high, rate, stretched});
        return question < display_.modeAnswers.size() ? display_.modeAnswers[question] : std::nullopt;
    }
    DisplayMode CurrentMode(int) override { return display_.current; }
    bool HasPixelFormat(const ScreenState& state, int) override
    {
        display_.formatTries.push_back({state.mAntiAlias, state.mStencilBits, state.mDepthBits});
        // The try was just recorded, so size minus one is its own index, counted from 0. With -1
        // no try ever matches.
        return static_cast<int>(display_.formatTries.size()) - 1 == display_.formatFoundAtTry;
    }
    // Stores a copy, so the record keeps the state as it was at this call even if the wrapper
    // changes its own later.
    void Apply(ScreenState& state, int) override { display_.applied.push_back(state); }
    void GiveBack(const ScreenState&) override { ++display_.givenBack; }
    void Close() override { ++display_.closed; }
    void Present() override {}
    void Raise() override {}
    SDL_Window* Window() override { return nullptr; }
    std::optional<Windows::RECT> ContentRect() override { return std::nullopt; }
    std::optional<Windows::RECT> FrameRect() override { return std::nullopt; }

private:
    FakeDisplay& display_;
};

class GameWindowWrapperTest : public ::testing::Test {
protected:
    // The braced return builds the wrapper directly in the caller's variable, with no copy or
    // move. That matters because GetWindowWrapper answers the wrapper's address.
    Tarsk::GameWindowWrapper MakeWrapper() { return {1024, 768, std::make_unique<FakeDevice>(display)}; }

    std::vector<std::string> Lines() { return prefs.LinesOf("GameWindowWrapper.cpp"); }
    std::vector<std::string> Errors()
    {
        std::vector<std::string> errors;
        for (const std::string& line : Lines()) {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test that leaves out lines of other levels.
            if (line.rfind("ERROR ", 0) == 0) {
                errors.push_back(line);
            }
        }
        return errors;
    }

    TempPreferences prefs;
    FakeDisplay display;
};

TEST_F(GameWindowWrapperTest, FullScreenTakesTheSizeAndBitsOfTheModeTheDisplayChose)
{
    display.modeAnswers = {DisplayMode{1280, 960, 32, 75}};
    display.formatFoundAtTry = 0;
    Tarsk::GameWindowWrapper wrapper(1024, 768, std::make_unique<FakeDevice>(display));

    wrapper.Open(0, 1024, 768, 16, true);

    // Open was given no rate and no stretching, so there is exactly one question, with rate 0 for
    // any rate.
    EXPECT_EQ(display.modeQuestions, (std::vector<ModeQuestion>{{16, 1024, 768, 0, false}}));
    ASSERT_EQ(display.applied.size(), 1u);
    const ScreenState& shown = display.applied[0];
    EXPECT_EQ(shown.mFullscreen, 1);
    // The request was 1024 by 768 at 16 bits. The display's answer replaces size and depth
    // together, so the state matches the mode really shown.
    EXPECT_EQ(shown.mWide, 1280);
    EXPECT_EQ(shown.mHigh, 960);
    EXPECT_EQ(shown.mColorBits, 32);
    EXPECT_EQ(shown.mFullMode, (DisplayMode{1280, 960, 32, 75}));
    EXPECT_EQ(shown.mDepthBits, 24);
    EXPECT_EQ(shown.mForceSync, 1);
    EXPECT_TRUE(wrapper.IsFullscreen());
    EXPECT_EQ(wrapper.Now(), shown);
    EXPECT_TRUE(Errors().empty());
}

// Each question drops one wish: first stretching, then the rate. A wish that was not made gets no
// question of its own, so with rate 0 the last two steps fall together and the list is one
// shorter.
TEST_F(GameWindowWrapperTest, TheModeIsSoughtStretchedFirstThenAtTheRateThenAtAnyRate)
{
    struct Case {
        bool stretched;
        int rate;
        std::vector<ModeQuestion> questions; ///< when the display has no mode at all
    };
    const Case cases[] = {
        {false, 0, {{16, 800, 600, 0, false}}},
        {false, 60, {{16, 800, 600, 60, false}, {16, 800, 600, 0, false}}},
        {true, 0, {{16, 800, 600, 0, true}, {16, 800, 600, 0, false}}},
        {true, 60, {{16, 800, 600, 60, true}, {16, 800, 600, 60, false}, {16, 800, 600, 0, false}}},
    };
    for (const Case& c : cases) {
        // A fresh display per row starts the question count at 0. It stands before the wrapper so
        // that it is destroyed after it.
        FakeDisplay none;
        Tarsk::GameWindowWrapper wrapper(800, 600, std::make_unique<FakeDevice>(none));
        wrapper.Open(0, 800, 600, 16, true, c.rate, true, 0, c.stretched);
        EXPECT_EQ(none.modeQuestions, c.questions) << c.stretched << " " << c.rate;
        // With no mode found, Open stops before the display is touched.
        EXPECT_TRUE(none.applied.empty());
    }
    // A mode found at the second question ends the search there.
    display.modeAnswers = {std::nullopt, DisplayMode{800, 600, 16, 60}};
    Tarsk::GameWindowWrapper wrapper = MakeWrapper();
    wrapper.Open(0, 800, 600, 16, true, 60, true, 0, true);
    // The third question, for any rate, is left out because the second was answered.
    EXPECT_EQ(display.modeQuestions.size(), 2u);
    ASSERT_EQ(display.applied.size(), 1u);
}

TEST_F(GameWindowWrapperTest, RefusedStatesChangeNothing)
{
    Tarsk::GameWindowWrapper wrapper = MakeWrapper();

    // The display has no answers prepared, so the search for a mode fails and must be reported
    // once.
    wrapper.Open(0, 1024, 768, 16, true);
    EXPECT_EQ(Errors(), std::vector<std::string>{"ERROR [GameWindowWrapper.cpp] Cannot find a fullscreen display mode!"});

    // A zero width or height is refused before any pixel format is tried, which the empty list of
    // tries below confirms.
    for (const auto& [wide, high] : {std::pair{0, 768}, std::pair{1024, 0}}) {
        ScreenState state;
        state.mWide = wide;
        state.mHigh = high;
        EXPECT_FALSE(wrapper.PrepareScreenStateForUse(state, 0)) << wide << "x" << high;
    }
    EXPECT_TRUE(display.applied.empty());
    EXPECT_TRUE(display.formatTries.empty());
    EXPECT_EQ(display.givenBack, 0);
    // The wrapper still holds its initial state; a refused one must not be kept as the current
    // state.
    EXPECT_EQ(wrapper.Now(), ScreenState{});
}

TEST_F(GameWindowWrapperTest, AWindowTakesTheBitsOfTheDisplaysMode)
{
    Tarsk::GameWindowWrapper wrapper = MakeWrapper();

    wrapper.Open(0, 1024, 768, 16, false);

    ASSERT_EQ(display.applied.size(), 1u);
    EXPECT_EQ(display.applied[0].mFullscreen, 0);
    EXPECT_EQ(display.applied[0].mWide, 1024);
    EXPECT_EQ(display.applied[0].mHigh, 768);
    // 16 bits were asked for, but a window shares the desktop's mode, which has 32.
    EXPECT_EQ(display.applied[0].mColorBits, 32);
    EXPECT_FALSE(display.applied[0].mFullMode);
    EXPECT_TRUE(display.modeQuestions.empty());
    // The first reset asks for the wait state, which has nothing to show.
    EXPECT_TRUE(wrapper.InWaitState());
}

// Samples are halved down to 2 and then 0, next the stencil goes, and last the depth falls from 24
// to 16 to 0. What was given up is not restored in later tries. A depth of -1 starts at 24, while
// 0 stays 0, which leaves only two tries in the fourth row.
TEST_F(GameWindowWrapperTest, PixelFormatsAreTriedWithFewerSamplesThenNoStencilThenLessDepth)
{
    struct Case {
        int samples;
        int depth;
        int foundAtTry;
        std::vector<FormatTry> tries;
        FormatTry kept;
    };
    const Case cases[] = {
        {8, -1, -1, {{8, 8, 24}, {4, 8, 24}, {2, 8, 24}, {0, 8, 24}, {0, 0, 24}, {0, 0, 16}, {0, 0, 0}}, {0, 0, 0}},
        {8, -1, 2, {{8, 8, 24}, {4, 8, 24}, {2, 8, 24}}, {2, 8, 24}},
        {0, -1, -1, {{0, 8, 24}, {0, 0, 24}, {0, 0, 16}, {0, 0, 0}}, {0, 0, 0}},
        {0, 0, -1, {{0, 8, 0}, {0, 0, 0}}, {0, 0, 0}},
        {4, 32, 0, {{4, 8, 32}}, {4, 8, 32}},
    };
    for (const Case& c : cases) {
        FakeDisplay formats;
        formats.formatFoundAtTry = c.foundAtTry;
        Tarsk::GameWindowWrapper wrapper(640, 480, std::make_unique<FakeDevice>(formats));
        ScreenState state;
        state.mWide = 640;
        state.mHigh = 480;
        state.mAntiAlias = c.samples;
        state.mStencilBits = 8;
        state.mDepthBits = c.depth;

        // Accepted even when nothing was found: making the window reports that.
        EXPECT_TRUE(wrapper.PrepareScreenStateForUse(state, 0));
        EXPECT_EQ(formats.formatTries, c.tries) << c.samples << " " << c.depth << " " << c.foundAtTry;
        // The state is changed in place and keeps the last values tried: the format that was
        // found, or all zeros when none was.
        EXPECT_EQ((FormatTry{state.mAntiAlias, state.mStencilBits, state.mDepthBits}), c.kept);
    }
}

TEST_F(GameWindowWrapperTest, TheTemporaryWindowedModeSavesThreeStatesAndGoesBackToEach)
{
    // Open uses up the only answer. A later question would get none, so the return to full screen
    // below has to work from the saved state.
    display.modeAnswers = {DisplayMode{1024, 768, 16, 60}};
    Tarsk::GameWindowWrapper wrapper = MakeWrapper();
    wrapper.Open(0, 1024, 768, 16, true);
    const ScreenState fullScreen = wrapper.Now();
    ASSERT_EQ(display.applied.size(), 1u);

    // From full screen the first goes windowed at the same size; the others find it windowed.
    wrapper.StartTemporaryWindowedMode();
    ASSERT_EQ(display.applied.size(), 2u);
    EXPECT_EQ(display.applied[1].mFullscreen, 0);
    EXPECT_EQ(display.applied[1].mWide, 1024);
    // The full-screen state had 16 bits; going windowed takes the desktop's 32.
    EXPECT_EQ(display.applied[1].mColorBits, 32);
    const ScreenState windowed = wrapper.Now();
    // The second and third calls save the windowed state again without applying anything, so the
    // device still has only two applied states.
    wrapper.StartTemporaryWindowedMode();
    wrapper.StartTemporaryWindowedMode();
    EXPECT_EQ(wrapper.SavedStates(), 3);
    EXPECT_TRUE(Errors().empty());
    // The stack holds three states. A fourth call is refused with an error and leaves the count
    // unchanged, so it must not be matched by a fourth Done.
    wrapper.StartTemporaryWindowedMode();
    EXPECT_EQ(Errors(), std::vector<std::string>{"ERROR [GameWindowWrapper.cpp] push() called when stack full"});
    EXPECT_EQ(wrapper.SavedStates(), 3);

    // Popping a state equal to the shown one resets nothing.
    wrapper.DoneTemporaryWindowedMode();
    wrapper.DoneTemporaryWindowedMode();
    EXPECT_EQ(display.applied.size(), 2u);
    EXPECT_EQ(wrapper.Now(), windowed);
    // The third pop reaches the state saved first, the full-screen one. It differs from the one
    // shown, so it is applied.
    wrapper.DoneTemporaryWindowedMode();
    ASSERT_EQ(display.applied.size(), 3u);
    EXPECT_EQ(display.applied[2], fullScreen);
    EXPECT_EQ(wrapper.Now(), fullScreen);
    EXPECT_EQ(wrapper.SavedStates(), 0);

    // Popping an empty stack logs an error and applies nothing. The last error is checked because
    // the one from the full stack is still in the log.
    wrapper.DoneTemporaryWindowedMode();
    EXPECT_EQ(Errors().back(), "ERROR [GameWindowWrapper.cpp] pop() called on empty stack");
    EXPECT_EQ(display.applied.size(), 3u);
}

TEST_F(GameWindowWrapperTest, ClosingGivesTheDisplayBackAndEndsTheOneWrapper)
{
    {
        Tarsk::GameWindowWrapper wrapper = MakeWrapper();
        EXPECT_EQ(Tarsk::GetWindowWrapper(), &wrapper);
        // Before any Open the device has no content rectangle to report, so the size comes from
        // the constructor's arguments.
        const Windows::RECT beforeWindow = wrapper.ClientRect();
        EXPECT_EQ(beforeWindow.right, 1024);
        EXPECT_EQ(beforeWindow.bottom, 768);
        wrapper.Close();
        // The global answer is cleared by Close itself, while the wrapper object is still alive.
        EXPECT_EQ(Tarsk::GetWindowWrapper(), nullptr);
        EXPECT_EQ(display.givenBack, 1);
        EXPECT_EQ(display.closed, 1);
    }
    // Its end closes nothing twice.
    EXPECT_EQ(display.closed, 1);
}

} // namespace
