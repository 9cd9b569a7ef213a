/** @file UnitFigureBench.cpp The unit figures: reading the demo data's animation files, and 2,000 armies' figures and bars through one animation tick and a frame. */
#include "DemoFigures.h"
#include "DemoMapScreen.h"
#include "data/KeywordTable.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "graphics/CUnitSprite.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::int32_t kArmies = 2000;

/// The demo data with a screen and the keywords the animation files are read with.
class DemoFigures {
public:
    DemoFigures() { BuildKeywordTree(); }
    ~DemoFigures()
    {
        CUnitSprite::FreeSpriteSet();
        FreeKeywordTree();
    }
    DemoFigures(const DemoFigures&) = delete;
    DemoFigures& operator=(const DemoFigures&) = delete;

private:
    DemoMapScreen screen_;
};

/// Every animation file of the demo data, read anew by the first figure.
void BM_ReadAnimationFiles(benchmark::State& state)
{
    const DemoFigures demo;
    for (auto _ : state) {
        CUnitSprite::FreeSpriteSet();
        const CUnitSprite first;
        benchmark::DoNotOptimize(first.FindTemplate());
    }
}
BENCHMARK(BM_ReadAnimationFiles)->Unit(benchmark::kMillisecond);

/// 2,000 armies standing, walking and fighting over the screen: one animation tick of
/// every figure (idle ones drawing their variants), then every figure and bar drawn.
void BM_ArmyFiguresTickAndDraw(benchmark::State& state)
{
    const DemoFigures demo;
    const DemoArmyFigures armies(kArmies);
    CTQAnimTickEvent tick;
    tick.SetType(CTQEVT_TICK_ANIMATIONS);
    tick.Set(CTQAnimTickEventData::ticks, 3U);
    for (auto _ : state) {
        armies.Tick(tick);
        armies.Draw();
    }
    state.SetItemsProcessed(state.iterations() * kArmies);
}
BENCHMARK(BM_ArmyFiguresTickAndDraw)->Unit(benchmark::kMillisecond);

} // namespace
