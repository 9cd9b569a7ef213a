/** @file Mutex.cpp A named, non-recursive lock of the online lobby's threads. */
#include "network/lobby/Mutex.h"

#include "data/DebugLog.h"

// Each operation passes straight to its pthread call, whose nonzero return is reported and not
// passed on, so callers cannot learn of a failure. A null name is stored as empty text.
Mutex::Mutex(const char* name) : name_(name != nullptr ? name : "")
{
    if (pthread_mutex_init(&mutex_, nullptr) != 0) {
        ReportError("pthread_mutex_init( &_mutex, NULL ) failed", "Unknown method", "Mutex", 48);
    }
}

Mutex::~Mutex()
{
    // POSIX leaves destroying a locked mutex undefined, so no thread may still hold it here.
    if (pthread_mutex_destroy(&mutex_) != 0) {
        ReportError("pthread_mutex_destroy( &_mutex ) failed. ", "Unknown method", "Mutex", 91);
    }
}

void Mutex::Lock()
{
    if (pthread_mutex_lock(&mutex_) != 0) {
        ReportError("pthread_mutex_lock( &_mutex ) failed.", "Unknown method", "Mutex", 138);
    }
}

void Mutex::Unlock()
{
    if (pthread_mutex_unlock(&mutex_) != 0) {
        ReportError("Releasemutex(_mutex) failed. ", "Unknown method", "Mutex", 172);
    }
}
