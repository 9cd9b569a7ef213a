/** @file CommandQueue.h Deferred member-function calls, kept in the order they were appended. */
#pragma once

#include <cstdint>
#include <deque>

namespace Tarsk {

/// One deferred call: the invoker calls the member function that it was made for on the
/// target, with the argument (a float travels as its bits).
struct Command {
    void (*invoker)(const Command& command, std::uint32_t argument) = nullptr;
    void* target = nullptr;
    std::uint32_t argument = 0;
};

/// The command that calls (target->*Member)(argument).
template <auto Member, class Target>
Command MemberCommand(Target* target, std::uint32_t argument)
{
    return Command{[](const Command& command, std::uint32_t value) { (static_cast<Target*>(command.target)->*Member)(value); },
                   target, argument};
}

/// The commands, first in first out.
class CommandQueue {
protected:
    std::deque<Command> commands_;
};

} // namespace Tarsk
