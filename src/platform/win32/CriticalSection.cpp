/** @file CriticalSection.cpp Critical sections on recursive mutexes. */
#include "platform/win32/CriticalSection.h"

namespace Windows {

// Each section owns one heap-allocated recursive mutex, which entering and leaving lock and unlock
// through its pointer.
void InitializeCriticalSection(CRITICAL_SECTION* section)
{
    section->region = new std::recursive_mutex;
}

void EnterCriticalSection(CRITICAL_SECTION* section)
{
    section->region->lock();
}

void LeaveCriticalSection(CRITICAL_SECTION* section)
{
    section->region->unlock();
}

void DeleteCriticalSection(CRITICAL_SECTION* section)
{
    delete section->region;
    // Null again, so that a second deletion has nothing to free.
    section->region = nullptr;
}

} // namespace Windows
