/** @file PSemaphore.cpp A counting semaphore that its waiters poll. */
#include "network/lobby/PSemaphore.h"

#include "platform/shell/TarskAssert.h"
#include "platform/win32/Sleep.h"

// Keeps a token count that posters raise and waiters lower, with changes made under a critical
// section. Waiters read the atomic count without the lock and sleep 1 ms between looks, entering
// the section only when a token seems to be there.
PSemaphore::PSemaphore()
{
    Windows::InitializeCriticalSection(&guard_);
}

PSemaphore::~PSemaphore()
{
    Windows::DeleteCriticalSection(&guard_);
}

void PSemaphore::Post()
{
    Windows::EnterCriticalSection(&guard_);
    if (value_ < 0) {
        Tarsk::ReportAssert("_semaphoreValue >= 0", "PSemaphore", 220);
    }
    value_ = value_ + 1;
    Windows::LeaveCriticalSection(&guard_);
}

// With 3 milliseconds it looks four times with three sleeps between; with 0 it looks once and
// never sleeps.
bool PSemaphore::Wait(std::uint32_t milliseconds)
{
    for (std::uint32_t waited = 0;; ++waited) {
        if (value_ > 0) {
            Windows::EnterCriticalSection(&guard_);
            // Checked again under the guard: two waiters may both have seen the last token, and
            // only one can take it.
            const bool taken = value_ > 0;
            if (taken) {
                value_ = value_ - 1;
            }
            Windows::LeaveCriticalSection(&guard_);
            if (taken) {
                return true;
            }
        }
        if (waited == milliseconds) {
            return false;
        }
        Windows::Sleep(1);
    }
}

void PSemaphore::Wait()
{
    for (;;) {
        while (value_ == 0) {
            Windows::Sleep(1);
        }
        Windows::EnterCriticalSection(&guard_);
        if (value_ > 0) {
            value_ = value_ - 1;
            Windows::LeaveCriticalSection(&guard_);
            return;
        }
        Windows::LeaveCriticalSection(&guard_);
    }
}
