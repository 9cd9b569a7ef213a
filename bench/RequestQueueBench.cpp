/** @file RequestQueueBench.cpp Timing of the host request queue's daily pass with an open request from every country slot. */
#include "core/CDate.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "countries/CMobilizeHostRequest.h"
#include "countries/CRequestQueue.h"
#include "events/CScheduler.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"

#include "DemoWorldMap.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

namespace {

/// A country with a ruler in every slot and one open request from each slot to the
/// next; the requests of the three slots that are no real country (0, "NONE" and the
/// rebels, which cannot take part) go to a real one instead and come from one, so that
/// every request waits for its answer: the pass decides each of them and answers none.
class World {
public:
    World()
    {
        InitIdRegistries(CTQID{}, 0);
        SetClockDate(&today_);
        CreateScheduler();
        rulers_.emplace();
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            const std::int32_t sender = RealFrom(slot);
            queue_.Insert(new CMobilizeHostRequest(sender, RealFrom(sender + 1)));
        }
        day_.SetType(CTQEVT_TIMER_DAY);
    }
    ~World()
    {
        DeleteRequestQueue(queue_);
        rulers_.reset();
        DeleteScheduler();
        SetClockDate(nullptr);
        ClearIdRegistries();
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void DailyPass() { RequestQueueHandleEvent(queue_, &day_); }
    std::uint32_t GetCount() const { return queue_.GetCount(); }
    std::uint32_t GetAnswers() const { return GetScheduler()->GetTotalCount(); }

private:
    /// The first real country slot from the slot on.
    static std::int32_t RealFrom(std::int32_t slot)
    {
        slot %= kCountrySlotCount;
        while (!IsRealCountryId(slot)) {
            slot = (slot + 1) % kCountrySlotCount;
        }
        return slot;
    }

    CDate today_{0, 0, 1100};
    std::optional<DemoWorldRulers> rulers_;
    CRequestQueue queue_;
    CTQGenericEvent day_;
};

/// The daily pass over 1,423 open requests: for each the two countries, whether it can
/// still be accepted and its answer date.
void BM_RequestQueueDailyPass(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        world.DailyPass();
    }
    if (world.GetAnswers() != 0) {
        state.SkipWithError("a request was answered: the pass must only decide");
    }
    state.SetItemsProcessed(state.iterations() * world.GetCount());
}
BENCHMARK(BM_RequestQueueDailyPass);

} // namespace
