/** @file PSemaphore.h A counting semaphore that its waiters poll. */
#pragma once

#include "platform/win32/CriticalSection.h"

#include <atomic>
#include <cstdint>

/// Counts tokens: each Post adds one, each Wait takes one, sleeping 1 ms at a time while
/// there is none. There is no time-out: a waiter that must be able to stop is sent a
/// token that tells it so.
class PSemaphore {
public:
    PSemaphore();
    virtual ~PSemaphore();
    PSemaphore(const PSemaphore&) = delete;
    PSemaphore& operator=(const PSemaphore&) = delete;

    void Post();
    /// Returns once one token was taken.
    void Wait();
    /// Takes a token when one comes within about the time, polling every millisecond;
    /// false when none came.
    bool Wait(std::uint32_t milliseconds);

    std::int32_t Value() const { return value_; }

private:
    /// Read without the guard by a waiter deciding whether to try; changed only under it.
    std::atomic<std::int32_t> value_{0};
    Windows::CRITICAL_SECTION guard_;
};
