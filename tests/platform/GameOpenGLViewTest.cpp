/** @file GameOpenGLViewTest.cpp Tests of the view's input translation: SDL events pushed through SDL's queue come out as the game's window messages. */
#include "platform/shell/GameOpenGLView.h"

#include "platform/shell/GameAppDelegate.h"
#include "platform/win32/MessageQueue.h"

#include "support/SdlInput.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Message = WindowMessage;

// These are Win32's WM_MOUSEMOVE, WM_CHAR, WM_KEYDOWN and WM_KEYUP. The tests write the others as
// numbers: 0x201, 0x202 and 0x203 are left press, release and double click, 0x204 to 0x206 the
// same for the right button, and 0x20A is the wheel.
constexpr Windows::UINT kMove = 0x200;
constexpr Windows::UINT kChar = 0x102;
constexpr Windows::UINT kKeyDown = 0x100;
constexpr Windows::UINT kKeyUp = 0x101;

SDL_Event Motion(int x, int y)
{
    return MotionEvent(x, y);
}

SDL_Event Button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint8 clicks = 1)
{
    return ButtonEvent(down, x, y, button, clicks);
}

SDL_Event Text(const char* text)
{
    return TextEvent(text);
}

SDL_Event Focus(bool gained)
{
    return FocusEvent(gained);
}

/// The application is active as long as its window has the focus.
void SetApplicationActive(bool active)
{
    // This goes through the application's dispatcher, while Feed hands events straight to the
    // view. The two therefore keep separate focus states, and a test can have an active
    // application with an unfocused view.
    Tarsk::DispatchEvent(Focus(active));
}

SDL_Event Wheel(float deltaY)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // Only the precise value is set and the whole-notch field stays 0, so the view has to read
    // preciseY for the wheel tests to pass.
    event.wheel.preciseY = deltaY;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return event;
}

class GameOpenGLViewTest : public ::testing::Test {
protected:
    // SDL's queue, the message queue, the active flag and the modifier state all outlive a test,
    // so each is put into a known state first. The event subsystem has to be running before its
    // queue is flushed.
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Tarsk::DrainMessages(nullptr);
        SetApplicationActive(true);
        SDL_SetModState(KMOD_NONE);
    }
    // Runs after a failed test too, so a test that left the application inactive or a modifier
    // held does not disturb the next one.
    void TearDown() override
    {
        Tarsk::DrainMessages(nullptr);
        SetApplicationActive(true);
        SDL_SetModState(KMOD_NONE);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    // Answers the messages that the given events produced. The view is kept between calls within a
    // test, so focus, held buttons and the last pointer position carry over from one Feed to the
    // next.
    std::vector<Message> Feed(std::vector<SDL_Event> events)
    {
        return FeedEvents(std::move(events), [this](const SDL_Event& event) { view.HandleEvent(event); });
    }
    // For messages caused by calling the view directly, with no event involved.
    static std::vector<Message> Queued() { return TakeViewMessages(); }

    Tarsk::GameOpenGLView view{1024, 768};
};

