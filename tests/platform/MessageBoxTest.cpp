/** @file MessageBoxTest.cpp Tests of the message box: its buttons, its answers, and the game window and cursor around its alert. */
#include "platform/win32/MessageBox.h"

#include "platform/shell/GameAppDelegate.h"
#include "platform/shell/GameWindowWrapper.h"
#include "platform/shell/TarskPaths.h"
#include "platform/win32/CursorFunctions.h"
#include "platform/win32/MessageQueue.h"

#include "support/SdlInput.h"
#include "support/WindowlessDisplay.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// What the alert was shown with.
struct Alert {
    std::string caption;
    std::string text;
    std::vector<std::string> buttons;
};

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture table has "yes" but no "ok", "no" or "cancel".
        Tarsk::UseResourceFolder(BRANNOCH_FIXTURES "/shell/");
    }
    void TearDown() override
    {
        // The window goes first, so that the final drain also takes what was queued up to its end.
        // The alert function from Press holds a pointer to this fixture and must not outlive it.
        wrapper.reset();
        Tarsk::SetAlertFunction(nullptr);
        Tarsk::UseResourceFolder("");
        Tarsk::DrainMessages(nullptr);
    }
    /// The alert records what it shows and presses the button.
    void Press(int button)
    {
        Tarsk::SetAlertFunction([this, button](const std::string& caption, const std::string& text,
                                               const std::vector<std::string>& buttons) {
            shown = Alert{caption, text, buttons};
            ++alerts;
            return button;
        });
    }

    std::unique_ptr<Tarsk::GameWindowWrapper> wrapper;
    Alert shown;
    int alerts = 0;
};

TEST_F(MessageBoxTest, TheButtonSetDecidesTheTitlesAndTheAnswers)
{
    struct Case {
        Windows::UINT type;
        std::vector<std::string> buttons;
        std::vector<int> answers; ///< for each button pressed in turn
    };
    // The low four bits choose the button set: 0x23 behaves like 3 and 0x10 like 0. The answers
    // are the Win32 button numbers, OK 1, Cancel 2, Yes 6 and No 7, and not the index pressed. For
    // type 3, pressing index 1 ("no") therefore gives 7. A set that is not supported still shows
    // an alert, with one button, and answers 0.
    const Case cases[] = {
        // A missing title shows its key.
        {0x10, {"ok"}, {1}},
        {0, {"ok"}, {1}},
        {3, {"Ja", "no", "cancel"}, {6, 7, 2}},
        {0x23, {"Ja", "no", "cancel"}, {6, 7, 2}},
        {4, {"Ja", "no"}, {6, 7}},
        {1, {"unsupported"}, {0}},
        {2, {"unsupported"}, {0}},
        {5, {"unsupported"}, {0}},
        {0xF, {"unsupported"}, {0}},
    };
    for (const Case& c : cases) {
        for (std::size_t button = 0; button < c.answers.size(); ++button) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << ", button " << button);
            Press(static_cast<int>(button));
            EXPECT_EQ(Windows::MessageBox(nullptr, "text", "caption", c.type), c.answers[button]);
            EXPECT_EQ(shown.buttons, c.buttons);
        }
    }
}

TEST_F(MessageBoxTest, AnAlertThatCannotBeShownAnswersZero)
{
    for (const Windows::UINT type : {0u, 3u, 4u}) {
        // An index of -1 stands for no button at all. The 0 it leads to is none of the button
        // numbers 1, 2, 6 and 7, so a caller can tell it from a real answer.
        Press(-1);
        EXPECT_EQ(Windows::MessageBox(nullptr, "text", "caption", type), 0);
    }
}

TEST_F(MessageBoxTest, TheTextIsShownLiterally)
{
    Press(0);
    // The percent signs must come through unchanged. Were the text used as a format, %s and %d
    // would ask for arguments that nobody passed.
    Windows::MessageBox(nullptr, "100% of %s and %d", "Caption %x", 0);
    EXPECT_EQ(shown.text, "100% of %s and %d");
    EXPECT_EQ(shown.caption, "Caption %x");
}

TEST_F(MessageBoxTest, TheFullScreenGameGoesWindowedWithItsCursorShownWhileTheAlertIsUp)
{
    wrapper = std::make_unique<Tarsk::GameWindowWrapper>(1024, 768, std::make_unique<WindowlessDisplay>());
    wrapper->Open(0, 1024, 768, 16, true);
    EXPECT_EQ(Windows::ShowCursor(0), 0);
    ASSERT_NE(wrapper->RenderView(), nullptr);
    ASSERT_FALSE(wrapper->RenderView()->CursorVisible());

    // These start as the opposite of what is expected, so the test also fails if the alert
    // function is never called.
    bool wasFullscreen = true;
    bool cursorShown = false;
    int savedStates = 0;
    Tarsk::SetAlertFunction([&](const std::string&, const std::string&, const std::vector<std::string>&) {
        wasFullscreen = wrapper->IsFullscreen();
        cursorShown = wrapper->RenderView()->CursorVisible();
        savedStates = wrapper->SavedStates();
        return 0;
    });
    // The function pressed index 0 of the single "ok" button, hence the answer 1.
    EXPECT_EQ(Windows::MessageBox(nullptr, "text", "caption", 0), 1);
    EXPECT_FALSE(wasFullscreen);
    EXPECT_TRUE(cursorShown);
    EXPECT_EQ(savedStates, 1);
    // Once the box is closed, the full screen, the hidden cursor and the count of saved states are
    // back where they were: the one state saved for the alert has been used up.
    EXPECT_TRUE(wrapper->IsFullscreen());
    EXPECT_EQ(wrapper->SavedStates(), 0);
    EXPECT_FALSE(wrapper->RenderView()->CursorVisible());
}

TEST_F(MessageBoxTest, TheCursorCallsNeedTheGameWindow)
{
    Windows::POINT point{7, 7};
    // Without a window the call still reports success and overwrites the 7s with zeros, so the
    // return value does not tell whether there is a window.
    EXPECT_EQ(Windows::GetCursorPos(&point), 1);
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 0);
    EXPECT_EQ(Windows::ShowCursor(0), 0);

    wrapper = std::make_unique<Tarsk::GameWindowWrapper>(1024, 768, std::make_unique<WindowlessDisplay>());
    wrapper->Open(0, 1024, 768, 16, false);
    EXPECT_EQ(Windows::ShowCursor(0), 0);
    EXPECT_FALSE(wrapper->RenderView()->CursorVisible());
    // Hiding and showing both answer 0 here. The result is no running display count, so visibility
    // has to be read from the render view.
    EXPECT_EQ(Windows::ShowCursor(1), 0);
    EXPECT_TRUE(wrapper->RenderView()->CursorVisible());

    // In the background the pointer is at the window's centre.
    Tarsk::DispatchEvent(FocusEvent(false));
    EXPECT_EQ(Windows::GetCursorPos(&point), 1);
    Tarsk::DispatchEvent(FocusEvent(true));
    // Half of 1024 is 512 and half of 768 is 384. The point was read while the game was out of
    // focus, and focus is given back before the checks.
    EXPECT_EQ(point.x, 512);
    EXPECT_EQ(point.y, 384);
}

} // namespace
