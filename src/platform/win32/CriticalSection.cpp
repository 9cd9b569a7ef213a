/** @file CriticalSection.cpp Entering and leaving critical sections on the one game thread. */
#include "platform/win32/CriticalSection.h"

namespace Windows {

void EnterCriticalSection(CRITICAL_SECTION* section)
{
    ++section->depth;
}

void LeaveCriticalSection(CRITICAL_SECTION* section)
{
    --section->depth;
}

} // namespace Windows
