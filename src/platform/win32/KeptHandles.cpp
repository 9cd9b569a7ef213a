/** @file KeptHandles.cpp The handles that live for the whole run. */
#include "platform/win32/KeptHandles.h"

#include <mutex>
#include <vector>

namespace Tarsk {

void KeepHandle(const void* handle)
{
    static std::mutex mutex;
    // Never destroyed: a list freed at exit would leave its handles unreachable while the
    // leak check runs.
    static auto* const handles = new std::vector<const void*>;
    std::lock_guard lock(mutex);
    handles->push_back(handle);
}

} // namespace Tarsk
