/** @file CharacterDayBench.cpp Timing of a character's day on the full-size demo world, for courtiers who must look for a court. */
#include "realm/CCharacter.h"

#include "DemoWorldMap.h"

#include "core/CountrySlots.h"
#include "countries/CTQCountry.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kHomeless = 5000;

/// The demo world's provinces, a ruled country in every slot and 5,000 homeless
/// courtiers at the "NONE" court whose check of every 53 days falls on today. Every
/// court has room, so none of them finds one: each day each scores all 1,423 courts.
class HomelessWorld : public DemoWorldMap {
public:
    HomelessWorld() : DemoWorldMap(CDate{0, 0, 1100})
    {
        const std::int32_t ordinal = GetToday().GetOrdinal();
        const std::int32_t first = (53 - ordinal % 53) % 53;
        for (int i = 0; i < kHomeless; ++i) {
            homeless_.push_back(std::make_unique<CCharacter>());
            CCharacter& courtier = *homeless_.back();
            courtier.SetId(CTQID{10, first + 53 * (i + 1)});
            courtier.SetCountry(&rulers_.Country(kNoneSlot));
        }
    }
    ~HomelessWorld() { homeless_.clear(); }

    HomelessWorld(const HomelessWorld&) = delete;
    HomelessWorld& operator=(const HomelessWorld&) = delete;

    std::vector<std::unique_ptr<CCharacter>>& Homeless() { return homeless_; }

private:
    DemoWorldRulers rulers_;
    std::vector<std::unique_ptr<CCharacter>> homeless_;
};

/// The day of every courtier of the same homeless world, who looks for a court and finds none.
void BM_CharacterDayHomelessCourtiers(benchmark::State& state)
{
    HomelessWorld world;
    for (auto _ : state) {
        for (const auto& courtier : world.Homeless()) {
            benchmark::DoNotOptimize(courtier->TimerDay(nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * kHomeless);
}
BENCHMARK(BM_CharacterDayHomelessCourtiers)->Unit(benchmark::kMillisecond);

} // namespace
