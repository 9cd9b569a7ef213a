/** @file CBullet.h The slider's knob: a button that remembers where it rests and locks on a double click. */
#pragma once

#include "widgets/CTQBtn.h"

#include <cstdint>

/// A four-frame button dragged along its slider. A double click on it, or a right click,
/// locks it (its disabled look: it ignores presses, so it cannot be dragged) or unlocks
/// it again, and either way it goes back to where it rested when the press or the lock
/// began, so that the click's own press does not leave it moved.
class CBullet : public CTQBtn {
public:
    CBullet(const char* file, std::int32_t id, std::int32_t hotkey);

    int HandleEvent(CTQEvent* event) override;

    bool IsLocked() const { return IsDisabled(); }
    std::int32_t GetRestX() const { return restX_; }
    std::int32_t GetRestY() const { return restY_; }

private:
    void RememberRest();
    /// The double click's toggle when the point hits the knob: 3; else the button's own.
    int ToggleLock(CTQEvent* event, std::int32_t x, std::int32_t y);

    std::int32_t restX_ = 0;
    std::int32_t restY_ = 0;
};
