/** @file CountryBordersBench.cpp Timing of the monthly border pass of every country on the full-size demo world. */
#include "core/CDate.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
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

/// The demo world's provinces as start-up loads them; a country with a ruler for every
/// duchy, whose ruler holds the county of every land province of the duchy, which his
/// demesne lists, so that the realms border each other as the map's duchies do.
class World : public DemoWorldMap {
public:
    World() : DemoWorldMap(CDate{1, 1, 1100})
    {
        for (std::int32_t slot = kFirstDuchy; slot < kFirstRealm; ++slot) {
            countries_.push_back(std::make_unique<CTQCountry>(slot));
            rulers_.push_back(std::make_unique<CCharacter>());
            countries_.back()->SetRuler(rulers_.back().get());
            rulers_.back()->SetCountry(countries_.back().get());
            SetCountryAt(slot, countries_.back().get());
        }
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            CProvince& province = *GetProvince(id);
            if (IsWaterTerrain(province.GetTerrain())) {
                continue;
            }
            const std::int32_t duchy = province.GetDuchyId();
            const std::int32_t slot =
                duchy >= kFirstDuchy && duchy < kFirstRealm ? duchy : kFirstDuchy + id % (kFirstRealm - kFirstDuchy);
            CCharacter& ruler = *rulers_[static_cast<std::size_t>(slot - kFirstDuchy)];
            titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(id)));
            titles_.back()->SetHolder(&ruler);
            SetTitleAt(id, titles_.back().get());
            province.LinkController(ruler.GetCountry());
        }
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    std::vector<std::unique_ptr<CTQCountry>>& GetCountries() { return countries_; }

private:
    std::vector<std::unique_ptr<CTQCountry>> countries_;
    std::vector<std::unique_ptr<CCharacter>> rulers_;
    std::vector<std::unique_ptr<CTitle>> titles_;
};

/// The border pass of every country of the same world; it only recounts what the map holds.
void BM_UpdateBordersOfEveryCountry(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        for (const auto& country : world.GetCountries()) {
            country->UpdateBorders();
        }
        benchmark::DoNotOptimize(world.GetCountries().front()->GetCoastalShare());
    }
    state.counters["countries"] = static_cast<double>(world.GetCountries().size());
}
BENCHMARK(BM_UpdateBordersOfEveryCountry)->Unit(benchmark::kMicrosecond);

} // namespace
