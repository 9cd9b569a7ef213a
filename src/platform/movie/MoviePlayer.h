/** @file MoviePlayer.h What a movie player does: open a movie, show it, play it until it ends or the player stops it. */
#pragma once

#include <cstdint>

namespace Tarsk {

/// A player is made for one movie and deleted after it. The base plays nothing.
class MoviePlayer {
public:
    /// Stop events: a click in the movie's window, the only one that the window sets.
    static constexpr std::uint32_t kClickStops = 1;
    /// Every stop event ends the movie.
    static constexpr std::uint32_t kAnyStop = 31;

    MoviePlayer() = default;
    virtual ~MoviePlayer() = default;
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    /// Opens the movie file at the game path: 1, 0 when there is no such file, -1 when
    /// it cannot be opened otherwise.
    virtual int Open(const char* /*path*/) { return -1; }
    /// Puts the movie's window up over the game window.
    virtual void Show() {}
    /// Plays from the start: 1 at its end, 0 when a stop event of the mask came first,
    /// -1 when it has nowhere to play.
    virtual int Play(std::uint32_t /*stopMask*/) { return -1; }
    /// Chooses the size the movie is shown at.
    virtual void FitToWindow() {}
};

} // namespace Tarsk
