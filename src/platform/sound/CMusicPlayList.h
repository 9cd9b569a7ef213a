/** @file CMusicPlayList.h The background music: the tracks of the music folder's list, the first at once, then one drawn at random as each ends. */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

class CSimpleSound;

/// What the music asks of the game: the year while a game runs, and the music volume.
struct MusicContext {
    std::optional<std::int32_t> year;
    std::uint32_t volume = 100;
};
using MusicQuery = std::function<MusicContext()>;
/// The program installs the query; without one no game runs and the volume is full.
void SetMusicQuery(MusicQuery query);

class CMusicPlayList {
public:
    /// One list a century from 1300 on; the last serves every later year.
    static constexpr std::size_t kLists = 5;

    /// Reads "music.txt" of the music folder into every list and starts the first track.
    CMusicPlayList(CSimpleSound& sound, std::string folder);

    /// Once a frame: a new track when the last has ended or never started.
    void Update();
    /// Starts the next track of the list of the year (the first of the file the first time).
    void PlayNextTrack();

    const std::vector<std::string>& GetTracks(std::size_t list) const { return lists_.at(list); }

private:
    std::vector<std::string> ReadList() const;

    CSimpleSound& sound_;
    std::string folder_;
    std::array<std::vector<std::string>, kLists> lists_;
    bool firstPick_ = true;
    /// What plays never changes the game: the draws are the music's own.
    std::minstd_rand generator_;
};

/// The run's play list on the run's sound object; none without a sound object.
void CreateMusicPlayList(const std::string& folder);
void DestroyMusicPlayList();
CMusicPlayList* GetMusicPlayList();
/// The frame's music step, when a play list exists.
void UpdateMusic();
/// The volume of the current track (the game settings' music slider).
void SetMusicVolumeLevel(std::uint32_t volume);
