/** @file CommandQueue_Lockable.h A command queue that any thread may append to. */
#pragma once

#include "platform/win32/CommandQueue.h"

#include <mutex>

namespace Tarsk {

/// Appends under a lock; runs its commands one at a time with the lock released, so that a
/// command may append more.
class CommandQueue_Lockable : public CommandQueue {
public:
    /// Queues the command at the tail.
    void Append(const Command& command);
    /// Runs queued commands, oldest first, until none is left, those appended meanwhile
    /// included; whether at least one ran.
    bool Execute();
    bool IsEmpty();

protected:
    std::mutex mutex_;
};

} // namespace Tarsk
