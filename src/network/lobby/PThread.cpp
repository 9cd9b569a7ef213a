/** @file PThread.cpp The lobby's thread objects: a member function of a target run on a platform thread. */
#include "network/lobby/PThread.h"

#include "data/DebugLog.h"
#include "platform/win32/Sleep.h"
#include "platform/win32/Thread.h"

namespace {

std::atomic<int> g_liveThreads{0};
thread_local Windows::DWORD t_currentThreadId = 0;

} // namespace

PThreadBase::PThreadBase(const char* name) : name_(name != nullptr ? name : "")
{
    ++g_liveThreads;
}

PThreadBase::~PThreadBase()
{
    --g_liveThreads;
}

int PThreadBase::Start()
{
    const std::int32_t before = state_;
    state_ = kRunning;
    const std::lock_guard<std::mutex> gate(startGate_);
    Windows::DWORD id = 0;
    Windows::HANDLE handle = Windows::CreateThread(nullptr, 0, &PThreadBase::ThreadMain, this, 0, &id);
    if (handle == nullptr) {
        state_ = before;
        return 0;
    }
    threadId_ = id;
    handle_ = handle;
    return 1;
}

int PThreadBase::Join()
{
    // A body that ended before the join still counts as waited for: the answer must not
    // depend on how fast the thread was.
    if (state_ != kRunning) {
        return 0;
    }
    while (handle_ != nullptr) {
        Windows::Sleep(10);
    }
    state_ = kJoined;
    return 1;
}

Windows::DWORD PThreadBase::CurrentThreadId()
{
    return t_currentThreadId;
}

int PThreadBase::LiveCount()
{
    return g_liveThreads;
}

Windows::DWORD PThreadBase::ThreadMain(void* parameter)
{
    auto* thread = static_cast<PThreadBase*>(parameter);
    {
        const std::lock_guard<std::mutex> gate(thread->startGate_);
        t_currentThreadId = thread->threadId_;
    }
    thread->Body();
    thread->handle_ = nullptr;
    return 1;
}

void ReportThreadRunWithoutTarget()
{
    ReportError("void* PThread::run() was called. Should not happen!", "Unknown method", "BR_PThread", 488);
}
