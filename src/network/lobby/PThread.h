/** @file PThread.h The lobby's thread objects: a member function of a target run on a platform thread. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

/// What every thread object of the lobby shares: its start, its join and the number of
/// thread objects alive.
class PThreadBase {
public:
    /// The states of a thread object.
    static constexpr std::int32_t kCreated = 1;
    static constexpr std::int32_t kRunning = 4;
    static constexpr std::int32_t kJoined = 8;

    explicit PThreadBase(const char* name);
    virtual ~PThreadBase();
    PThreadBase(const PThreadBase&) = delete;
    PThreadBase& operator=(const PThreadBase&) = delete;

    /// Starts the body on a new platform thread: 1, or 0 when none could be created (the
    /// state is then what it was before).
    int Start();
    /// Once started, waits in 10 ms steps until the body has returned: 1. 0 at once for a
    /// thread object never started, whose start failed or that was joined already.
    int Join();

    std::int32_t State() const { return state_; }
    Windows::DWORD ThreadId() const { return threadId_; }
    const std::string& Name() const { return name_; }

    /// The id of the thread object whose body the calling thread runs; 0 on any other
    /// thread. Set before the body begins, so a body may compare it with a thread
    /// object's id at once.
    static Windows::DWORD CurrentThreadId();
    /// The thread objects that exist.
    static int LiveCount();

protected:
    virtual void Body() = 0;

private:
    static Windows::DWORD ThreadMain(void* parameter);

    std::string name_; ///< only for the reader
    Windows::DWORD threadId_ = 0;
    std::atomic<Windows::HANDLE> handle_{nullptr}; ///< null again once the body has returned
    std::int32_t state_ = kCreated;
    /// Held by the creator until the new thread's id and handle are stored: the body
    /// waits for it, so it never sees them unset.
    std::mutex startGate_;
};

/// Reports that a thread object without target was started.
void ReportThreadRunWithoutTarget();

/// Runs target->method on its thread; without a target, run, which should never happen.
template <typename T>
class PThread : public PThreadBase {
public:
    using Method = void (T::*)();

    PThread(T* target, Method method, const char* name) : PThreadBase(name), target_(target), method_(method) {}

    /// The body of a thread object without target: reports and ends the thread normally.
    virtual void* run()
    {
        ReportThreadRunWithoutTarget();
        return nullptr;
    }

protected:
    void Body() override
    {
        if (target_ != nullptr) {
            (target_->*method_)();
        } else {
            run();
        }
    }

private:
    T* target_;
    Method method_;
};

