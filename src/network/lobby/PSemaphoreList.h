/** @file PSemaphoreList.h A shared list whose items a semaphore counts. */
#pragma once

#include "network/lobby/PSemaphore.h"
#include "network/lobby/ThreadSafeList.h"

/// A producer locks, appends at the back, unlocks and posts; a consumer waits, locks,
/// takes the front item (or waits again when another took it) and unlocks.
template <typename T>
class PSemaphoreList : public ThreadSafeList<T>, public PSemaphore {};
