/** @file CCycleCounter.h A stopwatch over the system tick count, for timing the loading of a game. */
#pragma once

#include <cstdint>

/// Measures in system ticks (1/60 s) how long something took. What it measures is
/// for the debug channel only: real time never decides anything in a game.
class CCycleCounter {
public:
    /// Stores the present tick count.
    void Start();
    /// Replaces the stored count by the ticks elapsed since Start.
    void Stop();
    /// The count: the ticks at Start, and after Stop the ticks elapsed.
    std::uint32_t GetCount() const { return count_; }

private:
    std::uint32_t count_ = 0;
};
