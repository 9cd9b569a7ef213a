/** @file CPlayerInfoTimer.h A countdown in seconds, counted on the clock's every tick so that it runs on during a pause. */
#pragma once

#include "windows/CPlayerInfo.h"

#include <cstdint>
#include <string>

/// Held by its user (the pause handler, the chat lines, the message boxes), which asks
/// it how many seconds are left and whether it has run out. It counts the clock's total
/// ticks, which go on while game time stands still.
class CPlayerInfoTimer : public CPlayerInfo {
public:
    /// Runs out `seconds` from now; the text (or none) is kept for the user.
    CPlayerInfoTimer(std::int32_t seconds, const char* text);

    /// 1 once the clock's total ticks have reached the end, else 0, whatever the event.
    int HandleEvent(CTQEvent* event) override;
    /// The whole seconds left, truncated towards zero; negative once it has run out.
    std::int32_t GetSecondsLeft() const;
    const std::string& GetText() const { return text_; }

private:
    std::string text_;
};
