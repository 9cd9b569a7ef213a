/** @file CommandQueue_MainThread.h Calls that other threads hand to the main thread, run by a timer of its run loop. */
#pragma once

#include "platform/win32/CommandQueue_Lockable.h"
#include "platform/win32/Timer.h"

#include <cstdint>

namespace Tarsk {

/// Once armed, a repeating timer of the main run loop runs the queued commands every 2.0 s,
/// on the main thread whichever thread armed it. Made and destroyed on the main thread;
/// commands still queued when it goes are dropped unrun.
class CommandQueue_MainThread : public CommandQueue_Lockable {
public:
    CommandQueue_MainThread() = default;
    virtual ~CommandQueue_MainThread();
    CommandQueue_MainThread(const CommandQueue_MainThread&) = delete;
    CommandQueue_MainThread& operator=(const CommandQueue_MainThread&) = delete;

    /// Appends the command and arms the queue: what a producer does.
    void Post(const Command& command);
    /// Installs the timer on the main run loop, once, when that loop is known; until then
    /// commands wait for a later arm. The argument has no effect.
    void Arm(std::uint32_t unused);
    /// The timer's work: a pass over the queue, then AfterExecute.
    static void TimerCallback(Timer* timer, void* queue);

protected:
    /// Called after every pass, whether or not a command ran.
    virtual void AfterExecute() {}

private:
    Timer* timer_ = nullptr;
    float delay_ = 2.0F; ///< seconds from arming to the first pass, and between passes
};

} // namespace Tarsk
