/** @file RealMoviePlayer.cpp The movie player that plays. */
#include "platform/movie/RealMoviePlayer.h"

#include "platform/movie/MovieScreen.h"
#include "platform/movie/MovieSound.h"
#include "platform/shell/GameAppDelegate.h"
#include "platform/shell/GameWindowWrapper.h"
#include "platform/shell/LogChannel.h"
#include "platform/shell/osExcept.h"
#include "platform/win32/Clock.h"

#include <deque>

namespace Tarsk {

namespace {

// Plays a movie in a loop on the calling thread. Open makes the MovieFile, Show takes the window
// and hides the cursor, and Play rewinds and then, turn by turn, takes events, reads ahead, queues
// sound and draws the picture that is due. Pictures follow the tick count, not the sound device.
// The destructor gives the cursor back.
TARSK_FILE_LOG_CHANNEL(movieLog);

constexpr int kFileNotFound = -43;
/// Between two turns of the loop: the movie's clock is read often enough for its pictures.
constexpr Uint32 kTurnMilliseconds = 1;

} // namespace

RealMoviePlayer::~RealMoviePlayer()
{
    if (cursorBefore_) {
        SDL_ShowCursor(*cursorBefore_);
    }
}

int RealMoviePlayer::Open(const char* path)
{
    try {
        movie_ = std::make_unique<MovieFile>(path);
    } catch (const osExcept& failure) {
        // Drops a movie from an earlier Open too, so that Play answers -1 after a failure.
        movie_.reset();
        if (failure.Code() == kFileNotFound) {
            return 0;
        }
        if (movieLog.IsOn(LogChannel::Level::Error)) {
            movieLog.ReportException("ERROR", failure);
        }
        return -1;
    }
    return 1;
}

void RealMoviePlayer::Show()
{
    // Play calls this again; a second pass would record the cursor as hidden before the movie, and
    // it would stay hidden.
    if (window_ != nullptr) {
        return;
    }
    window_ = GetWrapperWindow();
    if (window_ != nullptr) {
        cursorBefore_ = SDL_ShowCursor(SDL_QUERY);
        SDL_ShowCursor(SDL_DISABLE);
        SDL_RaiseWindow(window_);
    }
}

bool RealMoviePlayer::TakeEvents()
{
    bool exposed = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            stopEvents_ |= kClickStops;
            break;
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
            break;
        default:
            exposed = exposed || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);
            DispatchEvent(event);
            break;
        }
    }
    return exposed;
}

int RealMoviePlayer::Play(std::uint32_t stopMask)
{
    if (!movie_) {
        return -1;
    }
    movie_->Rewind();
    Show();
    if (window_ == nullptr) {
        return -1;
    }
    stopEvents_ = 0;
    MovieSound sound;
    std::vector<std::uint8_t> heard;
    std::deque<MoviePicture> pictures;
    MoviePicture shown;
    bool shownAny = false;
    bool more = true;
    const Windows::DWORD start = Windows::GetTickCount();
    for (;;) {
        // TakeEvents stands first so that events are taken even before there is a picture to
        // redraw.
        bool redraw = TakeEvents() && shownAny;
        // Unsigned, so it holds when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
        const Windows::DWORD elapsed = Windows::GetTickCount() - start;
        // Reads until a picture later than the clock is waiting or the file ends.
        while (more && (pictures.empty() || pictures.back().milliseconds <= elapsed)) {
            more = movie_->ReadOn(pictures, heard);
            sound.Queue(heard);
        }
        // Late pictures are passed over: with 0, 40 and 80 waiting at 90 ms, only 80 is drawn.
        while (!pictures.empty() && pictures.front().milliseconds <= elapsed) {
            shown = std::move(pictures.front());
            pictures.pop_front();
            shownAny = true;
            redraw = true;
        }
        if (redraw) {
            ShowMoviePicture(window_, shown.rgba, movie_->Width(), movie_->Height());
        }
        // The last picture stays up until the container's duration is over. Tested before the stop
        // events, so a click in the final turn still answers 1.
        if (!more && pictures.empty() && elapsed >= movie_->Milliseconds()) {
            return 1;
        }
        if ((stopEvents_ & stopMask) != 0) {
            return 0;
        }
        SDL_Delay(kTurnMilliseconds);
    }
}

std::unique_ptr<MoviePlayer> CreateMoviePlayer()
{
    return std::make_unique<RealMoviePlayer>();
}

} // namespace Tarsk
