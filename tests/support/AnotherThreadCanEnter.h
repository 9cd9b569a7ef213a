/** @file AnotherThreadCanEnter.h Whether a critical section is free to a thread other than the one asking. */
#pragma once

#include "platform/win32/CriticalSection.h"

#include <thread>

/// Tries the section from a second thread, which leaves it again at once; never waits, so
/// a section left held fails the test instead of hanging it.
inline bool AnotherThreadCanEnter(Windows::CRITICAL_SECTION& section)
{
    bool entered = false;
    std::thread([&] {
        if (section.region->try_lock()) {
            entered = true;
            section.region->unlock();
        }
    }).join();
    return entered;
}
