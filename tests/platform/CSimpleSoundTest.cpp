/** @file CSimpleSoundTest.cpp Tests of the run's sound on the mixer: what is heard, written by SDL's disk driver, of samples the tests write. */
#include "platform/sound/CSimpleSound.h"

#include "platform/shell/LogSink.h"
#include "platform/shell/StartupSettings.h"

#include "support/HeardFrames.h"
#include "support/TempDataFolder.h"
#include "support/WaveBytes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace wave;

/// About 0.1 s of one value.
std::vector<std::int16_t> Level(std::int16_t value)
{
    // The tests count on this length: at 44100 frames a second, a sample played once in full is
    // heard as exactly 4410 frames.
    return std::vector<std::int16_t>(4410, value);
}

// Each test writes its samples, plays them through a real CSimpleSound, and reads back the raw
// file into which SDL's disk driver writes what a sound card would have been given. The log lines
// are collected alongside, for the cases where the sound refuses something.
class SimpleSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        heard_ = (folder_.Root() / "heard.raw").string();
        // SDL reads both variables when the audio is opened, so they must be set before a test
        // builds its CSimpleSound.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", heard_.c_str(), 1);
        // A channel's first line looks up its level in the preferences, whose reader may
        // report on its own channel what an earlier test left out of them: not the sound's.
        earlierSink_ = Tarsk::SetLogSink([this](std::string_view line) {
            if (line.find("[Prefs.cpp]") == std::string_view::npos) {
                log_.emplace_back(line);
            }
        });
    }
    void TearDown() override
    {
        // The sink installed in SetUp captures the fixture and must be out before that is
        // destroyed.
        Tarsk::SetLogSink(earlierSink_);
        Tarsk::RunningStartupSettings() = Tarsk::StartupSettings{};
        unsetenv("SDL_DISKAUDIOFILE");
        // Later tests in the same process get the silent driver, not the disk driver without its
        // file name.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    /// Waits, in real time, until the sample has played out (at most two seconds).
    static void PlayOut(CSimpleSound& sound, std::int32_t id)
    {
        // Reaching the limit is not reported here; a caller that cares asks IsPlaying again.
        for (int wait = 0; wait < 200 && sound.IsPlaying(id); ++wait) {
            SDL_Delay(10);
        }
    }
    /// The left channel of every frame the device was given.
    std::vector<std::int16_t> Heard() const { return HeardLeftChannel(heard_); }
    static std::size_t CountOf(const std::vector<std::int16_t>& heard, std::int16_t value)
    {
        return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), value));
    }
    bool Logged(const char* text) const
    {
        return std::any_of(log_.begin(), log_.end(),
                           [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    TempDataFolder folder_;
    std::string heard_;
    std::vector<std::string> log_;
    Tarsk::LogSink earlierSink_;
};

TEST_F(SimpleSoundTest, ASampleIsHeardAsWrittenAtFullVolumeAndAtHalfTheMixersStepsBelowAHundred)
{
    folder_.Write("sfx/wave/a.wav", Stereo16(Level(16000)));
    const struct {
        std::uint32_t volume;
        std::int16_t heard;
    } cases[] = {{100, 16000}, {250, 16000}, {50, 3125}, {99, 16000 * 49 / 128}};
    // Volume 50 becomes 25 of the mixer's 128 steps: 16000 x 25 / 128 = 3125. Volume 99 becomes 49
    // steps, which gives 6125. 250 is heard like 100.
    for (const auto& c : cases) {
        {
            // The sound lives in a scope of its own so that the device is closed, and its file
            // complete, before the frames are read. The next case writes the file afresh.
            CSimpleSound sound;
            ASSERT_TRUE(sound.HasDevice());
            ASSERT_EQ(sound.Load(3, "sfx\\wave\\a.wav", 0), 1);
            sound.SetVolume(c.volume);
            EXPECT_EQ(sound.GetVolume(), 128U) << "the samples carry the volume";
            sound.PlaySound(3);
            EXPECT_TRUE(sound.IsPlaying(3));
            PlayOut(sound, 3);
            EXPECT_FALSE(sound.IsPlaying(3)) << "once it has played out";
        }
        const std::vector<std::int16_t> heard = Heard();
        // Exact counts are possible because the sample already has the device's rate and format,
        // so nothing is resampled.
        EXPECT_EQ(CountOf(heard, c.heard), 4410U) << c.volume;
        EXPECT_EQ(CountOf(heard, 0), heard.size() - 4410) << c.volume << ": silence around it";
    }
}

TEST_F(SimpleSoundTest, AMonoEightBitSampleOfHalfTheRateIsHeardInBothChannelsForItsLengthAtItsOwnVolume)
{
    // 0.1 s of the unsigned byte 200: 72 above the middle, 72 x 256 as 16 bits.
    folder_.Write("m.wav", Riff(Fmt({.channels = 1, .rate = 22050, .bits = 8}) + Chunk("data", std::string(2205, '\xC8'))));
    const struct {
        std::uint32_t volume;
        std::int16_t heard;
    } cases[] = {{100, 18432}, {50, 18432 * 25 / 128}};
    // 2205 frames at 22050 a second last as long as 4410 at the device's rate. At volume 50 the
    // level is 18432 x 25 / 128 = 3600.
    for (const auto& c : cases) {
        {
            CSimpleSound sound;
            ASSERT_EQ(sound.Load(9, "m.wav", 0), 1);
            ASSERT_TRUE(sound.IsLoaded(9));
            sound.SetSoundVolume(9, c.volume);
            sound.PlaySound(9);
            PlayOut(sound, 9);
        }
        const std::vector<std::int16_t> heard = Heard();
        // The resampler keeps the level within a few steps, and may soften the edges.
        const auto near = std::count_if(heard.begin(), heard.end(),
                                        [&c](std::int16_t value) { return std::abs(value - c.heard) <= c.heard / 50; });
        EXPECT_NEAR(static_cast<double>(near), 4410.0, 100.0) << c.volume;
        std::ifstream in(heard_, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t sameInBoth = 0;
        // A frame is four bytes, two for the left channel and two for the right. Silent frames
        // match as well, so the count must come to every frame of the file.
        for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            sameInBoth += bytes.compare(at, 2, bytes, at + 2, 2) == 0 ? 1 : 0;
        }
        EXPECT_EQ(sameInBoth, bytes.size() / 4) << "the one channel in both";
    }
}

TEST_F(SimpleSoundTest, ASamplePlayedAgainRestartsOnItsOwnChannelAndIsNeverHeardTwiceOverItself)
{
    std::vector<std::int16_t> ramp(4410);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        // The values run from 1 to 4410, each once and none of them 0, so a value heard tells
        // which frame of the sample it was.
        ramp[i] = static_cast<std::int16_t>(i + 1);
    }
    folder_.Write("b.wav", Stereo16(ramp));
    {
        CSimpleSound sound;
        ASSERT_EQ(sound.Load(5, "b.wav", 0), 1);
        sound.PlaySound(5);
        // Well short of the sample's 100 ms, so the first play is still running when the second
        // begins.
        SDL_Delay(40);
        sound.PlaySound(5);
        PlayOut(sound, 5);
    }
    const std::vector<std::int16_t> heard = Heard();
    EXPECT_EQ(CountOf(heard, 1), 2U) << "its first frame, twice";
    EXPECT_EQ(CountOf(heard, 4410), 1U) << "its last, once: the first play was cut off";
    // Two plays laid over each other would add up to values above the ramp's highest.
    EXPECT_LE(*std::max_element(heard.begin(), heard.end()), 4410) << "never summed";
}

TEST_F(SimpleSoundTest, SlotsOutOfRangeOrFilledAreRefusedAndAnUnloadedSamplePlaysNothing)
{
    folder_.Write("a.wav", Stereo16(Level(100)));
    folder_.Write("bad.wav", Riff(Fmt({.bits = 24}) + Chunk("data", "abc")));
    {
        CSimpleSound sound;
        // Slots run from 0 to 127: 128 is the first refused, and 127 is taken below.
        EXPECT_EQ(sound.Load(128, "a.wav", 0), 0);
        EXPECT_TRUE(Logged("handle < NUM_BUFFERS_SOURCES"));
        EXPECT_EQ(sound.Load(127, "a.wav", 0), 1);
        EXPECT_TRUE(sound.IsLoaded(127));
        EXPECT_EQ(sound.Load(127, "a.wav", 0), 0);
        EXPECT_TRUE(Logged("!mSounds[handle]"));
        EXPECT_EQ(sound.Load(1, "missing.wav", 0), 0) << "a missing file";
        // Load answers whether the file opened, not whether a sample came of it; only IsLoaded
        // tells that. Hence 0 for the missing file but 1 for this one.
        EXPECT_EQ(sound.Load(2, "bad.wav", 0), 1) << "a file that opens but holds no sample";
        EXPECT_FALSE(sound.IsLoaded(2));
        sound.PlaySound(2);
        EXPECT_TRUE(Logged("mSounds[id]"));
        EXPECT_FALSE(sound.IsPlaying(2));
        // The second argument is the kind of play, and 1 is refused with a log line even though
        // slot 127 holds a good sample.
        sound.Play(127, 1, 100, 128);
        EXPECT_TRUE(Logged("type == _Once_"));
        EXPECT_FALSE(sound.IsPlaying(127));
        // Gives the device time to write some frames; with an empty file the check below would
        // pass without showing anything.
        SDL_Delay(60);
    }
    const std::vector<std::int16_t> heard = Heard();
    EXPECT_EQ(CountOf(heard, 0), heard.size()) << "nothing was heard";
}

TEST_F(SimpleSoundTest, MusicOffStartsNoTrackAndAMissingTrackAnswersNothing)
{
    folder_.Write("music/a.mp3", "not music");
    CSimpleSound sound;
    EXPECT_EQ(sound.PlayMusic("music\\none.mp3"), 0);
    EXPECT_EQ(sound.PlayMusic("..\\heard.raw"), 0) << "nothing outside the data folder";
    // The file was written as music/a.mp3, so backslashes and a different case still find it.
    EXPECT_EQ(sound.PlayMusic("MUSIC\\A.mp3"), 1) << "a file that opens, though it holds no music";
    EXPECT_FALSE(sound.IsMusicPlaying());
    Tarsk::RunningStartupSettings().musicOff = true;
    // The same file answered 1 a moment ago: the setting is looked at on each call, not only when
    // the sound is built.
    EXPECT_EQ(sound.PlayMusic("music\\a.mp3"), 0);
}

TEST_F(SimpleSoundTest, WithoutADeviceOneErrorLineIsWrittenAndNothingPlays)
{
    // SDL has no driver of this name, so opening the audio fails.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    folder_.Write("a.wav", Stereo16(Level(100)));
    CSimpleSound sound;
    EXPECT_FALSE(sound.HasDevice());
    EXPECT_EQ(log_.size(), 1U);
    EXPECT_TRUE(Logged("No sound"));
    // The file opens, so Load answers 1 as it does with a device, but no sample is kept.
    EXPECT_EQ(sound.Load(1, "a.wav", 0), 1);
    EXPECT_FALSE(sound.IsLoaded(1));
    sound.PlaySound(1);
    EXPECT_FALSE(sound.IsPlaying(1));
    // With a device, playing an empty slot logs a line of its own; without one it stays quiet, so
    // the error from the start remains the only line.
    EXPECT_EQ(log_.size(), 1U) << "a silent run reports nothing more";
}

TEST_F(SimpleSoundTest, TheDemoTracksAreHeardAtTheirPitchAndAtTheMusicVolume)
{
    folder_.CopyDataFrom(std::filesystem::path(BRANNOCH_DEMO_DATA) / "music", "music");
    // The tracks are tones of amplitude 12000: at volume 50, 25/128 of it.
    const struct {
        const char* track;
        double hertz;
        std::uint32_t volume;
        int peak;
    } cases[] = {{"music\\Low tone.mp3", 220.0, 100, 12000}, {"music\\High tone.mp3", 880.0, 50, 2343}};
    for (const auto& c : cases) {
        {
            CSimpleSound sound;
            ASSERT_EQ(sound.PlayMusic(c.track), 1);
            sound.SetMusicVolume(c.volume);
            EXPECT_TRUE(sound.IsMusicPlaying());
            SDL_Delay(500);
        }
        const std::vector<std::int16_t> heard = Heard();
        // The crossings of zero over the loud part: two a period.
        std::size_t first = heard.size();
        std::size_t last = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            // The threshold lies below the quieter tone's peak of 2343, so both tones count as
            // loud while the silence before and after is left out. If nothing is loud, first stays
            // at the end and last at 0, and the assertion below fails.
            if (std::abs(heard[i]) > 1000) {
                first = std::min(first, i);
                last = i;
            }
        }
        ASSERT_LT(first, last) << c.track << " was not heard";
        int crossings = 0;
        for (std::size_t i = first + 1; i <= last; ++i) {
            // Counts a change of sign between neighbours, with zero taken as positive.
            crossings += (heard[i - 1] < 0) != (heard[i] < 0) ? 1 : 0;
        }
        // Half the crossings are the periods, divided by the seconds they took: 220 crossings in
        // half a second are 110 periods, or 220 Hz.
        const double hertz = crossings / 2.0 / (static_cast<double>(last - first) / 44100.0);
        EXPECT_NEAR(hertz, c.hertz, c.hertz * 0.05) << c.track;
        const int peak = *std::max_element(heard.begin() + static_cast<std::ptrdiff_t>(first),
                                           heard.begin() + static_cast<std::ptrdiff_t>(last));
        EXPECT_NEAR(peak, c.peak, c.peak * 0.1) << c.track << " at " << c.volume;
    }
}

TEST(MixerVolumeTest, AGameVolumeBelowAHundredIsHalvedOntoTheMixersStepsAndFullFromAHundred)
{
    const struct {
        std::uint32_t volume;
        int mixer;
    } cases[] = {{0, 0}, {1, 0}, {50, 25}, {51, 25}, {99, 49}, {100, 128}, {10000, 128}};
    // The halving rounds down, so 51 gives the same 25 steps as 50, and volume 1 is already
    // silent. Between 99 and 100 the level jumps from 49 steps to the full 128, and larger volumes
    // stay there.
    for (const auto& c : cases) {
        EXPECT_EQ(MixerVolume(c.volume), c.mixer) << c.volume;
    }
}

} // namespace
