/** @file CDPlayer.cpp The audio tracks of a compact disc. */
#include "platform/sound/CDPlayer.h"

#include "platform/win32/Clock.h"
#include "platform/win32/MediaControl.h"

namespace {

using namespace Windows;

/// The device the first player opened; 0 while none is open.
MCIDEVICEID g_device = 0;

// Track lengths are kept in seconds while timeGetTime counts milliseconds.
constexpr std::uint32_t kMillisecondsPerSecond = 1000;

// Packs a position with the track in the lowest byte and the frames in the highest: track 3 at 4
// min 5 s and 10 frames gives 0x0A050403.
DWORD Tmsf(std::uint32_t track, std::uint32_t minutes, std::uint32_t seconds, std::uint32_t frames)
{
    return (track & 0xFF) | ((minutes & 0xFF) << 8) | ((seconds & 0xFF) << 16) | ((frames & 0xFF) << 24);
}

} // namespace

CDPlayer::CDPlayer(HWND notify) : notify_(notify)
{
    g_device = 0;
    Open();
    ReadTrackTable();
}

CDPlayer::~CDPlayer()
{
    Close();
}

std::uintptr_t CDPlayer::Callback() const
{
    return reinterpret_cast<std::uintptr_t>(notify_);
}

void CDPlayer::Open()
{
    if (g_device != 0) {
        return;
    }
    MCI_OPEN_PARMS open;
    open.lpstrDeviceType = MCI_DEVTYPE_CD_AUDIO;
    if (mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_TYPE_ID, &open) != 0) {
        return;
    }
    g_device = open.wDeviceID;
    MCI_SET_PARMS set;
    set.dwCallback = Callback();
    // Play hands over positions packed by Tmsf, so the device has to be told to read them as
    // track, minutes, seconds and frames.
    set.dwTimeFormat = MCI_FORMAT_TMSF;
    mciSendCommand(g_device, MCI_SET, MCI_SET_TIME_FORMAT, &set);
}

std::int16_t CDPlayer::ReadTrackTable()
{
    // Cleared first, so that a failed query leaves no tracks and Play refuses every number.
    trackCount_ = 0;
    MCI_STATUS_PARMS status;
    status.dwItem = MCI_STATUS_NUMBER_OF_TRACKS;
    if (mciSendCommand(g_device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, &status) != 0) {
        return trackCount_;
    }
    const auto count = static_cast<std::int16_t>(status.dwReturn & 0xFFFF);
    // The cap keeps the loop below inside the arrays, which hold kMaxTracks entries.
    trackCount_ = count > kMaxTracks ? kMaxTracks : count;
    for (std::int16_t track = 1; track <= trackCount_; ++track) {
        MCI_STATUS_PARMS length;
        length.dwItem = MCI_STATUS_LENGTH;
        length.dwTrack = static_cast<DWORD>(track);
        mciSendCommand(g_device, MCI_STATUS, MCI_STATUS_ITEM | MCI_TRACK | MCI_WAIT, &length);
        const auto at = static_cast<std::size_t>(track - 1);
        // A length has its minutes in the lowest byte: 0x000A0504 is 4 min, 5 s and 10 frames. The
        // length in seconds becomes 4 * 60 + 5 = 245, leaving the frames out.
        minutes_[at] = static_cast<std::int16_t>(length.dwReturn & 0xFF);
        seconds_[at] = static_cast<std::int16_t>((length.dwReturn >> 8) & 0xFF);
        frames_[at] = static_cast<std::int16_t>((length.dwReturn >> 16) & 0xFF);
        length_[at] = static_cast<std::int16_t>(minutes_[at] * 60 + seconds_[at]);
    }
    return trackCount_;
}

void CDPlayer::Play(std::int16_t track)
{
    if (track < 1 || track > trackCount_) {
        return;
    }
    const auto at = static_cast<std::size_t>(track - 1);
    MCI_PLAY_PARMS play;
    play.dwCallback = Callback();
    play.dwFrom = Tmsf(static_cast<std::uint32_t>(track), 0, 0, 0);
    // The end is the track's own length, counted from its start, so the disc does not run on into
    // the next track.
    play.dwTo = Tmsf(static_cast<std::uint32_t>(track), static_cast<std::uint32_t>(minutes_[at]),
                     static_cast<std::uint32_t>(seconds_[at]), static_cast<std::uint32_t>(frames_[at]));
    if (mciSendCommand(g_device, MCI_PLAY, MCI_FROM | MCI_TO | MCI_NOTIFY, &play) != 0) {
        return;
    }
    // The bookkeeping changes only once the device has accepted the command; after a refusal
    // GetPlayingTrack still answers for the earlier track.
    currentTrack_ = track;
    startTime_ = timeGetTime();
    paused_ = false;
    pauseTime_ = 0;
}

void CDPlayer::PlayRandomTrack()
{
    if (trackCount_ > 0) {
        // With 12 tracks the remainder is 0 to 11, and the 1 added makes it a track number. The
        // generator has its default seed, so each new player draws the same series.
        Play(static_cast<std::int16_t>(generator_() % static_cast<std::uint32_t>(trackCount_) + 1));
    }
}

// The state flips only when the device accepts the command. A track started at 1000, paused at
// 5000 and resumed at 9000 gets the start time 5000, so the 4000 ms already played still count and
// the pause does not.
void CDPlayer::TogglePause()
{
    MCI_GENERIC_PARMS generic;
    generic.dwCallback = Callback();
    if (!paused_) {
        if (mciSendCommand(g_device, MCI_PAUSE, MCI_NOTIFY, &generic) == 0) {
            paused_ = true;
            pauseTime_ = timeGetTime();
        }
        return;
    }
    if (mciSendCommand(g_device, MCI_RESUME, MCI_NOTIFY, &generic) == 0) {
        // The track resumes where it stopped: its end lies that much later.
        startTime_ += timeGetTime() - pauseTime_;
        paused_ = false;
        pauseTime_ = 0;
    }
}

std::int16_t CDPlayer::GetPlayingTrack() const
{
    if (currentTrack_ < 1 || currentTrack_ > trackCount_) {
        return 0;
    }
    // While paused, time stands still at the moment of the pause.
    const DWORD now = paused_ ? pauseTime_ : timeGetTime();
    const auto length = static_cast<DWORD>(length_[static_cast<std::size_t>(currentTrack_ - 1)]) * kMillisecondsPerSecond;
    // The end is judged by the clock, without asking the device. The unsigned difference stays
    // right when the clock wraps: from 0xFFFFFF00 to 0x100 is 512 ms.
    return now - startTime_ < length ? currentTrack_ : 0;
}

void CDPlayer::Stop()
{
    MCI_GENERIC_PARMS generic;
    generic.dwCallback = Callback();
    mciSendCommand(g_device, MCI_STOP, 0, &generic);
    currentTrack_ = 0;
}

void CDPlayer::Close()
{
    if (g_device == 0) {
        return;
    }
    // Stop sends its command to g_device, so it has to run before the device is closed and the
    // number cleared.
    Stop();
    mciSendCommand(g_device, MCI_CLOSE, 0, nullptr);
    g_device = 0;
}
