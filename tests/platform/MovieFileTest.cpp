/** @file MovieFileTest.cpp Tests of a movie file read on: its pictures at their times in exact colours, its sound in the device's format, and its start again. */
#include "platform/movie/MovieFile.h"
#include "platform/shell/osExcept.h"

#include "moviegen/DemoMovie.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

namespace {

/// Three frames of 5 x 3 at 10 a second (0.3 s) with a 441 Hz tone.
class MovieFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        moviegen::MovieContent content;
        content.width = 5;
        content.height = 3;
        content.framesPerSecond = 10;
        content.frames = {moviegen::Colour{255, 0, 0}, moviegen::Colour{1, 2, 3}, moviegen::Colour{0, 128, 255}};
        content.toneHz = 441;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its movie.
        ASSERT_TRUE(moviegen::WriteMovie(folder_.Root() / "m.mov", content));
    }

    /// Reads the whole movie.
    static void ReadAll(Tarsk::MovieFile& movie, std::deque<Tarsk::MoviePicture>& pictures, std::vector<std::uint8_t>& sound)
    {
        // ReadOn does the work in the condition, adding to both containers until it answers false.
        // The limit of 1000 pieces ends the loop even if a reader never reports its end, so that a
        // fault shows up as a failed check and not as a hang.
        for (int pieces = 0; pieces < 1000 && movie.ReadOn(pictures, sound); ++pieces) {
        }
    }

    TempDataFolder folder_;
};

TEST_F(MovieFileTest, ThePicturesComeAtTheirTimesInTheirColoursAndTheSoundAsSixteenBitStereo)
{
    // The file was written as "m.mov": the name is found whatever its case.
    Tarsk::MovieFile movie("M.MOV");
    EXPECT_EQ(movie.Width(), 5);
    EXPECT_EQ(movie.Height(), 3);
    EXPECT_EQ(movie.Milliseconds(), 300U);
    std::deque<Tarsk::MoviePicture> pictures;
    std::vector<std::uint8_t> sound;
    ReadAll(movie, pictures, sound);
    EXPECT_FALSE(movie.ReadOn(pictures, sound)) << "read to its end, it stays there";

    // At 10 frames a second the pictures are 1000 / 10 = 100 ms apart. The movie's colours have no
    // alpha, and the pictures give it as 255.
    const struct {
        std::uint32_t milliseconds;
        std::array<std::uint8_t, 4> rgba;
    } expected[] = {{0, {255, 0, 0, 255}}, {100, {1, 2, 3, 255}}, {200, {0, 128, 255, 255}}};
    ASSERT_EQ(pictures.size(), std::size(expected));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].milliseconds, expected[i].milliseconds) << i;
        // A picture is 5 * 3 * 4 = 60 bytes with no padding between rows, so its last pixel starts
        // at byte 56.
        ASSERT_EQ(pictures[i].rgba.size(), 5U * 3U * 4U) << i;
        // The first pixel and the last: every pixel is the frame's colour.
        for (const std::size_t at : {std::size_t{0}, pictures[i].rgba.size() - 4}) {
            const std::array<std::uint8_t, 4> pixel = {pictures[i].rgba[at], pictures[i].rgba[at + 1],
                                                      pictures[i].rgba[at + 2], pictures[i].rgba[at + 3]};
            EXPECT_EQ(pixel, expected[i].rgba) << i << " at " << at;
        }
    }

    // 0.3 s at 44100 Hz, 4 bytes a frame; a 441 Hz sine of amplitude 8000 in both channels.
    ASSERT_EQ(sound.size(), 13230U * 4U);
    // The 52920 bytes hold 26460 samples, left and right in turn: frame n has its left sample at
    // 2n and its right one at 2n + 1. They are copied because a byte buffer may not be read
    // directly as 16-bit values.
    std::vector<std::int16_t> values(sound.size() / 2);
    std::memcpy(values.data(), sound.data(), sound.size());
    // One period of the tone is 44100 / 441 = 100 frames. Frame 0 is therefore a zero crossing, 25
    // the peak near 8000, 75 the trough near -8000, and 13229 the very last frame. The tolerance
    // of 1 allows for rounding to whole numbers.
    for (const std::size_t frame : {std::size_t{0}, std::size_t{25}, std::size_t{75}, std::size_t{13229}}) {
        const double wanted = 8000.0 * std::sin(2.0 * 3.14159265358979 * 441.0 * static_cast<double>(frame) / 44100.0);
        EXPECT_NEAR(values[2 * frame], wanted, 1.0) << frame;
        EXPECT_EQ(values[2 * frame + 1], values[2 * frame]) << frame;
    }

    movie.Rewind();
    // Reading adds to what it is given, so the second pass gets empty containers. Picture times
    // must start from 0 again, and the sound must match byte for byte, with nothing left over from
    // the first pass.
    std::deque<Tarsk::MoviePicture> again;
    std::vector<std::uint8_t> soundAgain;
    ReadAll(movie, again, soundAgain);
    ASSERT_EQ(again.size(), 3U) << "back at the first picture";
    EXPECT_EQ(again[0].milliseconds, 0U);
    EXPECT_EQ(again[0].rgba, pictures[0].rgba);
    EXPECT_EQ(soundAgain, sound);
}

TEST_F(MovieFileTest, AFileThatCannotBeAMovieThrowsWhatWasAttempted)
{
    folder_.Write("empty.mov", "");
    folder_.Write("sound.mov", "RIFF\x04\0\0\0WAVE");
    // A missing file and an unreadable one fail at different steps, with different messages. Only
    // the missing one has a fixed code, -43; for the others the test merely demands that the code
    // is not -43, so that callers can tell the cases apart.
    const struct {
        const char* path;
        const char* failure;
        int code; ///< 0: any
    } cases[] = {
        {"none.mov", "NativePathNameToFSSpec failed", -43},
        {"empty.mov", "NewMovieFromFile failed", 0},
        {"sound.mov", "NewMovieFromFile failed", 0},
    };
    for (const auto& c : cases) {
        try {
            Tarsk::MovieFile movie(c.path);
            // Reached only when the constructor did not throw, which is itself the failure.
            ADD_FAILURE() << c.path << " opened";
        } catch (const Tarsk::osExcept& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.failure), std::string::npos) << c.path << ": " << failure.what();
            EXPECT_NE(std::string(failure.what()).find("MoviePlayer"), std::string::npos) << failure.what();
            if (c.code != 0) {
                EXPECT_EQ(failure.Code(), c.code) << c.path;
            } else {
                EXPECT_NE(failure.Code(), -43) << c.path << ": a file that exists is no missing file";
            }
        }
    }
}

} // namespace
