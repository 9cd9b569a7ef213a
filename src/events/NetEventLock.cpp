/** @file NetEventLock.cpp The lock around sending and rebuilding game events. */
#include "events/NetEventLock.h"

Windows::CRITICAL_SECTION NetEventLock;

namespace {

/// The lock is ready before any code of the program runs, in the game as in the tests
/// and the headless runner, which start no window; it lasts for the whole run, since
/// the lobby's threads may still send as the program ends.
const bool g_netEventLockReady = [] {
    Windows::InitializeCriticalSection(&NetEventLock);
    return true;
}();

} // namespace
