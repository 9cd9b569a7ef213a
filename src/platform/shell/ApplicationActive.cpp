/** @file ApplicationActive.cpp Whether the application is in front. */
#include "platform/shell/ApplicationActive.h"

#include <atomic>

namespace {

std::atomic<bool> g_active{true};

} // namespace

namespace Tarsk {

bool IsApplicationActive()
{
    return g_active;
}

void SetApplicationActive(bool active)
{
    g_active = active;
}

} // namespace Tarsk
