/** @file MessageQueue.cpp The one message queue and the window procedure it is drained into. */
#include "platform/win32/MessageQueue.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace {

struct Queue {
    std::mutex mutex;
    std::deque<Windows::MSG> records;
};

/// Built on first use, so that a message queued while the program's statics are still
/// being made finds the queue there.
Queue& TheQueue()
{
    static Queue queue;
    return queue;
}

/// Set by PostQuitMessage, taken by GetMessage; the view and the frame step may touch it
/// beside a thread that holds the queue.
std::atomic<bool> g_quit{false};
std::atomic<Windows::WNDPROC> g_windowProcedure{nullptr};
std::atomic<Tarsk::IdleHook> g_idleHook{nullptr};

/// The oldest record into *msg when msg is set, removed when asked; false on an empty queue.
bool TakeOldest(Windows::MSG* msg, bool remove)
{
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    if (queue.records.empty()) {
        return false;
    }
    if (msg != nullptr) {
        *msg = queue.records.front();
    }
    if (remove) {
        queue.records.pop_front();
    }
    return true;
}

} // namespace

namespace Windows {

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Tarsk::QueueMessage(window, message, wParam, lParam);
    return 1;
}

void PostQuitMessage(int)
{
    g_quit = true;
    Tarsk::QueueMessage(nullptr, WM_QUIT, 0, 0);
}

BOOL PeekMessage(MSG* msg, HWND, UINT, UINT, UINT remove)
{
    if (TakeOldest(msg, remove == PM_REMOVE)) {
        return 1;
    }
    if (const Tarsk::IdleHook hook = g_idleHook.load(); hook != nullptr) {
        hook();
    }
    return 0;
}

BOOL GetMessage(MSG* msg, HWND, UINT, UINT)
{
    if (g_quit.exchange(false)) {
        return 0;
    }
    return TakeOldest(msg, true) ? 1 : 0;
}

BOOL TranslateMessage(const MSG*)
{
    return 0;
}

LRESULT DispatchMessage(const MSG* msg)
{
    const WNDPROC procedure = g_windowProcedure.load();
    if (procedure == nullptr || msg == nullptr) {
        return 0;
    }
    return procedure(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProc(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

} // namespace Windows

namespace Tarsk {

void QueueMessage(Windows::HWND window, Windows::UINT message, Windows::WPARAM wParam, Windows::LPARAM lParam)
{
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.records.push_back(Windows::MSG{window, message, wParam, lParam, 0, Windows::POINT{}});
}

void DiscardMessage()
{
    TakeOldest(nullptr, true);
}

void DrainMessages(MessageCallback callback)
{
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    while (!queue.records.empty()) {
        const Windows::MSG record = queue.records.front();
        queue.records.pop_front();
        if (callback != nullptr) {
            callback(record.hwnd, record.message, record.wParam, record.lParam);
        }
    }
}

void SetWindowProcedure(Windows::WNDPROC procedure)
{
    g_windowProcedure = procedure;
}

void SetIdleHook(IdleHook hook)
{
    g_idleHook = hook;
}

} // namespace Tarsk