// A move packs y into the high half and x into the low half: (100, 50) is 0x0032 and 0x0064. The
// centre of a 1024 by 768 view is (512, 384), or 0x01800200. Valid x values end at 1023, so 1024
// already counts as outside.
TEST_F(GameOpenGLViewTest, APointerTheGameDoesNotOwnIsReportedAtTheCentre)
{
    struct Case {
        const char* what;
        int x;
        int y;
        bool focused;
        bool active;
        Windows::LPARAM lParam;
        bool owned;
    };
    const Case cases[] = {
        {"inside, focused, active", 100, 50, true, true, 0x00320064, true},
        {"outside", 1024, 50, true, true, 0x01800200, false},
        {"left of the view", -1, 50, true, true, 0x01800200, false},
        {"window unfocused", 100, 50, false, true, 0x01800200, false},
        {"application inactive", 100, 50, true, false, 0x01800200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetApplicationActive(c.active);
        EXPECT_EQ(Feed({Focus(c.focused), Motion(c.x, c.y)}), (std::vector<Message>{{kMove, 0, c.lParam}}));
        EXPECT_EQ(view.OwnMouse(), c.owned);
    }
}

// The WPARAM of a mouse message is the set of held buttons, 1 for left and 2 for right. A
// Control-click must report 2, and the view has to remember this at the press, because Control may
// be up by the time of the release.
TEST_F(GameOpenGLViewTest, AControlClickIsTheRightButtonUntilItsRelease)
{
    Feed({Focus(true)});
    SDL_SetModState(KMOD_LCTRL);
    EXPECT_EQ(Feed({Button(true, 100, 50)}),
              (std::vector<Message>{{kMove, 0, 0x00320064}, {0x204, 2, 0x00320064}}));
    // The release follows the press, whatever is held then.
    SDL_SetModState(KMOD_NONE);
    // Two equal moves come from two events: the motion itself, and the release, which evaluates
    // the pointer before it reports the button. Both still carry 2; only the 0x205 after them
    // carries 0.
    EXPECT_EQ(Feed({Motion(101, 50), Button(false, 101, 50)}),
              (std::vector<Message>{{kMove, 2, 0x00320065}, {kMove, 2, 0x00320065}, {0x205, 0, 0x00320065}}));
    EXPECT_EQ(Feed({Motion(102, 50)}), (std::vector<Message>{{kMove, 0, 0x00320066}}));

    // A double Control-click.
    SDL_SetModState(KMOD_RCTRL);
    EXPECT_EQ(Feed({Button(true, 1, 2, SDL_BUTTON_LEFT, 2)}),
              (std::vector<Message>{{kMove, 0, 0x00020001}, {0x206, 2, 0x00020001}}));
}

// A left press or release posts a move first, with the buttons held before it. For the release at
// (-3, 10) the move goes to the centre but the button message keeps the raw point: 0xFFFFFFFD
// combined with 0x000A0000 is 0xFFFFFFFD, so y is lost in it.
TEST_F(GameOpenGLViewTest, ButtonsAreReportedWithThePointAndTheHeldButtonsInLaterMoves)
{
    Feed({Focus(true)});
    EXPECT_EQ(Feed({Button(true, 100, 50), Motion(110, 60)}),
              (std::vector<Message>{{kMove, 0, 0x00320064}, {0x201, 1, 0x00320064}, {kMove, 1, 0x003C006E}}));
    // A release left of the view: x is not masked, so the high half is set too.
    EXPECT_EQ(Feed({Button(false, -3, 10)}), (std::vector<Message>{{kMove, 1, 0x01800200}, {0x202, 0, 0xFFFFFFFD}}));
    EXPECT_EQ(Feed({Button(true, 5, 6, SDL_BUTTON_LEFT, 2)}),
              (std::vector<Message>{{kMove, 0, 0x00060005}, {0x203, 1, 0x00060005}}));
    // Without this release the left button would still be held, and the right-button messages
    // below would not carry exactly 2.
    Feed({Button(false, 5, 6)});
    // The right button is no double click and evaluates no pointer; the middle one is nothing.
    EXPECT_EQ(Feed({Button(true, 7, 8, SDL_BUTTON_RIGHT, 2), Motion(7, 8), Button(false, 7, 8, SDL_BUTTON_RIGHT),
                    Button(true, 7, 8, SDL_BUTTON_MIDDLE)}),
              (std::vector<Message>{{0x204, 2, 0x00080007}, {kMove, 2, 0x00080007}, {0x205, 0, 0x00080007}}));
}

// The distance is the notches times 20, placed in the high 16 bits: 1.0 gives 20, or 0x0014, and
// -0.5 gives -10, or 0xFFF6. A negative value must not spread beyond 32 bits of the WPARAM.
TEST_F(GameOpenGLViewTest, TheWheelReportsTwentyPerNotchInTheHighHalf)
{
    EXPECT_EQ(Feed({Wheel(1.0f)}), (std::vector<Message>{{0x20A, 0x00140000, 0}}));
    EXPECT_EQ(Feed({Wheel(-0.5f)}), (std::vector<Message>{{0x20A, 0xFFF60000, 0}}));
    SDL_Event flipped = Wheel(1.0f);
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // A flipped wheel is negated: 1.0 becomes -20, or 0xFFEC.
    EXPECT_EQ(Feed({flipped}), (std::vector<Message>{{0x20A, 0xFFEC0000, 0}}));
}

// SDL sends a key press before its text, yet the game gets the character before the key, the
// reverse of Windows' own order. The view therefore has to find the text belonging to a press
// before it posts the key.
TEST_F(GameOpenGLViewTest, KeysBecomeTheirCharacterThenTheirVirtualKey)
{
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<Message> messages;
    };
    // Modifier messages follow the modifier state carried by each event: Control-a posts 0x11
    // although no event for the Control key came. Keypad 5 sends 0x65 as character and as key, not
    // the 0x35 of its text. With Command there is no text, so the character comes from the key
    // itself. Characters beyond 16 bits travel whole, not as a surrogate pair.
    const Case cases[] = {
        {"a", {KeyEvent(true, SDLK_a), Text("a"), KeyEvent(false, SDLK_a)},
         {{kChar, 0x61, 0}, {kKeyDown, 0x41, 0}, {kKeyUp, 0x41, 0}}},
        {"Shift alone", {KeyEvent(true, SDLK_LSHIFT, KMOD_LSHIFT), KeyEvent(false, SDLK_LSHIFT)},
         {{kKeyDown, 0x10, 0}, {kKeyUp, 0x10, 0}}},
        {"Shift-a: the character, then Shift, then the key",
         {KeyEvent(true, SDLK_a, KMOD_RSHIFT), Text("A"), KeyEvent(false, SDLK_a, KMOD_RSHIFT),
          KeyEvent(false, SDLK_RSHIFT)},
         {{kChar, 0x41, 0}, {kKeyDown, 0x10, 0}, {kKeyDown, 0x41, 0}, {kKeyUp, 0x41, 0}, {kKeyUp, 0x10, 0}}},
        {"Control, Alt and Shift in this order",
         {KeyEvent(true, SDLK_LALT, KMOD_LALT | KMOD_LSHIFT | KMOD_LCTRL), KeyEvent(false, SDLK_LALT)},
         {{kKeyDown, 0x11, 0}, {kKeyDown, 0x10, 0}, {kKeyDown, 0x12, 0}, {kKeyUp, 0x11, 0}, {kKeyUp, 0x10, 0},
          {kKeyUp, 0x12, 0}}},
        {"keypad 5", {KeyEvent(true, SDLK_KP_5), Text("5")}, {{kChar, 0x65, 0}, {kKeyDown, 0x65, 0}}},
        {"keypad point", {KeyEvent(true, SDLK_KP_PERIOD), Text(".")}, {{kChar, 0x2E, 0}, {kKeyDown, 0x6E, 0}}},
        {"keypad divide", {KeyEvent(true, SDLK_KP_DIVIDE), Text("/")}, {{kChar, 0x2F, 0}, {kKeyDown, 0x2F, 0}}},
        {"keypad Enter", {KeyEvent(true, SDLK_KP_ENTER)}, {{kChar, 13, 0}, {kKeyDown, 0x0D, 0}}},
        {"Return", {KeyEvent(true, SDLK_RETURN)}, {{kChar, 13, 0}, {kKeyDown, 13, 0}}},
        {"Escape", {KeyEvent(true, SDLK_ESCAPE)}, {{kChar, 27, 0}, {kKeyDown, 27, 0}}},
        {"Tab", {KeyEvent(true, SDLK_TAB)}, {{kChar, 9, 0}, {kKeyDown, 9, 0}}},
        {"Backspace", {KeyEvent(true, SDLK_BACKSPACE), KeyEvent(false, SDLK_BACKSPACE)},
         {{kChar, 8, 0}, {kKeyDown, 8, 0}, {kKeyUp, 8, 0}}},
        {"a digit is its own virtual key", {KeyEvent(true, SDLK_7), Text("7")}, {{kChar, 0x37, 0}, {kKeyDown, 0x37, 0}}},
        {"a character beyond ASCII", {KeyEvent(true, SDLK_a), Text("\xC3\xA9")}, {{kChar, 0xE9, 0}, {kKeyDown, 0x41, 0}}},
        {"a character of three bytes", {KeyEvent(true, SDLK_e), Text("\xE2\x82\xAC")},
         {{kChar, 0x20AC, 0}, {kKeyDown, 0x45, 0}}},
        {"a character of four bytes", {KeyEvent(true, SDLK_e), Text("\xF0\x9F\x98\x80")},
         {{kChar, 0x1F600, 0}, {kKeyDown, 0x45, 0}}},
        {"a broken character types nothing", {KeyEvent(true, SDLK_e), Text("\xC3("), KeyEvent(true, SDLK_e), Text("\x80")},
         {{kKeyDown, 0x45, 0}, {kKeyDown, 0x45, 0}}},
        {"F13", {KeyEvent(true, SDLK_F13), KeyEvent(false, SDLK_F13)}, {}},
        {"a media key", {KeyEvent(true, SDLK_AUDIOPLAY)}, {}},
        {"Command-S with no text event",
         {KeyEvent(true, SDLK_LGUI, KMOD_LGUI), KeyEvent(true, SDLK_s, KMOD_LGUI), KeyEvent(false, SDLK_s, KMOD_LGUI),
          KeyEvent(false, SDLK_LGUI)},
         {{kChar, 0x73, 0}, {kKeyDown, 0x53, 0}, {kKeyUp, 0x53, 0}}},
        {"Control-a types no text", {KeyEvent(true, SDLK_a, KMOD_LCTRL), KeyEvent(false, SDLK_a)},
         {{kKeyDown, 0x11, 0}, {kKeyDown, 0x41, 0}, {kKeyUp, 0x11, 0}, {kKeyUp, 0x41, 0}}},
        {"a text event of its own types nothing", {Text("x")}, {}},
        {"a key's text is its own, not the next key's",
         {KeyEvent(true, SDLK_b), KeyEvent(true, SDLK_c), Text("c")},
         {{kKeyDown, 0x42, 0}, {kChar, 0x63, 0}, {kKeyDown, 0x43, 0}}},
    };
    // One view serves all rows, so each row has to end with its modifiers released; otherwise the
    // next row would begin with extra key-up messages.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Feed(c.events), c.messages);
    }
}

