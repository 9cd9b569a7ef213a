/** @file PagingThrottle.h Pausing the caller while the system pages heavily. */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Tarsk {

/// The system's count of page-ins since it started: the major faults of "/proc/vmstat"
/// (pages that had to be read from disk). None when it cannot be read.
std::optional<std::uint64_t> ReadPageIns(const std::string& vmstatPath = "/proc/vmstat");

/// Where the throttle reads the page-ins; tests give counts of their own.
using PageInReader = std::function<std::optional<std::uint64_t>()>;

/// Compares the page-ins with its last reading (none at first, so the first check counts
/// every page-in since the system started) and sleeps 2 s while more than 100 came since,
/// at most 5 times.
class PagingThrottle {
public:
    explicit PagingThrottle(PageInReader reader = [] { return ReadPageIns(); });

    /// One check: whether it slept.
    bool CheckPaging();
    /// CheckPaging when more than 2000 ms have passed since the previous call (since the
    /// clock started for the first), else false.
    bool WatchPaging();

private:
    PageInReader reader_;
    std::uint64_t lastPageIns_ = 0;
    std::uint32_t lastTick_ = 0; ///< GetTickCount of the previous WatchPaging
};

} // namespace Tarsk
