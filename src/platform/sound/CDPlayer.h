/** @file CDPlayer.h The audio tracks of a compact disc through the media-control interface. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <array>
#include <cstdint>
#include <random>

/// Opens the CD audio device, reads its tracks' lengths and plays one from its start to
/// its end; pauses, resumes, stops. The device is shared by every player of the process.
class CDPlayer {
public:
    static constexpr std::int16_t kMaxTracks = 100;

    /// Opens the device (if none is open) and reads the track table; the commands that
    /// notify name that window.
    explicit CDPlayer(Windows::HWND notify = nullptr);
    virtual ~CDPlayer();

    CDPlayer(const CDPlayer&) = delete;
    CDPlayer& operator=(const CDPlayer&) = delete;

    void Open();
    /// The number of tracks, at most kMaxTracks; 0 when the device answers nothing.
    std::int16_t ReadTrackTable();
    /// Plays track 1..count from its start to its end; any other number does nothing.
    void Play(std::int16_t track);
    void PlayRandomTrack();
    void TogglePause();
    void Stop();
    void Close();
    /// The track playing (also while paused) until its length has passed; 0 otherwise.
    std::int16_t GetPlayingTrack() const;

    std::int16_t GetTrackCount() const { return trackCount_; }
    /// Length in seconds of track 1..count.
    std::int16_t GetTrackLength(std::int16_t track) const { return length_.at(static_cast<std::size_t>(track - 1)); }

private:
    std::uintptr_t Callback() const;

    Windows::HWND notify_ = nullptr;
    bool paused_ = false;
    std::int16_t trackCount_ = 0;
    std::array<std::int16_t, kMaxTracks> length_{};
    std::array<std::int16_t, kMaxTracks> minutes_{};
    std::array<std::int16_t, kMaxTracks> seconds_{};
    std::array<std::int16_t, kMaxTracks> frames_{};
    std::int16_t currentTrack_ = 0;
    Windows::DWORD startTime_ = 0;
    Windows::DWORD pauseTime_ = 0;
    /// What plays never changes the game: the random track is the player's own draw.
    std::minstd_rand generator_;
};
