/** @file DirectMoviePlayer.h A movie player that any thread may use: its calls run on the main thread's queue. */
#pragma once

#include "platform/movie/MoviePlayer.h"
#include "platform/win32/CommandQueue_MainThread.h"

#include <memory>

namespace Tarsk {

/// The queue of calls that the main thread runs for the movie players: one for the run.
CommandQueue_MainThread& MovieCommandQueue();

/// Each call keeps its arguments and queues itself for the player it forwards to, which
/// runs it when the main thread next drains the queue; its deletion is queued behind them
/// the same way. A call's answer is known only then and goes nowhere: the caller gets the
/// base's.
class DirectMoviePlayer : public MoviePlayer {
public:
    /// Forwards to a player of the kind that plays, or to the one given.
    DirectMoviePlayer();
    explicit DirectMoviePlayer(std::unique_ptr<MoviePlayer> player);
    ~DirectMoviePlayer() override;

    int Open(const char* path) override;
    void Show() override;
    int Play(std::uint32_t stopMask) override;

private:
    struct Forwarded;
    /// Lives until its queued deletion has run.
    Forwarded* forwarded_;
};

} // namespace Tarsk
