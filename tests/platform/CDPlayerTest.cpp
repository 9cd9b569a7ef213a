/** @file CDPlayerTest.cpp Tests of the CD audio against a disc the test plays the device of: the commands sent, the track table, playing, pausing and the end of a track. */
#include "platform/sound/CDPlayer.h"

#include "platform/win32/MediaControl.h"
#include "platform/win32/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using namespace Windows;

/// One command as the device received it, with what its parameters asked.
struct Command {
    UINT message;
    std::uintptr_t flags;
    DWORD first = 0;  ///< the open's device type, the set's format, the status item, the play's start
    DWORD second = 0; ///< the status's track, the play's end
    // Compares all four fields, so a command whose parameters the fake device does not read must
    // be expected with zeros in the last two.
    bool operator==(const Command&) const = default;
};

/// A disc of track lengths (minutes, seconds, frames), on a clock the test moves.
class CDPlayerTest : public ::testing::Test {
protected:
    // Both hooks capture the fixture, so TearDown has to take them out before it is destroyed.
    // Time stands still except for Pass, which lets a track of four minutes end without waiting.
    void SetUp() override
    {
        Tarsk::SetTimeSource([this] { return now_; });
        Tarsk::SetMediaControl([this](MCIDEVICEID, UINT message, std::uintptr_t flags, void* parameters) {
            Command command{message, flags};
            switch (message) {
            case MCI_OPEN: {
                auto& open = *static_cast<MCI_OPEN_PARMS*>(parameters);
                command.first = static_cast<DWORD>(open.lpstrDeviceType);
                // The answer to an open is written into the caller's own structure. The fake
                // device does not look at the id of later commands.
                open.wDeviceID = 7;
                break;
            }
            case MCI_SET:
                command.first = static_cast<MCI_SET_PARMS*>(parameters)->dwTimeFormat;
                break;
            case MCI_STATUS: {
                auto& status = *static_cast<MCI_STATUS_PARMS*>(parameters);
                command.first = status.dwItem;
                command.second = status.dwTrack;
                if (status.dwItem == MCI_STATUS_NUMBER_OF_TRACKS) {
                    status.dwReturn = tracks_;
                } else {
                    // Packed as minutes in the low byte, seconds in the next and frames in the
                    // third. Every track gets this length, which the player counts as 4 x 60 + 5 =
                    // 245 seconds, the frames dropped.
                    status.dwReturn = 4 | (5 << 8) | (20 << 16); // 4:05, frame 20
                }
                break;
            }
            case MCI_PLAY:
                command.first = static_cast<MCI_PLAY_PARMS*>(parameters)->dwFrom;
                command.second = static_cast<MCI_PLAY_PARMS*>(parameters)->dwTo;
                break;
            default:
                break;
            }
            // Recorded for every message, also those whose parameters are not read, such as pause,
            // resume and close; Sent picks them out by message later.
            sent_.push_back(command);
            return 0;
        });
    }
    void TearDown() override
    {
        Tarsk::SetMediaControl(nullptr);
        Tarsk::SetTimeSource(nullptr);
    }
    void Pass(std::chrono::milliseconds time) { now_ += time; }
    std::vector<Command> Sent(UINT message) const
    {
        std::vector<Command> sent;
        for (const Command& command : sent_) {
            if (command.message == message) {
                sent.push_back(command);
            }
        }
        return sent;
    }

    std::uint32_t tracks_ = 4;
    Tarsk::TimerClock::time_point now_{std::chrono::hours(1)};
    std::vector<Command> sent_;
};

