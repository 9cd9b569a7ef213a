/** @file CWindowsThreadSafeObject.h A lock on a critical section of its own. */
#pragma once

#include "frontend/CThreadSafeObject.h"
#include "platform/win32/CriticalSection.h"

/// Recursive: the thread that holds it may take it again.
class CWindowsThreadSafeObject : public CThreadSafeObject {
public:
    CWindowsThreadSafeObject();
    ~CWindowsThreadSafeObject() override;
    CWindowsThreadSafeObject(const CWindowsThreadSafeObject&) = delete;
    CWindowsThreadSafeObject& operator=(const CWindowsThreadSafeObject&) = delete;

    void Lock() override;
    void Unlock() override;

private:
    Windows::CRITICAL_SECTION section_;
};

/// Holds the lock for its scope, so that every way out of a block lets it go.
class ThreadSafeHold {
public:
    explicit ThreadSafeHold(CThreadSafeObject& lock) : lock_(lock) { lock_.Lock(); }
    ~ThreadSafeHold() { lock_.Unlock(); }
    ThreadSafeHold(const ThreadSafeHold&) = delete;
    ThreadSafeHold& operator=(const ThreadSafeHold&) = delete;

private:
    CThreadSafeObject& lock_;
};
