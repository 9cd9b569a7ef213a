/** @file SchedulerBench.cpp Timing of the scheduler's dated heap: many dated posts, then every pop. */
#include "events/CScheduler.h"

#include "core/CDate.h"
#include "core/GameState.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kEventCount = 100000;

/// An event with nothing but the common header, so that only the scheduler is timed.
class BareEvent : public CTQEvent {
public:
    explicit BareEvent(const CDate& date)
    {
        data_ = record_;
        SetDate(date);
    }
    ~BareEvent() override { data_ = nullptr; }

private:
    std::uint8_t record_[kHeaderSize] = {};
};

/// Events spread over about three years of days in a scattered order, so that most
/// days hold several events, as a busy game's heap does.
std::vector<std::unique_ptr<BareEvent>> MakeEvents()
{
    std::vector<std::unique_ptr<BareEvent>> events;
    events.reserve(kEventCount);
    std::uint32_t seed = 2024u;
    for (int i = 0; i < kEventCount; ++i) {
        seed = seed * 1103515245u + 12345u;
        CDate date(0, 0, 1100);
        date.AddDays(static_cast<int>((seed >> 16) % 1000u));
        events.push_back(std::make_unique<BareEvent>(date));
    }
    return events;
}

/// The same dated events posted, then every one popped again, leaving the heap empty.
void BM_DatedPostsAndPops(benchmark::State& state)
{
    const std::vector<std::unique_ptr<BareEvent>> events = MakeEvents();
    const CDate today(0, 0, 1200);
    SetClockDate(&today);
    CScheduler* scheduler = CreateScheduler();
    for (auto _ : state) {
        for (const auto& event : events) {
            scheduler->PostEvent(event.get(), false);
        }
        // The events stay the benchmark's: they are popped, not processed.
        while (CTQEvent* event = scheduler->Pop()) {
            benchmark::DoNotOptimize(event);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kEventCount);
    DeleteScheduler();
    SetClockDate(nullptr);
}
BENCHMARK(BM_DatedPostsAndPops)->Unit(benchmark::kMillisecond);

} // namespace
