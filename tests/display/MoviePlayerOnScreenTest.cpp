/** @file MoviePlayerOnScreenTest.cpp A movie played in the game window: its place on black, and what ends it. */
#include "platform/movie/RealMoviePlayer.h"
#include "platform/win32/Timer.h"

#include "display/GameWindowFixture.h"
#include "moviegen/DemoMovie.h"
#include "support/TempDataFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>

namespace {

Tarsk::TimerClock::time_point g_now;
std::function<void()> g_onRead;

/// The game window of 1024 x 768 at 32 bits, the clock on fake time that the test moves
/// as the player reads it, and a movie of 321 x 241 lasting a second: its first frame
/// one colour, the nine after it another.
class MoviePlayerOnScreenTest : public GameWindowFixture {
protected:
    static constexpr moviegen::Colour kFirst{248, 32, 128};
    static constexpr moviegen::Colour kLater{16, 200, 64};

    void SetUp() override
    {
        GameWindowFixture::SetUp();
        Wrapper().Open(0, 1024, 768, 32, false);
        g_now = Tarsk::TimerClock::time_point{} + std::chrono::hours(1);
        Tarsk::SetTimeSource([] {
            if (g_onRead) {
                g_onRead();
            }
            return g_now;
        });
        moviegen::MovieContent content;
        content.width = 321;
        content.height = 241;
        content.framesPerSecond = 10;
        content.frames.push_back(kFirst);
        content.frames.insert(content.frames.end(), 9, kLater);
        ASSERT_TRUE(moviegen::WriteMovie(folder_.Root() / "avi" / "odd.mov", content));
    }
    void TearDown() override
    {
        g_onRead = nullptr;
        Tarsk::SetTimeSource({});
        GameWindowFixture::TearDown();
    }

    static std::array<int, 3> Of(const moviegen::Colour& colour) { return {colour[0], colour[1], colour[2]}; }

    TempDataFolder folder_;
};

TEST_F(MoviePlayerOnScreenTest, TheFirstFrameStandsCentredOnBlackAndOnlyAClickStopsTheMovieBeforeItsEnd)
{
    constexpr std::array<int, 3> kBlack{0, 0, 0};
    struct Case {
        const char* what;
        Uint32 pushed; ///< the event pushed once the first frame is seen; 0 none
        int played;
    } const cases[] = {
        {"nothing", 0, 1},
        {"a key", SDL_KEYDOWN, 1},
        {"a click", SDL_MOUSEBUTTONDOWN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int reads = 0;
        std::array<std::array<int, 3>, 7> seen{};
        int cursorWhilePlaying = -1;
        // The clock stands still while the first frame is looked at; then the event
        // comes and the clock runs on 50 ms a read, past the movie's second.
        g_onRead = [&] {
            if (++reads == 10) {
                seen = {Shown(351, 263), Shown(671, 503), Shown(350, 263), Shown(351, 262),
                        Shown(672, 503), Shown(671, 504), Shown(10, 10)};
                cursorWhilePlaying = SDL_ShowCursor(SDL_QUERY);
                if (c.pushed != 0) {
                    SDL_Event event{};
                    event.type = c.pushed;
                    event.button.button = SDL_BUTTON_LEFT;
                    event.key.keysym.sym = SDLK_SPACE;
                    SDL_PushEvent(&event);
                }
            } else if (reads > 10) {
                g_now += std::chrono::milliseconds(50);
            }
        };
        {
            Tarsk::RealMoviePlayer player;
            ASSERT_EQ(player.Open("avi\\odd.mov"), 1);
            EXPECT_EQ(player.Play(Tarsk::MoviePlayer::kAnyStop), c.played);
        }
        g_onRead = nullptr;
        // (1024 - 321) / 2 and (768 - 241) / 2, cut toward zero: the first frame from
        // (351, 263) to (671, 503).
        EXPECT_EQ(seen[0], Of(kFirst)) << "top left";
        EXPECT_EQ(seen[1], Of(kFirst)) << "bottom right";
        for (std::size_t i = 2; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i], kBlack) << "outside, point " << i;
        }
        EXPECT_EQ(cursorWhilePlaying, SDL_DISABLE);
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE) << "shown again with the player's end";
    }
}

TEST_F(MoviePlayerOnScreenTest, AMoviePlayedToItsEndLeavesItsLastFrameShown)
{
    g_onRead = [] { g_now += std::chrono::milliseconds(50); };
    Tarsk::RealMoviePlayer player;
    ASSERT_EQ(player.Open("avi\\odd.mov"), 1);
    EXPECT_EQ(player.Play(Tarsk::MoviePlayer::kAnyStop), 1);
    EXPECT_EQ(Shown(512, 384), Of(kLater));
}

} // namespace
