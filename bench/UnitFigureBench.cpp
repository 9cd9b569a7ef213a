/** @file UnitFigureBench.cpp The unit figures: reading the demo data's animation files, and 2,000 armies' figures and bars through one animation tick and a frame. */
#include "DemoMapScreen.h"
#include "data/KeywordTable.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "graphics/CUnitSprite.h"
#include "widgets/CTQStatusBar.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr std::int32_t kScreenWidth = DemoMapScreen::kWidth;
constexpr std::int32_t kScreenHeight = DemoMapScreen::kHeight;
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
    BuildStatusBarColours();
    std::vector<std::unique_ptr<CUnitSprite>> figures;
    std::vector<std::unique_ptr<CTQStatusBar>> bars;
    for (std::int32_t i = 0; i < kArmies; ++i) {
        auto figure = std::make_unique<CUnitSprite>();
        figure->SetKey(46, 0, i % 3, i % 3 == 1 ? i % 8 : (i % 3 == 2 ? 4 : 10), 1 + i % 5);
        const std::int32_t x = 20 + (i * 37) % (kScreenWidth - 40);
        const std::int32_t y = 40 + (i * 53) % (kScreenHeight - 60);
        figure->SetPosition(x, y);
        auto bar = std::make_unique<CTQStatusBar>(44, 7, 2);
        bar->SetMapPosition(x - 22, y + 8);
        bar->SetValueIndexedColour(i % 101, 0);
        figures.push_back(std::move(figure));
        bars.push_back(std::move(bar));
    }
    CTQAnimTickEvent tick;
    tick.SetType(CTQEVT_TICK_ANIMATIONS);
    tick.Set(CTQAnimTickEventData::ticks, 3U);
    for (auto _ : state) {
        for (std::size_t i = 0; i < figures.size(); ++i) {
            figures[i]->HandleEvent(&tick);
            figures[i]->Draw(0);
            bars[i]->Draw(0);
        }
    }
    state.SetItemsProcessed(state.iterations() * kArmies);
}
BENCHMARK(BM_ArmyFiguresTickAndDraw)->Unit(benchmark::kMillisecond);

} // namespace
