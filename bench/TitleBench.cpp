/** @file TitleBench.cpp Timing of a holder change of every title and of the title link pass, on the full-size demo world. */
#include "DemoWorldMap.h"

#include "core/CDate.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

/// The demo world's provinces, the 1,423 titles, a country with a ruler in every slot;
/// every title held by the ruler of its slot, counties under duchies, duchies under
/// kingdoms.
class World : public DemoWorldMap {
public:
    World() : DemoWorldMap(CDate{0, 0, 1100})
    {
        CreateAllTitles();
        GiveEveryTitle(0);
        for (std::int32_t index = 1; index < 1263; ++index) {
            LookupTitle(index)->SetLiege(LookupTitle(index < 1000 ? 1000 + index % 263 : 1263 + index % 160));
        }
    }

    ~World() { DeleteAllTitles(); }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Title i goes to the ruler of slot (i + shift) mod 1423.
    void GiveEveryTitle(std::int32_t shift)
    {
        for (std::int32_t index = 0; index < kCountrySlotCount; ++index) {
            LookupTitle(index)->SetHolder(&rulers_.Ruler((index + shift) % kCountrySlotCount));
        }
    }

    /// Undoes what the link pass gives, so that it can run again as after a load.
    void Unlink()
    {
        for (std::int32_t index = 0; index < kCountrySlotCount; ++index) {
            LookupTitle(index)->GetVassals().RemoveAll();
            rulers_.Ruler(index).GetTitles().RemoveAll();
        }
    }

private:
    DemoWorldRulers rulers_;
};

/// Giving every title of the same world a new holder, the holders shifted by one slot each time.
void BM_SetHolderOfEveryTitle(benchmark::State& state)
{
    World world;
    std::int32_t shift = 0;
    for (auto _ : state) {
        world.GiveEveryTitle(++shift);
    }
    state.SetItemsProcessed(state.iterations() * kCountrySlotCount);
}
BENCHMARK(BM_SetHolderOfEveryTitle)->Unit(benchmark::kMillisecond);

/// The title link pass over the same titles, unlinked (untimed) before each.
void BM_LinkPass(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        world.Unlink();
        state.ResumeTiming();
        LinkAllTitles();
    }
}
BENCHMARK(BM_LinkPass)->Unit(benchmark::kMicrosecond);

} // namespace
