/** @file PSemaphore.cpp A counting semaphore that its waiters poll. */
#include "network/lobby/PSemaphore.h"

#include "platform/shell/TarskAssert.h"
#include "platform/win32/Sleep.h"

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
