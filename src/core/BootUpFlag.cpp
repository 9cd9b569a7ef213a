/** @file BootUpFlag.cpp The installed call that clears the session's pending boot-up. */
#include "core/BootUpFlag.h"

namespace {

BootUpClearer g_clearer = nullptr;

} // namespace

void SetBootUpClearer(BootUpClearer clearer)
{
    g_clearer = clearer;
}

void ClearPendingBootUp()
{
    if (g_clearer != nullptr) {
        g_clearer();
    }
}
