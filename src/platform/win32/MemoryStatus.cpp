/** @file MemoryStatus.cpp The memory report that the game sizes its caches by. */
#include "platform/win32/MemoryStatus.h"

namespace Windows {

void GlobalMemoryStatus(MEMORYSTATUS* status)
{
    // Enough for every cache the game keeps, the same on every machine.
    constexpr DWORD kReportedMemory = 0x20000000;
    *status = MEMORYSTATUS{};
    status->dwTotalPhys = kReportedMemory;
    status->dwAvailPhys = kReportedMemory;
}

} // namespace Windows