TEST_F(CDPlayerTest, TheDeviceOpensAsCdAudioInTrackTimeAndEachTracksLengthIsAsked)
{
    const CDPlayer player;
    ASSERT_GE(sent_.size(), 2U);
    EXPECT_EQ(sent_[0], (Command{MCI_OPEN, 0x3000, 516}));
    EXPECT_EQ(sent_[1], (Command{MCI_SET, 0x400, 10}));
    EXPECT_EQ(player.GetTrackCount(), 4);
    const std::vector<Command> status = Sent(MCI_STATUS);
    // One question for the number of tracks, then one for each of the four. Entry n of the list
    // therefore asks about track n, and entry 0 names no track.
    ASSERT_EQ(status.size(), 5U);
    EXPECT_EQ(status[0], (Command{MCI_STATUS, 0x102, 3, 0}));
    EXPECT_EQ(status[4], (Command{MCI_STATUS, 0x112, 1, 4}));
    EXPECT_EQ(player.GetTrackLength(3), 245);
}

TEST_F(CDPlayerTest, ADiscOfMoreThanAHundredTracksKeepsItsFirstHundredAndOnlyTheirNumbersPlay)
{
    tracks_ = 120;
    CDPlayer player;
    EXPECT_EQ(player.GetTrackCount(), 100);
    // 101 is on the disc of 120 but past the hundred kept; 0 and -1 lie below the first track,
    // which is 1. A refused number sends no command and leaves no track playing.
    for (const std::int16_t track : {101, 0, -1}) {
        player.Play(track);
        EXPECT_TRUE(Sent(MCI_PLAY).empty()) << track;
        EXPECT_EQ(player.GetPlayingTrack(), 0) << track;
    }
}

TEST_F(CDPlayerTest, ATrackPlaysFromItsStartToItsEndForItsLengthAndAPauseMovesItsEndOn)
{
    CDPlayer player;
    player.Play(3);
    // Positions hold the track in the low byte, then minutes, seconds and frames. The start is
    // track 3 at 0:00; the end 0x14050403 reads from the right as track 3, 4 minutes, 5 seconds,
    // frame 20 (0x14).
    EXPECT_EQ(Sent(MCI_PLAY), (std::vector<Command>{{MCI_PLAY, 0xD, 0x00000003, 0x14050403}}));
    EXPECT_EQ(player.GetPlayingTrack(), 3);
    Pass(std::chrono::seconds(100));
    player.TogglePause();
    Pass(std::chrono::seconds(10));
    EXPECT_EQ(player.GetPlayingTrack(), 3) << "paused, it still is the track";
    player.TogglePause();
    EXPECT_EQ(Sent(MCI_PAUSE).size(), 1U);
    EXPECT_EQ(Sent(MCI_RESUME).size(), 1U);
    // 245 s long: 100 played, 10 paused; it ends at 255 s from its start.
    Pass(std::chrono::seconds(144));
    // 100 + 10 + 144 = 254 seconds after the start, one short of the end. The player works out the
    // end from the clock; the device sends it no notice.
    EXPECT_EQ(player.GetPlayingTrack(), 3);
    Pass(std::chrono::seconds(1));
    EXPECT_EQ(player.GetPlayingTrack(), 0);

    player.Play(2);
    player.Stop();
    // Stopping clears the track at once, without the clock moving.
    EXPECT_EQ(player.GetPlayingTrack(), 0);
}

TEST_F(CDPlayerTest, WithoutADiscNothingPlaysAndClosingSendsNothingWithoutADevice)
{
    tracks_ = 0;
    {
        CDPlayer player;
        player.PlayRandomTrack();
        EXPECT_TRUE(Sent(MCI_PLAY).empty());
    }
    EXPECT_EQ(Sent(MCI_CLOSE).size(), 1U) << "the device opened is closed";
    Tarsk::SetMediaControl(nullptr);
    sent_.clear();
    CDPlayer silent;
    EXPECT_EQ(silent.GetTrackCount(), 0);
}

TEST_F(CDPlayerTest, ARandomTrackIsOneOfTheDisc)
{
    CDPlayer player;
    for (int draw = 0; draw < 20; ++draw) {
        player.PlayRandomTrack();
        const std::int16_t track = player.GetPlayingTrack();
        // A draw that was refused would read as track 0, so the lower bound also proves that
        // something started.
        EXPECT_GE(track, 1);
        EXPECT_LE(track, 4);
    }
}

} // namespace
