/** @file Mutex.h A named, non-recursive lock of the online lobby's threads. */
#pragma once

#include <pthread.h>
#include <string>

/// A plain POSIX mutex: a thread that locks it twice waits for itself forever, so every
/// path takes it once. A failing lock call is reported and the caller goes on as if it had
/// worked: the lobby never stops for a lock.
class Mutex {
public:
    explicit Mutex(const char* name);
    virtual ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void Lock();
    void Unlock();

    const std::string& Name() const { return name_; }

private:
    std::string name_; ///< only for the reader of a report
    pthread_mutex_t mutex_;
};

/// Holds a Mutex for a scope, so that no early return leaves it locked.
class MutexHold {
public:
    explicit MutexHold(Mutex& mutex) : mutex_(mutex) { mutex_.Lock(); }
    ~MutexHold() { mutex_.Unlock(); }
    MutexHold(const MutexHold&) = delete;
    MutexHold& operator=(const MutexHold&) = delete;

private:
    Mutex& mutex_;
};
