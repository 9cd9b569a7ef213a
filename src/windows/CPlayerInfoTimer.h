/** @file CPlayerInfoTimer.h A countdown in seconds, counted on the clock's every tick so that it runs on during a pause. */
#pragma once

#include "graphics/CDrawable.h"

#include <cstdint>
#include <string>

/// Held by its user (the pause handler, later the chat lines and message boxes), which
/// asks it how many seconds are left and whether it has run out. It counts the clock's
/// total ticks, which go on while game time stands still.
class CPlayerInfoTimer : public CDrawable {
public:
    /// A second of the countdown is 70 clock ticks.
    static constexpr std::int32_t kTicksPerSecond = 70;

    /// Runs out `seconds` from now; the text (or none) is kept for the user.
    CPlayerInfoTimer(std::int32_t seconds, const char* text);

    /// 1 once the clock's total ticks have reached the end, else 0, whatever the event.
    int HandleEvent(CTQEvent* event) override;
    /// The whole seconds left, truncated towards zero; negative once it has run out.
    std::int32_t GetSecondsLeft() const;
    const std::string& GetText() const { return text_; }

private:
    std::int32_t endTick_;
    std::string text_;
};
