/** @file MPEvent.cpp Multiprocessing event flags on a lock and a condition. */
#include "platform/win32/MPEvent.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Tarsk {

// An event is a word of flags under a mutex, with a condition that wakes its waiters. Setting ORs
// bits in; a wait that succeeds takes the whole word and zeroes it under the same lock, so one
// waiter gets the flags.
struct MPEvent {
    std::mutex lock;
    std::condition_variable changed;
    Windows::MPEventFlags flags = 0;
};

} // namespace Tarsk

namespace Windows {

OSStatus MPCreateEvent(MPEventID* event)
{
    if (event == nullptr) {
        return kMPInvalidIDErr;
    }
    *event = new Tarsk::MPEvent;
    return noErr;
}

OSStatus MPDeleteEvent(MPEventID event)
{
    if (event == nullptr) {
        return kMPInvalidIDErr;
    }
    delete event;
    return noErr;
}

OSStatus MPSetEvent(MPEventID event, MPEventFlags flags)
{
    if (event == nullptr) {
        return kMPInvalidIDErr;
    }
    {
        const std::lock_guard hold(event->lock);
        event->flags |= flags;
    }
    event->changed.notify_all();
    return noErr;
}

OSStatus MPWaitForEvent(MPEventID event, MPEventFlags* flags, Duration timeOut)
{
    if (event == nullptr) {
        return kMPInvalidIDErr;
    }
    std::unique_lock hold(event->lock);
    const auto set = [event] { return event->flags != 0; };
    // A negative time counts as 0, and flags already set are still taken then. The predicate sends
    // a waiter back to sleep when another emptied the word first.
    if (!event->changed.wait_for(hold, std::chrono::milliseconds(timeOut > 0 ? timeOut : 0), set)) {
        return kMPTimeoutErr;
    }
    if (flags != nullptr) {
        *flags = event->flags;
    }
    event->flags = 0;
    return noErr;
}

} // namespace Windows
