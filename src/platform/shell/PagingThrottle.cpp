/** @file PagingThrottle.cpp Pausing the caller while the system pages heavily. */
#include "platform/shell/PagingThrottle.h"

#include "platform/shell/LogChannel.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Sleep.h"

#include <fstream>
#include <utility>

namespace {

// Holds the caller back while page-ins keep coming fast: CheckPaging measures the growth since
// lastPageIns_ and sleeps between readings, and WatchPaging lets it run only after a long enough
// gap between calls. Both keep their last reading in the object without a lock, so one throttle
// belongs to one thread at a time.
TARSK_FILE_LOG_CHANNEL(throttleLog);

constexpr int kRounds = 5;
constexpr std::uint64_t kHeavyPaging = 100;
constexpr Windows::DWORD kPause = 2000;
constexpr Windows::DWORD kWatchInterval = 2000;

} // namespace

namespace Tarsk {

std::optional<std::uint64_t> ReadPageIns(const std::string& vmstatPath)
{
    std::ifstream vmstat(vmstatPath);
    std::string name;
    std::uint64_t value = 0;
    while (vmstat >> name >> value) {
        if (name == "pgmajfault") {
            return value;
        }
    }
    return std::nullopt;
}

PagingThrottle::PagingThrottle(PageInReader reader) : reader_(std::move(reader)) {}

bool PagingThrottle::CheckPaging()
{
    bool slept = false;
    for (int round = 0; round < kRounds; ++round) {
        // A count that cannot be read, or that went back, shows no paging.
        const std::uint64_t pageIns = reader_().value_or(lastPageIns_);
        // Going from 1000 to 1150 gives 150, over 100, so it sleeps; 1200 next gives 50 and ends
        // the loop.
        const std::uint64_t since = pageIns > lastPageIns_ ? pageIns - lastPageIns_ : 0;
        lastPageIns_ = pageIns;
        if (since <= kHeavyPaging) {
            break;
        }
        throttleLog.Debug("----- Paws ------");
        Windows::Sleep(kPause);
        slept = true;
    }
    return slept;
}

bool PagingThrottle::WatchPaging()
{
    const Windows::DWORD now = Windows::GetTickCount();
    // The unsigned difference stays right when the tick count wraps past zero.
    const bool checked = now - lastTick_ > kWatchInterval;
    lastTick_ = now;
    return checked && CheckPaging();
}

} // namespace Tarsk
