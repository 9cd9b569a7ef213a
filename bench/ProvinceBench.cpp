/** @file ProvinceBench.cpp Timing of one game day and one game month of every province, through the router, and of a month's income scores, on the full-size demo world. */
#include "core/CDate.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/CScheduler.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "game/CTQServer.h"
#include "game/ExecuteHostRequest.h"
#include "military/CTQUnit.h"
#include "realm/CAttributeTuple.h"
#include "realm/CCharacter.h"
#include "realm/CModifier.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "support/HostChannelStandIns.h"
#include "world/CGameMapProvince.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include "DemoWorldMap.h"
#include "../tests/support/RulerTitles.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

/// The demo world's provinces as start-up loads them, a country with a ruler in every
/// slot, each land province held by the country of its own slot under a service law,
/// the counties vassals of kingdoms, every seventh country at war with the next; the
/// game started.
class World : public DemoWorldMap {
public:
    World() : DemoWorldMap(CDate{0, 0, 1100})
    {
        CreateServer();
        realmRequests_ = std::make_unique<CRealmRequestHandler>();
        InstallHostChannelStandIns();
        CreateScheduler();
        SetGameRunning(true);
        GetSystemReceivers().game.hasStarted = [] { return true; };

        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            countries_.push_back(std::make_unique<CTQCountry>(slot));
            rulers_.push_back(std::make_unique<CCharacter>());
            stewards_.push_back(std::make_unique<CCharacter>());
            CTQCountry& country = *countries_.back();
            CCharacter& ruler = *rulers_.back();
            country.SetRuler(&ruler);
            ruler.SetCountry(&country);
            country.SetLaw(7 + slot % 4, true);
            ruler.SetBaseAttributes(CAttributeTuple(8.0F, 6.0F, 4.0F, 9.0F, 5.0F, 5.0F));
            stewards_.back()->SetBaseAttributes(CAttributeTuple(2.0F, 2.0F, 2.0F, 7.0F, 5.0F, 5.0F));
            country.SetCouncillor(CCharacter::kSteward, stewards_.back().get());
            country.SetScutageRate(0.2F);
            if (slot % 7 == 0 && slot + 1 < kCountrySlotCount) {
                country.SetAtWarWith(slot + 1, true);
            }
            SetCountryAt(slot, &country);
        }
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            CProvince& province = *GetProvince(id);
            if (IsWaterTerrain(province.GetTerrain())) {
                continue;
            }
            titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(id)));
            titles_.back()->SetHolder(rulers_[static_cast<std::size_t>(id)].get());
            rulers_[static_cast<std::size_t>(id)]->GetDemesne().AddTail(id);
            SetTitleAt(id, titles_.back().get());
            province.LinkController(countries_[static_cast<std::size_t>(id)].get());
        }
        // Lieges go through titles: every ruler needs one first.
        for (std::int32_t slot = 1; slot < 1263; ++slot) {
            rulerTitles_.MakeVassal(*rulers_[static_cast<std::size_t>(slot)],
                                    rulers_[static_cast<std::size_t>(1263 + slot % 138)].get());
        }
        GameSrand(1);
        Process<CTQGenericEvent>(CTQEVT_GAME_STARTED);
    }

    ~World()
    {
        DeleteScheduler();
        // The armies the rebels raised belong to no country's teardown.
        for (const auto& country : countries_) {
            for (CTQUnit* unit : country->GetUnits()) {
                delete unit;
            }
            country->GetUnits().RemoveAll();
        }
        RemoveHostChannelStandIns();
        realmRequests_.reset();
        DeleteServer();
        ResetSystemReceivers();
        SetGameRunning(false);
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The event addressed to the system, processed as the clock processes it, and the
    /// requests it queued.
    template <class E>
    void Process(std::uint32_t type)
    {
        E event;
        event.SetType(type);
        event.SetReceiver(kSystemId);
        event.SetDate(GetToday());
        event.Process();
        GetScheduler()->ExecuteDue();
    }

private:
    std::unique_ptr<CRealmRequestHandler> realmRequests_;
    std::vector<std::unique_ptr<CTQCountry>> countries_;
    std::vector<std::unique_ptr<CCharacter>> rulers_;
    std::vector<std::unique_ptr<CCharacter>> stewards_;
    std::vector<std::unique_ptr<CTitle>> titles_;
    RulerTitles rulerTitles_;
};

/// The day of every province of the same world, through the router.
void BM_ProvinceDay(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        world.Process<CTQTimerEvent>(CTQEVT_TIMER_DAY);
    }
}
BENCHMARK(BM_ProvinceDay)->Unit(benchmark::kMicrosecond);

/// The month of every province of the same world, through the router.
void BM_ProvinceMonth(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        world.Process<CTQTimerEvent>(CTQEVT_TIMER_MONTH);
    }
}
BENCHMARK(BM_ProvinceMonth)->Unit(benchmark::kMicrosecond);

/// What a month's incomes ask of the owners: every province's income score, each with
/// its owner's demesne factor and council.
void BM_ProvinceStandsScores(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        float gold = 0.0F;
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            const CProvince& province = *GetProvince(id);
            gold += GetProvinceStandsScore(province.GetModifier(), province).GetGold();
        }
        benchmark::DoNotOptimize(gold);
    }
}
BENCHMARK(BM_ProvinceStandsScores)->Unit(benchmark::kMicrosecond);

} // namespace
