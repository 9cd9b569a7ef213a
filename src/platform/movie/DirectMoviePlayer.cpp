/** @file DirectMoviePlayer.cpp A movie player whose calls run on the main thread's queue. */
#include "platform/movie/DirectMoviePlayer.h"

#include "platform/movie/RealMoviePlayer.h"

#include <deque>
#include <mutex>
#include <string>

namespace Tarsk {

/// The player the calls go to, and the paths of the Opens still queued, oldest first.
struct DirectMoviePlayer::Forwarded {
    std::unique_ptr<MoviePlayer> player;
    // Guards the paths, which callers add on their own threads and the main thread takes.
    std::mutex pathsLock;
    std::deque<std::string> paths;

    void Open(std::uint32_t)
    {
        std::string path;
        {
            const std::lock_guard<std::mutex> hold(pathsLock);
            // A path is added before its command is posted, so a running Open finds at least one
            // here.
            path = std::move(paths.front());
            paths.pop_front();
        }
        // Called with the lock released, so a caller queuing another path does not wait while a
        // file is opened.
        player->Open(path.c_str());
    }
    void Show(std::uint32_t) { player->Show(); }
    void Play(std::uint32_t stopMask) { player->Play(stopMask); }
    void Delete(std::uint32_t) { delete this; }
};

CommandQueue_MainThread& MovieCommandQueue()
{
    static CommandQueue_MainThread queue;
    return queue;
}

DirectMoviePlayer::DirectMoviePlayer() : DirectMoviePlayer(CreateMoviePlayer()) {}

DirectMoviePlayer::DirectMoviePlayer(std::unique_ptr<MoviePlayer> player) : forwarded_(new Forwarded)
{
    forwarded_->player = std::move(player);
}

DirectMoviePlayer::~DirectMoviePlayer()
{
    // Posted, not deleted at once: commands queued earlier still point to the forwarded player and
    // must run first.
    MovieCommandQueue().Post(MemberCommand<&Forwarded::Delete>(forwarded_, 0));
}

int DirectMoviePlayer::Open(const char* path)
{
    {
        const std::lock_guard<std::mutex> hold(forwarded_->pathsLock);
        // Kept as a copy, since the caller's text may be gone when the command runs.
        forwarded_->paths.emplace_back(path == nullptr ? "" : path);
    }
    MovieCommandQueue().Post(MemberCommand<&Forwarded::Open>(forwarded_, 0));
    // The base's answer is -1, and says nothing of whether the movie will open.
    return MoviePlayer::Open(path);
}

void DirectMoviePlayer::Show()
{
    MovieCommandQueue().Post(MemberCommand<&Forwarded::Show>(forwarded_, 0));
}

int DirectMoviePlayer::Play(std::uint32_t stopMask)
{
    MovieCommandQueue().Post(MemberCommand<&Forwarded::Play>(forwarded_, stopMask));
    return MoviePlayer::Play(stopMask);
}

} // namespace Tarsk
