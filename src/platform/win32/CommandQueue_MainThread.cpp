/** @file CommandQueue_MainThread.cpp Calls that other threads hand to the main thread, run by a timer of its run loop. */
#include "platform/win32/CommandQueue_MainThread.h"

#include "platform/win32/MainRunLoop.h"

#include <chrono>

namespace Tarsk {

CommandQueue_MainThread::~CommandQueue_MainThread()
{
    RemoveTimer(timer_);
}

void CommandQueue_MainThread::Post(const Command& command)
{
    Append(command);
    Arm(1);
}

void CommandQueue_MainThread::Arm(std::uint32_t)
{
    // Locked so that two threads arming at once install one timer.
    std::lock_guard lock(mutex_);
    RunLoop* const mainLoop = GetMainRunLoop();
    if (timer_ != nullptr || mainLoop == nullptr) {
        return;
    }
    const auto delay = std::chrono::duration_cast<TimerClock::duration>(std::chrono::duration<float>(delay_));
    timer_ = InstallTimerOn(mainLoop, delay, delay, &CommandQueue_MainThread::TimerCallback, this);
}

void CommandQueue_MainThread::TimerCallback(Timer*, void* queue)
{
    if (queue == nullptr) {
        return;
    }
    auto* self = static_cast<CommandQueue_MainThread*>(queue);
    self->Execute();
    self->AfterExecute();
}

} // namespace Tarsk
