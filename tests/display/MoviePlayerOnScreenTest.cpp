/** @file MoviePlayerOnScreenTest.cpp A movie played in the game window: its place on black, and what ends it. */
#include "platform/movie/RealMoviePlayer.h"
#include "platform/shell/GLContextRef.h"
#include "platform/win32/Timer.h"

#include "display/GameWindowFixture.h"
#include "moviegen/DemoMovie.h"
#include "support/HeardFrames.h"
#include "support/TempDataFolder.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numbers>
#include <vector>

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
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE) << "shown again with the player's end, as it was";
    }
}

TEST_F(MoviePlayerOnScreenTest, AMoviePlayedToItsEndLeavesItsLastFrameShownAndAHiddenCursorHidden)
{
    // The game's view had hidden the system cursor, and counts on its staying hidden.
    SDL_ShowCursor(SDL_DISABLE);
    g_onRead = [] { g_now += std::chrono::milliseconds(50); };
    {
        Tarsk::RealMoviePlayer player;
        ASSERT_EQ(player.Open("avi\\odd.mov"), 1);
        EXPECT_EQ(player.Play(Tarsk::MoviePlayer::kAnyStop), 1);
        EXPECT_EQ(Shown(512, 384), Of(kLater));
    }
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    SDL_ShowCursor(SDL_ENABLE);
}

TEST_F(MoviePlayerOnScreenTest, TheGamesDrawingStateNeitherSpoilsThePictureNorIsChangedByIt)
{
    // The window shows magenta, and the game's context is left in a state of its own:
    // everything clipped, blended away, masked, refused by the alpha test, unpacked
    // otherwise.
    EnsureMainContextCurrent();
    glClearColor(1.0F, 0.0F, 1.0F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    Tarsk::PresentFrame();
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 10, 10);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_ZERO);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_NEVER, 0.0F);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 7);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 1);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 1);

    g_onRead = [] { g_now += std::chrono::milliseconds(50); };
    {
        Tarsk::RealMoviePlayer player;
        ASSERT_EQ(player.Open("avi\\odd.mov"), 1);
        EXPECT_EQ(player.Play(Tarsk::MoviePlayer::kAnyStop), 1);
    }
    EXPECT_EQ(Shown(351, 263), Of(kLater));
    EXPECT_EQ(Shown(671, 503), Of(kLater));
    EXPECT_EQ(Shown(10, 10), (std::array<int, 3>{0, 0, 0})) << "black around, not the game's last picture";
    EXPECT_EQ(Shown(1000, 700), (std::array<int, 3>{0, 0, 0}));

    EnsureMainContextCurrent();
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_EQ(mask[0], GL_FALSE);
    GLint alignment = 0;
    GLint rowLength = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
    EXPECT_EQ(alignment, 8);
    EXPECT_EQ(rowLength, 7);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
}

TEST_F(MoviePlayerOnScreenTest, AFailedOpenDropsTheMovieOpenedBeforeSoNothingPlays)
{
    g_onRead = [] { g_now += std::chrono::milliseconds(50); };
    Tarsk::RealMoviePlayer player;
    ASSERT_EQ(player.Open("avi\\odd.mov"), 1);
    ASSERT_EQ(player.Open("avi\\none.mov"), 0);
    EXPECT_EQ(player.Play(Tarsk::MoviePlayer::kAnyStop), -1);
}

TEST_F(MoviePlayerOnScreenTest, ItsSoundTrackIsHeardFromItsStartOnADeviceOfItsOwn)
{
    moviegen::MovieContent content;
    content.width = 16;
    content.height = 16;
    content.framesPerSecond = 10;
    content.frames.assign(10, kLater);
    content.toneHz = 441;
    ASSERT_TRUE(moviegen::WriteMovie(folder_.Root() / "tone.mov", content));
    const std::filesystem::path heard = folder_.Root() / "heard.raw";
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    // The clock waits (two seconds at the most, in real time) until the device has been
    // handed some 4096 frames, then runs on to the movie's end.
    int reads = 0;
    g_onRead = [&] {
        if (++reads == 10) {
            for (int wait = 0; wait < 200 && (!std::filesystem::exists(heard) || std::filesystem::file_size(heard) < 4 * 4096);
                 ++wait) {
                SDL_Delay(10);
            }
        } else if (reads > 10) {
            g_now += std::chrono::milliseconds(100);
        }
    };
    {
        Tarsk::RealMoviePlayer player;
        ASSERT_EQ(player.Open("tone.mov"), 1);
        EXPECT_EQ(player.Play(Tarsk::MoviePlayer::kAnyStop), 1);
    }
    g_onRead = nullptr;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    unsetenv("SDL_DISKAUDIOFILE");

    // From its first sound on, the track's 441 Hz sine of amplitude 8000 (its frame 0 is 0).
    const std::vector<std::int16_t> left = HeardLeftChannel(heard.string());
    std::size_t first = 0;
    while (first < left.size() && left[first] == 0) {
        ++first;
    }
    ASSERT_GE(first, 1U);
    ASSERT_LT(first - 1 + 2048, left.size()) << "frames heard: " << left.size();
    for (std::size_t i = 1; i < 2048; ++i) {
        const double wanted = 8000.0 * std::sin(2.0 * std::numbers::pi * 441.0 * static_cast<double>(i) / 44100.0);
        ASSERT_NEAR(left[first - 1 + i], wanted, 1.0) << "frame " << i;
    }
}

} // namespace
