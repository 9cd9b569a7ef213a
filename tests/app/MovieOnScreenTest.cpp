/** @file MovieOnScreenTest.cpp The real program's intro movie: shown centred on black from the start, ended by a click. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "moviegen/DemoMovie.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr moviegen::Colour kMovieColour{40, 200, 120};

/// Whether the screen's pixel is the colour, give or take what a display of fewer bits
/// a channel drops.
bool Near(std::uint32_t shown, const moviegen::Colour& colour)
{
    for (int channel = 0; channel < 3; ++channel) {
        const int value = static_cast<int>((shown >> (16 - 8 * channel)) & 0xFF);
        if (std::abs(value - colour[static_cast<std::size_t>(channel)]) > 8) {
            return false;
        }
    }
    return true;
}

/// The program on a copy of the demo data whose intro movie lasts 30 seconds, one
/// colour all through, 320 x 240.
class MovieOnScreenTest : public ::testing::Test {
protected:
    TempDataFolder dataFolder_;
    TempDataFolder screenFolder_;
    ProgramCopy program_{dataFolder_};
    /// Written before the program starts.
    struct LongMovie {
        explicit LongMovie(const ProgramCopy& program)
        {
            moviegen::MovieContent content;
            content.width = 320;
            content.height = 240;
            content.framesPerSecond = 2;
            content.frames.assign(60, kMovieColour);
            written = moviegen::WriteMovie(program.DataFolder() / "avi" / "game.mov", content);
        }
        bool written = false;
    } movie_{program_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

TEST_F(MovieOnScreenTest, TheMovieShowsCentredOnBlackUntilAClickThenTheLoadScreenFollows)
{
    ASSERT_TRUE(movie_.written);
    const ScreenWait movie = running_.WaitFor([](const ScreenFile& screen) {
        return Near(screen.At(512, 384), kMovieColour) && screen.At(10, 10) == 0;
    });
    ASSERT_TRUE(movie.shown) << "centre " << std::hex << movie.screen.At(512, 384) << ", corner "
                             << movie.screen.At(10, 10) << "\n"
                             << running_.Errors();
    // Its edges: (1024 - 320) / 2 = 352 and (768 - 240) / 2 = 264.
    EXPECT_TRUE(Near(movie.screen.At(352, 264), kMovieColour));
    EXPECT_EQ(movie.screen.At(351, 264), 0U);
    EXPECT_EQ(movie.screen.At(352, 263), 0U);

    ASSERT_TRUE(running_.MovePointer(512, 384));
    ASSERT_TRUE(running_.Send("click 1"));
    // The load screen's cells of 128 x 192: column c, row r are red 32c, green 32 + 64r,
    // blue 96 (128 in the odd columns), as the display shows them.
    const ScreenWait load = running_.WaitFor(
        [](const ScreenFile& screen) {
            return screen.At(64, 96) == Shown(0, 32, 96) && screen.At(3 * 128 + 64, 192 + 96) == Shown(96, 96, 128);
        },
        std::chrono::seconds(5));
    EXPECT_TRUE(load.shown) << std::hex << load.screen.At(64, 96) << " " << load.screen.At(3 * 128 + 64, 192 + 96) << "\n"
                            << running_.Errors();
}

} // namespace
