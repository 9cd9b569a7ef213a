/** @file Thread.cpp Win32 threads on POSIX threads, and the handle calls that go with them. */
#include "platform/win32/Thread.h"

#include "platform/win32/IUnknownImp.h"
#include "platform/win32/KeptHandles.h"

namespace {

/// Thread numbers for CreateThread's id out, which holds 32 bits where a POSIX handle does not fit.
std::atomic<Windows::DWORD> g_lastThreadNumber{0};
std::atomic<Tarsk::ThreadCreationFilter> g_creationFilter{nullptr};

void* ThreadEntry(void* argument)
{
    auto* object = static_cast<Tarsk::ThreadObject*>(argument);
    const Windows::DWORD result = object->routine(object->parameter);
    object->finished = 1;
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(result));
}

} // namespace

namespace Windows {

HANDLE CreateThread(void*, std::size_t, LPTHREAD_START_ROUTINE routine, void* parameter, DWORD, DWORD* threadId)
{
    if (routine == nullptr) {
        return nullptr;
    }
    if (const Tarsk::ThreadCreationFilter filter = g_creationFilter; filter != nullptr && !filter(routine)) {
        return nullptr;
    }
    auto* object = new Tarsk::ThreadObject;
    object->routine = routine;
    object->parameter = parameter;
    if (pthread_create(&object->thread, nullptr, &ThreadEntry, object) != 0) {
        delete object;
        return nullptr;
    }
    // The thread writes its finished flag into the object, so it is never freed.
    Tarsk::KeepHandle(object);
    // Nobody joins a game thread: its resources go when it ends.
    pthread_detach(object->thread);
    if (threadId != nullptr) {
        *threadId = ++g_lastThreadNumber;
    }
    return object;
}

BOOL SetThreadPriority(HANDLE, int)
{
    return 0;
}

DWORD GetLastError()
{
    return 0;
}

BOOL CloseHandle(HANDLE)
{
    return 0;
}

HANDLE CreateMutex(void*, BOOL, const char*)
{
    auto* mutex = new Tarsk::IUnknownImp;
    Tarsk::KeepHandle(mutex);
    return mutex;
}

} // namespace Windows

namespace Tarsk {

ThreadCreationFilter SetThreadCreationFilter(ThreadCreationFilter filter)
{
    return g_creationFilter.exchange(filter);
}

} // namespace Tarsk
