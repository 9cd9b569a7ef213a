/** @file MainRunLoop.cpp The main thread's run loop, known once the application has finished launching. */
#include "platform/win32/MainRunLoop.h"

#include <atomic>

namespace Tarsk {

namespace {
/// Saved on the main thread, read by whichever thread arms work for it.
std::atomic<RunLoop*> g_mainRunLoop{nullptr};
} // namespace

void SaveMainRunLoop(RunLoop* loop)
{
    g_mainRunLoop = loop;
}

RunLoop* GetMainRunLoop()
{
    return g_mainRunLoop.load();
}

} // namespace Tarsk
