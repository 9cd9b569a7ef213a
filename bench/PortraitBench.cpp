/** @file PortraitBench.cpp Portraits of the demo data: a hundred composed from their genes, and a hundred drawn. */
#include "DemoFigures.h"
#include "PortraitWorld.h"
#include "graphics/CImageNode.h"
#include "graphics/CPortrait.h"
#include "realm/CCharacter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Times building a hundred demo portraits from their genes separately from drawing them. Both
// benchmarks take the same specs and need the portrait sheets loaded first; one constructs the
// portraits inside the timed loop, the other before it, so that its loop holds nothing but draws.
constexpr int kPortraits = 100;

void BM_ComposePortraits(benchmark::State& state)
{
    const PortraitWorld world;
    const std::vector<DemoPortraitSpec> specs = DemoPortraitSpecs(kPortraits);
    for (auto _ : state) {
        for (const DemoPortraitSpec& spec : specs) {
            // The portrait lives for one pass of the inner loop, so its construction and
            // destruction are both in the measured time.
            CPortrait portrait(spec.genes.c_str(), spec.sex, spec.culture);
            benchmark::DoNotOptimize(portrait.GetImage());
        }
    }
    state.SetItemsProcessed(state.iterations() * kPortraits);
}
BENCHMARK(BM_ComposePortraits)->Unit(benchmark::kMillisecond);

void BM_DrawPortraits(benchmark::State& state)
{
    // Declared before the portraits, so it is destroyed after them and the sheets outlive every
    // portrait.
    const PortraitWorld world;
    std::vector<std::unique_ptr<CPortrait>> portraits;
    int i = 0;
    for (const DemoPortraitSpec& spec : DemoPortraitSpecs(kPortraits)) {
        auto portrait = std::make_unique<CPortrait>(spec.genes.c_str(), spec.sex, spec.culture);
        // Ten rows of ten over the screen, each framed.
        portrait->SetPosition(i % 10 * 96, i / 10 * 64);
        // The part cycles through three neighbouring indices: portrait 37, placed at (672, 192),
        // gets kFrameCount + 1.
        portrait->SetPart(CPortrait::kFrameCount + i % 3, 1);
        portraits.push_back(std::move(portrait));
        ++i;
    }
    for (auto _ : state) {
        for (const auto& portrait : portraits) {
            benchmark::DoNotOptimize(portrait->Draw(0));
        }
    }
    state.SetItemsProcessed(state.iterations() * kPortraits);
}
BENCHMARK(BM_DrawPortraits)->Unit(benchmark::kMillisecond);

} // namespace
