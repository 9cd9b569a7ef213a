/** @file SoundOnScreenTest.cpp What the real program is heard to play, written by SDL's disk driver: the play list's first track from the main menu on, and with the music off only a button's sample. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/HeardFrames.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

enum class Music { kOn, kOff };

/// The build's program on a copy of the demo data, heard through the disk driver; its
/// settings' line 5 (from 0) switches the music on or off.
template <Music music>
class HeardProgram : public ::testing::Test {
protected:
    ~HeardProgram() override
    {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// The left channel of every frame the device was given.
    std::vector<std::int16_t> Heard() const { return HeardLeftChannel(heard_); }

    TempDataFolder dataFolder_;
    TempDataFolder screenFolder_;
    std::string heard_ = (screenFolder_.Root() / "heard.raw").string();
    /// Set before the program starts, which takes the tests' environment.
    struct DiskDriver {
        explicit DiskDriver(const std::string& file)
        {
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        }
    } driver_{heard_};
    ProgramCopy program_{dataFolder_};
    /// The demo's settings say "MUSIC_ON"; written over before the program starts.
    struct MusicSetting {
        explicit MusicSetting(const ProgramCopy& program)
        {
            const std::filesystem::path file = program.DataFolder() / "settings.cfg";
            std::string text;
            {
                std::ifstream in(file, std::ios::binary);
                text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            const std::string on = "\"MUSIC_ON\"";
            found = text.find(on) != std::string::npos;
            if (found && music == Music::kOff) {
                text.replace(text.find(on), on.size(), "\"MUSIC_OFF\"");
                std::ofstream(file, std::ios::binary) << text;
            }
        }
        bool found = false;
    } musicSetting_{program_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

using SoundOnScreenTest = HeardProgram<Music::kOn>;
using MusicOffOnScreenTest = HeardProgram<Music::kOff>;

TEST_F(SoundOnScreenTest, TheMainMenuPlaysTheFirstTrackOfThePlayListAtItsPitch)
{
    ASSERT_TRUE(running_.WaitForTheMenu()) << running_.Errors();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    running_.Stop();
    const std::vector<std::int16_t> heard = Heard();
    // A second of the loud part from its start; the demo's first track is a 220 Hz tone,
    // its second 880 Hz.
    std::size_t first = 0;
    while (first < heard.size() && std::abs(heard[first]) < 1000) {
        ++first;
    }
    const std::size_t second = 44100;
    ASSERT_LT(first + second, heard.size()) << "a second of music was heard";
    int crossings = 0;
    for (std::size_t i = first + 1; i < first + second; ++i) {
        crossings += (heard[i - 1] < 0) != (heard[i] < 0) ? 1 : 0;
    }
    EXPECT_NEAR(crossings / 2.0, 220.0, 11.0);
}

TEST_F(MusicOffOnScreenTest, NothingIsHeardUntilAFrontEndButtonsClickThenExactlyItsSample)
{
    ASSERT_TRUE(musicSetting_.found);
    ASSERT_TRUE(running_.WaitForTheMenu()) << running_.Errors();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::vector<std::int16_t> before = Heard();
    ASSERT_FALSE(before.empty()) << "the device is given frames all along";
    EXPECT_EQ(std::count(before.begin(), before.end(), 0), static_cast<std::ptrdiff_t>(before.size())) << "no music";

    // Single player: its button sounds "sfx\wave\Interface_ValidClick.wav" and the page follows.
    ASSERT_TRUE(running_.ClickUntil(ProgramOnScreen::kMenuX, ProgramOnScreen::kSinglePlayerY,
                                    ProgramOnScreen::ShowsTheSinglePlayerPage))
        << running_.Errors();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    running_.Stop();
    const std::vector<std::int16_t> heard = Heard();
    const std::vector<std::int16_t> sample =
        HeardLeftChannel((program_.DataFolder() / "sfx" / "wave" / "Interface_ValidClick.wav").string());
    // The sample's frames behind its 44-byte header (11 frames of 4 bytes), from its
    // first sound on; at the full volume of a first start they are heard as written.
    ASSERT_GT(sample.size(), 11U);
    const std::vector<std::int16_t> frames(sample.begin() + 11, sample.end());
    const auto soundsIn = [](const std::vector<std::int16_t>& values) {
        return static_cast<std::size_t>(std::find_if(values.begin(), values.end(), [](std::int16_t v) { return v != 0; }) -
                                        values.begin());
    };
    const std::size_t sampleStart = soundsIn(frames);
    const std::size_t heardStart = soundsIn(heard);
    ASSERT_LT(heardStart, heard.size()) << "the click was heard";
    ASSERT_GE(heardStart, sampleStart);
    const std::size_t from = heardStart - sampleStart;
    ASSERT_LE(from + frames.size(), heard.size());
    EXPECT_TRUE(std::equal(frames.begin(), frames.end(), heard.begin() + static_cast<std::ptrdiff_t>(from)))
        << "the sample's frames, unchanged";
    EXPECT_EQ(std::count(heard.begin() + static_cast<std::ptrdiff_t>(from + frames.size()), heard.end(), 0),
              static_cast<std::ptrdiff_t>(heard.size() - from - frames.size()))
        << "then silence: once, and no music";
}

} // namespace
