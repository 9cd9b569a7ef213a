/** @file MemoryStatus.h The memory report that the game sizes its caches by. */
#pragma once

#include "platform/win32/WinTypes.h"

namespace Windows {

struct MEMORYSTATUS {
    DWORD dwLength = 0;
    DWORD dwMemoryLoad = 0;
    DWORD dwTotalPhys = 0;
    DWORD dwAvailPhys = 0;
    DWORD dwTotalPageFile = 0;
    DWORD dwAvailPageFile = 0;
    DWORD dwTotalVirtual = 0;
    DWORD dwAvailVirtual = 0;
};

/// A fixed report: 512 MB of physical memory, all of it free; every other field 0.
void GlobalMemoryStatus(MEMORYSTATUS* status);

} // namespace Windows
