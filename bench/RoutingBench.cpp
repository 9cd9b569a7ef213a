/** @file RoutingBench.cpp Timing of event routing: one day event through a full-size world of stand-in provinces and every country slot filled. */
#include "events/EventRouter.h"

#include "core/CIdentity.h"
#include "core/CTQObjectList.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "countries/CountryClasses.h"
#include "countries/CountryObjectList.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kProvinceSlots = 1008;

/// A province slot that only counts the events it is offered, so that the routing is timed.
class CountingProvince : public CIdentity {
public:
    explicit CountingProvince(std::uint64_t& offers) : offers_(offers) {}
    int HandleEvent(CTQEvent*) override
    {
        ++offers_;
        return 0;
    }

private:
    std::uint64_t& offers_;
};

/// A computer's country whose day, a stand-in as every handler of the country, only
/// counts; the event reaches it through the country's own dispatcher.
class CountingCountry : public CTQCountry {
public:
    explicit CountingCountry(std::uint64_t& days) : days_(days) {}
    int TimerDay(CTQEvent*) override
    {
        ++days_;
        return 0;
    }

private:
    std::uint64_t& days_;
};

/// A started game whose map walks every province slot and whose country object list
/// holds a country in each of the 1,423 slots (the rebels' among them, whose day is
/// not counted); the other receivers take nothing.
void BM_RouteDayEvent(benchmark::State& state)
{
    std::uint64_t provinceOffers = 0;
    std::uint64_t countryDays = 0;
    std::vector<std::unique_ptr<CountingProvince>> provinces;
    for (int slot = 0; slot < kProvinceSlots; ++slot) {
        provinces.push_back(std::make_unique<CountingProvince>(provinceOffers));
    }

    ResetSystemReceivers();
    ResetCountryControl();
    GetCountryClasses().computer = [&countryDays](std::int32_t) { return new CountingCountry(countryDays); };
    CreateCountryObjectList();
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CreateCountryObject(slot);
    }
    SetGameRunning(true);
    SystemReceivers& receivers = GetSystemReceivers();
    receivers.game.hasStarted = [] { return true; };
    receivers.gameMap = [&provinces](CTQEvent* event) {
        for (const std::unique_ptr<CountingProvince>& province : provinces) {
            if (event->SendToIdentity(*province) == 3) {
                break;
            }
        }
        return 0;
    };
    receivers.gameInterface = [](CTQEvent*) { return 0; };

    CTQTimerEvent day;
    day.SetType(CTQEVT_TIMER_DAY);
    day.SetReceiver(CTQID{0xFFFF, -1});
    for (auto _ : state) {
        benchmark::DoNotOptimize(day.Process());
    }
    // Offers per day event: the whole world is visited each time.
    const auto perDay = benchmark::Counter::kAvgIterations;
    state.counters["provinces"] = benchmark::Counter(static_cast<double>(provinceOffers), perDay);
    state.counters["countries"] = benchmark::Counter(static_cast<double>(countryDays), perDay);

    DeleteCountryObjectList();
    GetCountryClasses() = CountryClasses{};
    ResetSystemReceivers();
    SetGameRunning(false);
}
BENCHMARK(BM_RouteDayEvent);

} // namespace
