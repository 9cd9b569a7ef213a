/** @file CrusadeBench.cpp Timing of the crusade's daily value and of every country's crusade bonus on the full-size demo world. */
#include "core/CDate.h"
#include "core/GameState.h"
#include "countries/CCrusade.h"
#include "countries/CTQCountry.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/ReligionTable.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include "DemoWorldMap.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

/// The demo world's provinces as start-up loads them and a country with a ruler in
/// every slot, the rulers' faiths taking turns (Catholic, Orthodox, Muslim, Jewish,
/// pagan); every land province owned by the country of its own slot; the crusade
/// called against the first land province.
class World : public DemoWorldMap {
public:
    World() : DemoWorldMap(CDate{0, 0, 1100})
    {
        SetClockDate(&today_);
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            rulers_.Ruler(slot).SetReligion(slot % (kReligionPagan + 1));
        }
        std::int32_t target = 0;
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            if (IsWaterTerrain(GetProvince(id)->GetTerrain())) {
                continue;
            }
            target = target != 0 ? target : id;
            titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(id)));
            titles_.back()->SetHolder(&rulers_.Ruler(id));
            SetTitleAt(id, titles_.back().get());
        }
        crusade_ = CreateCrusade();
        CTQIntEvent start;
        start.SetType(CTQEVT_START_CRUSADES);
        start.Set(CTQIntData::value, target);
        crusade_->HandleEvent(&start);
    }
    ~World()
    {
        DeleteCrusade();
        ResetSystemReceivers();
        SetClockDate(&GetToday()); // this date goes before the base's
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    CCrusade& GetCrusadeObject() const { return *crusade_; }
    CTQCountry& Country(std::int32_t slot) const { return rulers_.Country(slot); }
    /// The other of two days: each iteration is a new day for the crusade's cache of
    /// its value, but the date never runs on, so every iteration values the same days.
    void NextDay()
    {
        today_ = CDate{0, 0, 1100};
        secondDay_ = !secondDay_;
        if (secondDay_) {
            today_.AddDays(1);
        }
    }

private:
    CDate today_{0, 0, 1100};
    bool secondDay_ = false;
    DemoWorldRulers rulers_;
    std::vector<std::unique_ptr<CTitle>> titles_;
    CCrusade* crusade_ = nullptr;
};

/// The first call of a game day: the value of all 1,004 provinces worked out anew.
void BM_CrusadeValueOfANewDay(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        world.NextDay();
        benchmark::DoNotOptimize(world.GetCrusadeObject().GetValue());
    }
    state.counters["provinces"] = kProvinceCount;
}
BENCHMARK(BM_CrusadeValueOfANewDay)->Unit(benchmark::kMicrosecond);

/// Every country's bonus on one day, as the monthly piety asks it: one value, then
/// the day's cached one for the rest.
void BM_CrusadeBonusOfEveryCountry(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        world.NextDay();
        float total = 0.0F;
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            total += world.Country(slot).GetCrusadeBonus();
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["countries"] = kCountrySlotCount;
}
BENCHMARK(BM_CrusadeBonusOfEveryCountry)->Unit(benchmark::kMicrosecond);

} // namespace
