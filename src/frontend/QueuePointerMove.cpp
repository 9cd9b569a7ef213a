/** @file QueuePointerMove.cpp The pointer's place queued as a mouse move. */
#include "frontend/QueuePointerMove.h"

#include "core/WellKnownIds.h"
#include "events/CTQInputEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "widgets/CInput.h"

// Reads the pointer's position at the moment of the call and queues it as an ordinary mouse move,
// instead of handling it on the spot.
void QueuePointerMove()
{
    auto moved = MakeEvent<CTQInputEvent>(CTQEVT_MOUSEMOVE, kSystemId);
    const CPoint pointer = CInput::GetMousePosition();
    moved->Set(CTQInputEventData::x, pointer.x);
    moved->Set(CTQInputEventData::y, pointer.y);
    // The event is given up to the queue here.
    QueueEvent(moved.release());
}
