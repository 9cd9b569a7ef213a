/** @file ScrollyAboutBox.cpp The credits' slow scroll. */
#include "platform/shell/ScrollyAboutBox.h"

#include "platform/win32/Timer.h"

#include <algorithm>
#include <chrono>

namespace {

// Ties the credits' position to the clock: Go installs a repeating timer, and Scroll works out the
// offset from the seconds since its first step, so late polls cause no lag. SetScrollLimit bounds
// both this and scrolling by hand.
constexpr auto kFirstStep = std::chrono::seconds(7);
/// As often as a frame is drawn.
constexpr auto kStepPeriod = std::chrono::milliseconds(16);
constexpr double kPixelsPerSecond = 10;

double NowSeconds()
{
    return std::chrono::duration<double>(Tarsk::TimerNow().time_since_epoch()).count();
}

void ScrollStep(Tarsk::Timer*, void* box)
{
    static_cast<Tarsk::ScrollyAboutBox*>(box)->Scroll();
}

} // namespace

namespace Tarsk {

ScrollyAboutBox::~ScrollyAboutBox()
{
    StopTimer();
}

void ScrollyAboutBox::Go()
{
    StopTimer();
    offset_ = 0;
    scrollPos_ = 0;
    restart_ = true;
    timer_ = InstallTimer(kFirstStep, kStepPeriod, ScrollStep, this);
}

void ScrollyAboutBox::Scroll()
{
    if (restart_) {
        startTime_ = NowSeconds();
        restart_ = false;
    }
    // ScrollByHand moves offset_ but not scrollPos_, so a difference means the reader has taken
    // over.
    if (offset_ != scrollPos_) {
        StopTimer();
        return;
    }
    const auto wanted = static_cast<float>((NowSeconds() - startTime_) * kPixelsPerSecond);
    offset_ = std::min(wanted, limit_);
    scrollPos_ = offset_;
}

void ScrollyAboutBox::Done()
{
    StopTimer();
}

void ScrollyAboutBox::SetScrollLimit(float limit)
{
    // Never below 0, because std::clamp in ScrollByHand needs an upper bound no less than its
    // lower one.
    limit_ = std::max(limit, 0.0f);
}

void ScrollyAboutBox::ScrollByHand(float delta)
{
    offset_ = std::clamp(offset_ + delta, 0.0f, limit_);
}

void ScrollyAboutBox::StopTimer()
{
    RemoveTimer(timer_);
    timer_ = nullptr;
}

} // namespace Tarsk
