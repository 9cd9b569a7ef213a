/** @file CriticalSection.h Critical sections: recursive locks that wait without limit. */
#pragma once

#include <mutex>

namespace Windows {

/// A recursive lock: the thread that holds it may enter again and leaves it as often as it
/// entered. Usable from InitializeCriticalSection to DeleteCriticalSection.
struct CRITICAL_SECTION {
    std::recursive_mutex* region = nullptr; ///< made by InitializeCriticalSection
};

void InitializeCriticalSection(CRITICAL_SECTION* section);
/// Waits as long as another thread holds the section.
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);

} // namespace Windows
