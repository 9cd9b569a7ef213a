/** @file Thread.h Win32 threads on POSIX threads, and the handle calls that go with them. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <pthread.h>

namespace Windows {

using LPTHREAD_START_ROUTINE = DWORD (*)(void* parameter);
constexpr DWORD CREATE_SUSPENDED = 4;

/// Starts routine(parameter) on a new thread, at once whatever the flags say (suspended
/// creation included; attributes and stack size are ignored too). The thread object as
/// handle, or null when no thread could be started; a non-null handle means the routine
/// will run. *threadId, when asked for, gets the thread's number.
HANDLE CreateThread(void* attributes, std::size_t stackSize, LPTHREAD_START_ROUTINE routine, void* parameter,
                    DWORD flags, DWORD* threadId);
/// Priorities are not applied: 0.
BOOL SetThreadPriority(HANDLE thread, int priority);
/// 0: the calls that fail here tell no reason.
DWORD GetLastError();
/// Does nothing and answers 0: threads and mutexes stay allocated for the run.
BOOL CloseHandle(HANDLE handle);
/// A new handle object with one reference; nothing waits on it, so ownership and name are ignored.
HANDLE CreateMutex(void* attributes, BOOL initiallyOwned, const char* name);

} // namespace Windows

namespace Tarsk {

/// Answers whether CreateThread may start a thread of the routine.
using ThreadCreationFilter = bool (*)(Windows::LPTHREAD_START_ROUTINE routine);
/// Makes CreateThread ask `filter` first and fail as it would without resources when it
/// says no (tests of what a refused thread does); null lets every thread start. Answers
/// the one installed before.
ThreadCreationFilter SetThreadCreationFilter(ThreadCreationFilter filter);

/// What CreateThread's handle points to.
struct ThreadObject {
    static constexpr std::uint32_t kMarker = 0x1001BEEF;

    pthread_t thread{};
    std::uint32_t marker = kMarker;
    std::atomic<std::uint32_t> finished{0}; ///< 1 once the routine has returned
    Windows::LPTHREAD_START_ROUTINE routine = nullptr;
    void* parameter = nullptr;
};

} // namespace Tarsk
