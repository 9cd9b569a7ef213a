/** @file RealMoviePlayer.h The movie player that plays: the movie in the game window until it ends or a click. */
#pragma once

#include "platform/movie/MovieFile.h"
#include "platform/movie/MoviePlayer.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace Tarsk {

/// Plays a movie file at its own size, centred on black in the game window, in an event
/// loop of its own that runs by the platform's millisecond clock: a click stops it, a key
/// does not, the quit request is the shell's as ever. The system cursor is hidden while
/// it shows and given back as it was: the game window's view keeps its own account of
/// whether it hid the cursor, which the movie must leave true.
class RealMoviePlayer : public MoviePlayer {
public:
    RealMoviePlayer() = default;
    ~RealMoviePlayer() override;

    /// 1; 0 without a line when the file does not exist; -1 with the reason logged at
    /// ERROR when it cannot be read or holds no movie.
    int Open(const char* path) override;
    /// Takes the game window for the movie, once; nothing without a game window.
    void Show() override;
    /// -1 without a movie or a game window.
    int Play(std::uint32_t stopMask) override;

private:
    /// Takes the events waiting: a click sets the click's stop event, the keyboard and the
    /// rest of the mouse are the movie's and go nowhere, the others go to the shell.
    /// Whether the window needs drawing again.
    bool TakeEvents();

    std::unique_ptr<MovieFile> movie_;
    SDL_Window* window_ = nullptr;
    std::uint32_t stopEvents_ = 0;
    /// SDL_ENABLE or SDL_DISABLE, as the cursor was before Show hid it; none before.
    std::optional<int> cursorBefore_;
};

/// A new player of the kind that plays.
std::unique_ptr<MoviePlayer> CreateMoviePlayer();

} // namespace Tarsk
