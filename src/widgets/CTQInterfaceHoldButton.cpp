/** @file CTQInterfaceHoldButton.cpp The command button of "db\buttons.txt" that keeps telling its handler while it is down. */
#include "widgets/CTQInterfaceHoldButton.h"

#include "events/CTQEvent.h"
#include "events/EventTypes.h"

int CTQInterfaceHoldButton::HandleEvent(CTQEvent* event)
{
    const int answer = CTQInterfaceBaseBtn::HandleEvent(event);
    if (event == nullptr || event->GetType() != CTQEVT_TIMER_TICK_LOOP) {
        return answer;
    }
    if (!IsDown()) {
        holdTicks_ = 0;
    } else if (IsDisabled()) {
        SetUp();
    } else {
        ++holdTicks_;
        for (std::int32_t n = holdTicks_ / kTicksPerStep; n > 0 && GetHandler() != nullptr; --n) {
            TellHandler();
        }
    }
    return answer;
}
