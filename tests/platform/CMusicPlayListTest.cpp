/** @file CMusicPlayListTest.cpp Tests of the background music: the list file, which list a year plays, the first track, music off, a missing track. */
#include "platform/sound/CMusicPlayList.h"

#include "platform/shell/StartupSettings.h"
#include "platform/sound/CSimpleSound.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The music operations the play list calls, recorded; a track plays until the test ends it.
class RecordingSound : public CSimpleSound {
public:
    // Answers 1, a start that worked, and leaves the track playing until a test clears the flag;
    // that is how a test ends a track.
    int PlayMusic(const char* path) override
    {
        started.emplace_back(path);
        playing = true;
        return 1;
    }
    void SetMusicVolume(std::uint32_t volume) override { volumes.push_back(volume); }
    bool IsMusicPlaying() override { return playing; }

    std::vector<std::string> started;
    std::vector<std::uint32_t> volumes;
    bool playing = false;
};

class MusicPlayListTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The queries set by the tests capture their local variables by reference, and those are
        // gone by now; a later list must not call them.
        SetMusicQuery(nullptr);
        Tarsk::RunningStartupSettings() = Tarsk::StartupSettings{};
    }

    /// Before the sound opens its device: a test machine has no card.
    struct NoCard {
        // Members are built in the order of declaration, so this one has to stay above sound_,
        // whose base class opens the device.
        NoCard() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    } noCard_;
    TempDataFolder folder_;
    RecordingSound sound_;
};

TEST_F(MusicPlayListTest, EveryListHoldsTheNamesOfTheFileLongerThanTwoCharactersAsWritten)
{
    // "ab" and the empty line are dropped as too short. The carriage return is not counted in the
    // length, or "ab" would pass with three characters.
    folder_.Write("music/music.txt", "One\r\nab\r\nTwo two\r\n\r\nxyz\r\n");
    const CMusicPlayList list(sound_, "music");
    for (std::size_t i = 0; i < CMusicPlayList::kLists; ++i) {
        EXPECT_EQ(list.GetTracks(i), (std::vector<std::string>{"One", "Two two", "xyz"})) << i;
    }
    EXPECT_EQ(sound_.started, (std::vector<std::string>{"music/One.mp3"})) << "the first name, at once";
}

TEST_F(MusicPlayListTest, TheFirstTrackIsTheFilesFirstAndEachEndedTrackIsFollowedByOneOfTheYearsList)
{
    folder_.Write("songs/music.txt", "A1x\nB2x\nC3x\n");
    std::optional<std::int32_t> year;
    SetMusicQuery([&year] { return MusicContext{year, 70}; });
    // Five lists in a row: if the first track were drawn evenly from the three, all five would
    // start with A1x only once in 243 runs.
    for (int run = 0; run < 5; ++run) {
        sound_.started.clear();
        CMusicPlayList list(sound_, "songs");
        ASSERT_EQ(sound_.started.size(), 1U);
        EXPECT_EQ(sound_.started[0], "songs/A1x.mp3") << "whatever the draw";
    }
    EXPECT_EQ(sound_.volumes.back(), 70U) << "the music volume after each start";

    CMusicPlayList list(sound_, "songs");
    sound_.started.clear();
    list.Update();
    EXPECT_TRUE(sound_.started.empty()) << "a track still playing is left alone";
    // Each round ends the track and lets one Update follow it, so thirty rounds make exactly
    // thirty starts.
    for (int track = 0; track < 30; ++track) {
        sound_.playing = false;
        list.Update();
    }
    ASSERT_EQ(sound_.started.size(), 30U);
    int others = 0;
    for (const std::string& started : sound_.started) {
        EXPECT_TRUE(started == "songs/A1x.mp3" || started == "songs/B2x.mp3" || started == "songs/C3x.mp3") << started;
        others += started != "songs/A1x.mp3" ? 1 : 0;
    }
    EXPECT_GT(others, 0) << "after the first, the tracks are drawn";
}

TEST_F(MusicPlayListTest, TheCenturyChoosesTheListFrom1400AndTheFrontEndPlaysTheFirst)
{
    folder_.Write("music/music.txt", "only\n");
    // From 1400 on, the list is the century's number less 13: 1453 gives 14 - 13 = 1 and 1700
    // gives 17 - 13 = 4. It stays at 4 for 1900, and at 0 for earlier years and for no year.
    const struct {
        std::optional<std::int32_t> year;
        std::size_t list;
    } cases[] = {{std::nullopt, 0}, {1066, 0}, {1399, 0}, {1400, 1}, {1453, 1}, {1700, 4}, {1900, 4}};
    for (const auto& c : cases) {
        SetMusicQuery([&c] { return MusicContext{c.year, 100}; });
        CMusicPlayList list(sound_, "music");
        // Only list c.list keeps a track: which list was asked shows in what starts.
        for (std::size_t i = 0; i < CMusicPlayList::kLists; ++i) {
            if (i != c.list) {
                // The file fills every list alike, so the choice would not show without emptying
                // the others. The cast is allowed because the list object itself is not const.
                const_cast<std::vector<std::string>&>(list.GetTracks(i)).clear();
            }
        }
        // The constructor has already started a track; it is forgotten and ended here, so that the
        // one start counted below comes from Update.
        sound_.started.clear();
        sound_.playing = false;
        list.Update();
        EXPECT_EQ(sound_.started.size(), 1U) << (c.year ? *c.year : 0);
    }
}

TEST_F(MusicPlayListTest, MusicOffReadsTheListsButStartsNothingAndNoFileMeansNoMusic)
{
    folder_.Write("music/music.txt", "abc\n");
    // Has to be set before the list is built, since the constructor starts the first track.
    Tarsk::RunningStartupSettings().musicOff = true;
    CMusicPlayList off(sound_, "music");
    EXPECT_EQ(off.GetTracks(0).size(), 1U);
    off.Update();
    EXPECT_TRUE(sound_.started.empty());

    // Music is on again, so the silence that follows comes from the missing file and not from the
    // setting.
    Tarsk::RunningStartupSettings().musicOff = false;
    CMusicPlayList none(sound_, "elsewhere");
    none.Update();
    EXPECT_TRUE(none.GetTracks(0).empty());
    EXPECT_TRUE(sound_.started.empty());
}

TEST_F(MusicPlayListTest, AMissingTrackIsTriedAgainAtTheNextFrame)
{
    folder_.Write("music/music.txt", "gone\n");
    RecordingSound& sound = sound_;
    CMusicPlayList list(sound, "music");
    sound.playing = false; // the track's file was missing: nothing plays
    list.Update();
    list.Update();
    sound.playing = false;
    list.Update();
    // The constructor and the first Update start the track once each. The second Update finds it
    // playing and does nothing; the third, after the flag is cleared, makes the third start.
    EXPECT_EQ(sound.started.size(), 3U);
}

} // namespace
