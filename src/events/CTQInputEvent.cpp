/** @file CTQInputEvent.cpp Which event types are the player's input, and where the input goes. */
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"

#include <utility>

namespace {

EventHook g_inputHandler;

} // namespace

int CTQInputEvent::Process()
{
    if (!g_inputHandler) {
        return 0;
    }
    // A copy: the handler may install another while it routes this input.
    const EventHook handler = g_inputHandler;
    return handler(this);
}

void CTQInputEvent::SetInputHandler(EventHook handler)
{
    g_inputHandler = std::move(handler);
}

bool IsInputEvent(const CTQEvent& event)
{
    const std::uint32_t type = event.GetType();
    return type >= CTQEVT_MOUSEWHEEL && type <= CTQEVT_KEYUP;
}
