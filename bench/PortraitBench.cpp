/** @file PortraitBench.cpp Portraits of the demo data: a hundred composed from their genes, and a hundred drawn. */
#include "data/DataPath.h"
#include "graphics/CImageNode.h"
#include "graphics/CPortrait.h"
#include "graphics/PortraitSheets.h"
#include "realm/CCharacter.h"

#include "support/StandInVideo.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPortraits = 100;

/// Genes of a fixed walk of digits, and cultures and sexes in turn, so that every look
/// and many frames are drawn.
struct SPortraitSpec {
    std::string genes;
    std::uint32_t sex;
    std::int32_t culture;
};

std::vector<SPortraitSpec> Specs()
{
    std::vector<SPortraitSpec> specs;
    for (int i = 0; i < kPortraits; ++i) {
        std::string genes;
        for (int digit = 0; digit < 14; ++digit) {
            genes += static_cast<char>('0' + (i * 7 + digit * 3) % 10);
        }
        specs.push_back({genes, static_cast<std::uint32_t>(i % 2), (i * 13) % 50});
    }
    return specs;
}

/// The demo data's sheets on a 1024 x 768 display of the stand-in device.
class PortraitWorld {
public:
    PortraitWorld()
    {
        // The display's palette comes from the data folder, so the folder comes first.
        UseDataFolder(BRANNOCH_DEMO_DATA);
        video_ = std::make_unique<StandInVideo>(1024, 768);
        LoadPortraitSheets();
    }
    ~PortraitWorld()
    {
        FreePortraitSheets();
        CSprite::ClearImageCache();
    }
    PortraitWorld(const PortraitWorld&) = delete;
    PortraitWorld& operator=(const PortraitWorld&) = delete;

private:
    std::unique_ptr<StandInVideo> video_;
};

void BM_ComposePortraits(benchmark::State& state)
{
    const PortraitWorld world;
    const std::vector<SPortraitSpec> specs = Specs();
    for (auto _ : state) {
        for (const SPortraitSpec& spec : specs) {
            CPortrait portrait(spec.genes.c_str(), spec.sex, spec.culture);
            benchmark::DoNotOptimize(portrait.GetImage());
        }
    }
    state.SetItemsProcessed(state.iterations() * kPortraits);
}
BENCHMARK(BM_ComposePortraits)->Unit(benchmark::kMillisecond);

void BM_DrawPortraits(benchmark::State& state)
{
    const PortraitWorld world;
    std::vector<std::unique_ptr<CPortrait>> portraits;
    int i = 0;
    for (const SPortraitSpec& spec : Specs()) {
        auto portrait = std::make_unique<CPortrait>(spec.genes.c_str(), spec.sex, spec.culture);
        // Ten rows of ten over the screen, each framed.
        portrait->SetPosition(i % 10 * 96, i / 10 * 64);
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
