/** @file CommandQueue_Lockable.cpp A command queue that any thread may append to. */
#include "platform/win32/CommandQueue_Lockable.h"

namespace Tarsk {

// Producers and the draining thread share the deque under one mutex, adding at the tail and taking
// from the head.
void CommandQueue_Lockable::Append(const Command& command)
{
    std::lock_guard lock(mutex_);
    commands_.push_back(command);
}

bool CommandQueue_Lockable::Execute()
{
    bool ran = false;
    for (;;) {
        Command command;
        {
            // This scope must close before the invoker runs: std::mutex is not recursive, and a
            // command may append.
            std::lock_guard lock(mutex_);
            if (commands_.empty()) {
                return ran;
            }
            command = commands_.front();
            commands_.pop_front();
        }
        command.invoker(command, command.argument);
        ran = true;
    }
}

bool CommandQueue_Lockable::IsEmpty()
{
    std::lock_guard lock(mutex_);
    return commands_.empty();
}

} // namespace Tarsk