TEST_F(GameOpenGLViewTest, FunctionKeysHaveTheirVirtualKeysAndTypeNothing)
{
    struct Case {
        SDL_Keycode key;
        Windows::WPARAM virtualKey;
    };
    // Insert and Help share 0x2D. Delete's 0x2E is also the code of the full stop, but here it
    // arrives only as a key, never as a character.
    const Case cases[] = {{SDLK_UP, 0x26},     {SDLK_DOWN, 0x28},   {SDLK_LEFT, 0x25},    {SDLK_RIGHT, 0x27},
                          {SDLK_F1, 0x70},     {SDLK_F12, 0x7B},    {SDLK_INSERT, 0x2D},  {SDLK_HELP, 0x2D},
                          {SDLK_DELETE, 0x2E}, {SDLK_HOME, 0x24},   {SDLK_END, 0x23},     {SDLK_PAGEUP, 0x21},
                          {SDLK_PAGEDOWN, 0x22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.virtualKey);
        EXPECT_EQ(Feed({KeyEvent(true, c.key), KeyEvent(false, c.key)}),
                  (std::vector<Message>{{kKeyDown, c.virtualKey, 0}, {kKeyUp, c.virtualKey, 0}}));
    }
}

// The system cursor is visible when the game asked for it or when the pointer is not the game's.
// CursorVisible reports the game's wish alone, so the two answers can differ.
TEST_F(GameOpenGLViewTest, TheCursorShowsOnlyWhenWantedOrNotTheGames)
{
    Feed({Focus(true), Motion(100, 50)});
    EXPECT_TRUE(view.SystemCursorVisible());
    // Hiding evaluates the pointer again where it was last evaluated.
    view.SetCursorVisible(false);
    EXPECT_EQ(Queued(), (std::vector<Message>{{kMove, 0, 0x00320064}}));
    EXPECT_FALSE(view.CursorVisible());
    EXPECT_FALSE(view.SystemCursorVisible());
    // Leaving the view gives the system cursor back; coming in hides it again.
    Feed({Motion(2000, 50)});
    // The wish is still to hide it; only the lost ownership brings it back.
    EXPECT_TRUE(view.SystemCursorVisible());
    Feed({Motion(10, 10)});
    EXPECT_FALSE(view.SystemCursorVisible());
    view.SetCursorVisible(true);
    EXPECT_TRUE(view.SystemCursorVisible());
    // The moves of the two Feed calls were already taken by them. What remains is the one move
    // posted by SetCursorVisible, at the last point (10, 10).
    EXPECT_EQ(Queued(), (std::vector<Message>{{kMove, 0, 0x000A000A}}));
}

} // namespace
