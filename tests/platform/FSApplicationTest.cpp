/** @file FSApplicationTest.cpp Tests of the application's event filter: which Command keys the menus take and which reach the game. */
#include "platform/shell/FSApplication.h"

#include "platform/shell/GameWindowWrapper.h"
#include "platform/shell/TarskPaths.h"

#include "support/SdlInput.h"
#include "support/WindowlessDisplay.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Message = WindowMessage;

class FSApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pass-through characters "qh" of the fixture table, read once for the run.
        Tarsk::UseResourceFolder(BRANNOCH_FIXTURES "/shell/");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Both queues, SDL's and the game's messages, are emptied so that a test sees only what it
        // sends.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Tarsk::DrainMessages(nullptr);
    }
    void TearDown() override
    {
        // The window goes first, so that draining also removes whatever its closing leaves in the
        // queues. SDL's events must still be running for the flush.
        wrapper.reset();
        Tarsk::DrainMessages(nullptr);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        Tarsk::UseResourceFolder("");
    }

    // A test without this call runs with no game window. The fixture owns the wrapper until
    // TearDown; a second call would construct the new one before destroying the old.
    void OpenGameWindow(bool fullscreen)
    {
        wrapper = std::make_unique<Tarsk::GameWindowWrapper>(1024, 768, std::make_unique<WindowlessDisplay>());
        wrapper->Open(0, 1024, 768, 16, fullscreen);
    }

    // Feeds the events through the application's filter and returns the messages that reached the
    // game. SDL_QUIT is counted instead of being passed on, which is how a test sees that a menu
    // command asked to quit.
    std::vector<Message> Send(std::vector<SDL_Event> events)
    {
        return FeedEvents(std::move(events), [](const SDL_Event& event) {
            if (event.type != SDL_QUIT) {
                Tarsk::FSApplication::SendEvent(event);
            } else {
                ++quits;
            }
        });
    }

    std::unique_ptr<Tarsk::GameWindowWrapper> wrapper;
    // Static, so that the callback can count without capturing anything. It therefore lasts from
    // test to test and must be reset before use.
    static inline int quits = 0;
};

TEST_F(FSApplicationTest, CommandKeysAmongThePassThroughCharactersAreTheMenusAndQIsQuit)
{
    OpenGameWindow(false);
    quits = 0;
    // None of the three events reaches the game, neither the Command key itself nor the release of
    // q.
    EXPECT_EQ(Send({KeyEvent(true, SDLK_LGUI, KMOD_LGUI), KeyEvent(true, SDLK_q, KMOD_LGUI),
                    KeyEvent(false, SDLK_q, KMOD_LGUI)}),
              std::vector<Message>{});
    EXPECT_EQ(quits, 1);
    // Another pass-through character has no menu command behind it: it only stays from the game.
    EXPECT_EQ(Send({KeyEvent(true, SDLK_h, KMOD_RGUI), KeyEvent(false, SDLK_h, KMOD_RGUI)}), std::vector<Message>{});
    EXPECT_EQ(quits, 1);
    // Without Command, q is the game's.
    EXPECT_EQ(Send({KeyEvent(true, SDLK_q), TextEvent("q")}),
              (std::vector<Message>{{0x102, 0x71, 0}, {0x100, 0x51, 0}}));
    // Plain q gave the character message 0x102 with 'q' (0x71), then the key message 0x100 with
    // 'Q' (0x51), and asked for no quit.
    EXPECT_EQ(quits, 1);
}

TEST_F(FSApplicationTest, OtherCommandKeysReachTheGameAsKeys)
{
    OpenGameWindow(false);
    // No text event is sent for s, yet the character message 0x102 comes before the key-down
    // 0x100. The release follows as 0x101, and the Command key adds no message of its own.
    EXPECT_EQ(Send({KeyEvent(true, SDLK_LGUI, KMOD_LGUI), KeyEvent(true, SDLK_s, KMOD_LGUI),
                    KeyEvent(false, SDLK_s, KMOD_LGUI), KeyEvent(false, SDLK_LGUI)}),
              (std::vector<Message>{{0x102, 0x73, 0}, {0x100, 0x53, 0}, {0x101, 0x53, 0}}));
    // Windowed, Command-Tab is the game's too.
    EXPECT_EQ(Send({KeyEvent(true, SDLK_TAB, KMOD_LGUI)}), (std::vector<Message>{{0x102, 9, 0}, {0x100, 9, 0}}));
}

TEST_F(FSApplicationTest, CommandTabInFullScreenHidesTheApplicationUnlessItRepeats)
{
    OpenGameWindow(true);
    // The release of Tab is withheld along with its press, so the game never sees half a
    // keystroke.
    EXPECT_EQ(Send({KeyEvent(true, SDLK_TAB, KMOD_LGUI), KeyEvent(false, SDLK_TAB, KMOD_LGUI)}),
              std::vector<Message>{});
    // The last argument marks the press as a repeat. It is not taken as a switch and arrives as
    // ordinary Tab, code 9.
    EXPECT_EQ(Send({KeyEvent(true, SDLK_TAB, KMOD_LGUI, 1)}), (std::vector<Message>{{0x102, 9, 0}, {0x100, 9, 0}}));
}

TEST_F(FSApplicationTest, WithoutAGameWindowEventsGoNowhere)
{
    // With no wrapper open, key, text and mouse events all have to be dropped without harm.
    EXPECT_EQ(Send({KeyEvent(true, SDLK_a), TextEvent("a"), MotionEvent(5, 5)}), std::vector<Message>{});
}

} // namespace
