/** @file CTQPauseHandler.h The game's pause on this machine: who may lift it, the clock it stops and the text it draws. */
#pragma once

#include "graphics/CDrawable.h"

#include <cstdint>
#include <memory>

class CPauseOwner;
class CPlayerInfoTimer;

/// Every machine of a game runs the same pause events through its own handler, so all
/// of them pause and lift alike. Alone, a second request lifts the pause. In a network
/// game a starting step runs first, then for 30 seconds only the player who paused may
/// lift it; after that anyone may.
class CTQPauseHandler : public CDrawable {
public:
    /// Room of the pause text, its end included.
    static constexpr std::size_t kTextSize = 256;
    /// The seconds of the starting step and of the protection period.
    static constexpr std::int32_t kStartSeconds = 0;
    static constexpr std::int32_t kProtectionSeconds = 30;

    explicit CTQPauseHandler(CPauseOwner& owner);
    ~CTQPauseHandler() override;

    /// 3 when the event was a pause event it took, else 0: the event passes on.
    int HandleEvent(CTQEvent* event) override;
    /// The pause text over the middle of the map; the pass is not looked at.
    int Draw(std::int32_t pass) override;

    bool IsPaused() const { return paused_ != 0; }
    bool IsStartPending() const { return startPending_ != 0; }
    /// The text the handler draws once it is past its starting step.
    const char* GetText() const { return text_; }
    /// What Draw would show now; empty when it draws nothing.
    const char* GetShownText();

private:
    int HandleWhileRunning(CTQEvent* event);
    int HandleWhilePaused(CTQEvent* event);
    /// Any other event moves the countdowns on.
    void DriveForward(CTQEvent* event);
    void SetText(const char* text);
    /// A format of the texts with the countdown's seconds, cut to the text's room.
    void SetCountdownText(char* out, const char* key) const;

    std::uint32_t pausingPlayer_ = 0;
    std::uint32_t paused_ = 0;
    std::uint32_t startPending_ = 1;
    char text_[kTextSize] = {};
    char shown_[kTextSize] = {};
    CPauseOwner& owner_;
    std::unique_ptr<CPlayerInfoTimer> countdown_;
};
