/** @file DemoMovieTest.cpp The demo data's intro movie: the same bytes from every run of its writer, a second of known colours with a tone, and the other two intro movies absent. */
#include "platform/movie/MovieFile.h"

#include "moviegen/DemoMovie.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string BytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DemoMovieTest, TheBuildsMovieIsWhatTheWriterWritesEveryTime)
{
    TempDataFolder written;
    ASSERT_TRUE(moviegen::WriteDemoMovie(written.Root()));
    const std::string built = BytesOf(std::filesystem::path(BRANNOCH_DEMO_DATA) / "avi" / "game.mov");
    ASSERT_FALSE(built.empty());
    EXPECT_TRUE(BytesOf(written.Root() / "avi" / "game.mov") == built) << "no time or version in the file";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(BRANNOCH_DEMO_DATA) / "avi" / "pellomar.mov"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(BRANNOCH_DEMO_DATA) / "avi" / "hollin.mov"));
}

TEST(DemoMovieTest, ItShowsASecondOfRedGreenAndBlueAt320By240WithItsToneAllThrough)
{
    TempDataFolder folder;
    folder.CopyDataFrom(std::filesystem::path(BRANNOCH_DEMO_DATA) / "avi", "avi");
    Tarsk::MovieFile movie("avi\\game.mov");
    EXPECT_EQ(movie.Width(), 320);
    EXPECT_EQ(movie.Height(), 240);
    EXPECT_EQ(movie.Milliseconds(), 1000U);
    std::deque<Tarsk::MoviePicture> pictures;
    std::vector<std::uint8_t> sound;
    for (int pieces = 0; pieces < 1000 && movie.ReadOn(pictures, sound); ++pieces) {
    }
    // Ten frames a tenth of a second each: three red, three green, three blue, one red.
    using Rgb = std::array<std::uint8_t, 3>;
    const Rgb red{255, 0, 0};
    const Rgb green{0, 255, 0};
    const Rgb blue{0, 0, 255};
    const std::array<Rgb, 10> colours = {red, red, red, green, green, green, blue, blue, blue, red};
    ASSERT_EQ(pictures.size(), colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        EXPECT_EQ(pictures[i].milliseconds, 100U * i);
        const std::size_t centre = (120U * 320U + 160U) * 4U;
        EXPECT_EQ((Rgb{pictures[i].rgba[centre], pictures[i].rgba[centre + 1], pictures[i].rgba[centre + 2]}), colours[i])
            << i;
    }
    // A second of 44100 Hz 16-bit stereo, 4 bytes a frame.
    EXPECT_EQ(sound.size(), 44100U * 4U);
}

} // namespace
