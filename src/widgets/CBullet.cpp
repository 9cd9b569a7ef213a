/** @file CBullet.cpp The slider's knob: its rest position and the lock toggled by a double or right click. */
#include "widgets/CBullet.h"

#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"

// Adds a lock to the plain button: a left press or right release on an unlocked knob first records
// its position, and a double click or right release on the knob then toggles the lock and puts it
// back there.
CBullet::CBullet(const char* file, std::int32_t id, std::int32_t hotkey) : CTQBtn(file, id, hotkey) {}

int CBullet::HandleEvent(CTQEvent* event)
{
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    if (input == nullptr) {
        return CTQBtn::HandleEvent(event);
    }
    const std::int32_t x = input->Get(CTQInputEventData::x);
    const std::int32_t y = input->Get(CTQInputEventData::y);
    switch (event->GetType()) {
    case CTQEVT_MOUSELBDOWN:
        // A locked knob keeps the rest position it already has, so unlocking returns it to that
        // same spot.
        if (!IsLocked()) {
            RememberRest();
        }
        return CTQBtn::HandleEvent(event);
    case CTQEVT_MOUSERBUP:
        if (!IsLocked()) {
            RememberRest();
        }
        return ToggleLock(event, x, y);
    // Nothing is recorded here: the press before the double click did that, before a drag could
    // move the knob.
    case CTQEVT_MOUSELBDOUBLECLICK:
        return ToggleLock(event, x, y);
    default:
        return CTQBtn::HandleEvent(event);
    }
}

void CBullet::RememberRest()
{
    restX_ = GetX();
    restY_ = GetY();
}

int CBullet::ToggleLock(CTQEvent* event, std::int32_t x, std::int32_t y)
{
    if (CSprite::HitTest(x, y) == 0) {
        return CTQBtn::HandleEvent(event);
    }
    if (IsLocked()) {
        Enable();
    } else {
        Disable();
    }
    SetPosition(restX_, restY_);
    return kTaken;
}
