/** @file SoundOnScreenTest.cpp What the real program is heard to play, written by SDL's disk driver: the play list's first track from the main menu on. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/HeardFrames.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

/// The build's program on a copy of the demo data, heard through the disk driver.
class SoundOnScreenTest : public ::testing::Test {
protected:
    ~SoundOnScreenTest() override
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
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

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

} // namespace
