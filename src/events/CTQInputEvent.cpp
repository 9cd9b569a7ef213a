/** @file CTQInputEvent.cpp Which event types are the player's input. */
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"

bool IsInputEvent(const CTQEvent& event)
{
    const std::uint32_t type = event.GetType();
    return type >= CTQEVT_MOUSEWHEEL && type <= CTQEVT_KEYUP;
}
