/** @file NetEventLock.h The lock held by the senders of game-event messages and by the event factory. */
#pragma once

#include "platform/win32/CriticalSection.h"

extern Windows::CRITICAL_SECTION NetEventLock;

/// Holds NetEventLock for as long as it lives.
class NetEventLockHolder {
public:
    NetEventLockHolder() { Windows::EnterCriticalSection(&NetEventLock); }
    ~NetEventLockHolder() { Windows::LeaveCriticalSection(&NetEventLock); }
    NetEventLockHolder(const NetEventLockHolder&) = delete;
    NetEventLockHolder& operator=(const NetEventLockHolder&) = delete;
};
