/** @file CriticalSection.h Critical sections: the lock that serialises the senders of game events and the event factory. */
#pragma once

#include <cstdint>

namespace Windows {

/// Stand-in until the platform's threads arrive: the game takes its critical sections
/// on the main thread only, so a section just counts how often its holder has
/// entered it (sections are recursive).
struct CRITICAL_SECTION {
    std::int32_t depth = 0;
};

void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);

} // namespace Windows
