/** @file Sleep.cpp Win32's Sleep on the calling thread. */
#include "platform/win32/Sleep.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

void SleepThread(Windows::DWORD milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::atomic<Tarsk::SleepFunction> g_sleep{SleepThread};

} // namespace

namespace Windows {

void Sleep(DWORD milliseconds)
{
    if (milliseconds == 0) {
        return;
    }
    g_sleep.load()(milliseconds);
}

} // namespace Windows

namespace Tarsk {

SleepFunction SetSleepFunction(SleepFunction function)
{
    return g_sleep.exchange(function != nullptr ? function : SleepThread);
}

} // namespace Tarsk
