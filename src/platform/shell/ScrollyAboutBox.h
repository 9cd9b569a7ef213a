/** @file ScrollyAboutBox.h The credits: shown at the top, they start scrolling after a while, slowly, until the reader scrolls them himself. */
#pragma once

namespace Tarsk {

struct Timer;

/// Scrolls the credits 10 pixels a second from 7 seconds after they are shown. The scroll
/// steps fire from the main thread's timer polls (the credits window polls while it is
/// open). A hand-made scroll stops the automatic one; credits shown again scroll again.
class ScrollyAboutBox {
public:
    ScrollyAboutBox() = default;
    ~ScrollyAboutBox();
    ScrollyAboutBox(const ScrollyAboutBox&) = delete;
    ScrollyAboutBox& operator=(const ScrollyAboutBox&) = delete;

    /// Back to the top, and scrolling starts 7 seconds from now.
    void Go();
    /// One scroll step.
    void Scroll();
    /// Stops scrolling.
    void Done();

    /// How far the text can scroll: its height beyond the visible part (0 when it fits).
    void SetScrollLimit(float limit);
    /// The reader scrolls by delta pixels (down when positive), within the text.
    void ScrollByHand(float delta);
    /// How far the text is scrolled, in pixels.
    float Offset() const { return offset_; }
    bool Scrolling() const { return timer_ != nullptr; }

private:
    void StopTimer();

    Timer* timer_ = nullptr;
    bool restart_ = false;     ///< the next step is the first since Go
    double startTime_ = 0;     ///< seconds of the timer clock at the first step
    float offset_ = 0;
    float scrollPos_ = 0;      ///< where the last step left the text
    float limit_ = 0;
};

} // namespace Tarsk
