/** @file MapCodecBench.cpp The map tile decoder on the demo map: the province under a point, and one tile decoded into a 16-bit surface. */
#include "DemoWorldMap.h"
#include "world/CGameMapBase.h"
#include "world/CGameMapCodec.h"
#include "world/MapFiles.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

/// The demo world with its tile files loaded and checked, once for the program.
class DemoCodec {
public:
    DemoCodec() : world_(CDate{1, 1, 1100})
    {
        codec_.LoadIdGrid();
        codec_.LoadTileFiles();
        codec_.CheckTileRecords();
        codec_.SetColourTable(colours_.data());
    }
    CGameMapCodec& Get() { return codec_; }

private:
    DemoWorldMap world_;
    CGameMapCodec codec_;
    std::vector<std::uint16_t> colours_ =
        std::vector<std::uint16_t>(CGameMapCodec::kColourRows * CGameMapCodec::kColourColumns);
};

CGameMapCodec& Codec()
{
    static DemoCodec codec;
    return codec.Get();
}

/// 1,024 lookups at pseudo-random map points: nearly every one decodes a new tile.
void BM_ProvinceIdAtRandomPoints(benchmark::State& state)
{
    CGameMapCodec& codec = Codec();
    CGameMapBase::SetMapZoom(static_cast<std::int32_t>(state.range(0)));
    std::uint32_t point = 12345;
    std::int64_t sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1024; ++i) {
            point = point * 1664525U + 1013904223U;
            sum += codec.GetProvinceIdAt(static_cast<std::int32_t>(point % kMapWidth),
                static_cast<std::int32_t>((point >> 16) % kMapHeight));
        }
    }
    CGameMapBase::SetMapZoom(0);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_ProvinceIdAtRandomPoints)->DenseRange(0, 2);

/// 1,024 lookups of a mouse moving within one tile: the decode is reused.
void BM_ProvinceIdAtWithinATile(benchmark::State& state)
{
    CGameMapCodec& codec = Codec();
    std::int64_t sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1024; ++i) {
            sum += codec.GetProvinceIdAt(4000 + (i & 31), 3000 + ((i >> 5) & 31));
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_ProvinceIdAtWithinATile);

/// One tile as the drawing renders it (corner, edges, the tile itself) into a 16-bit
/// surface, at each zoom, on a tile of the land at the centre of the map.
void BM_DecodeOneTile(benchmark::State& state)
{
    CGameMapCodec& codec = Codec();
    const std::int32_t zoom = static_cast<std::int32_t>(state.range(0));
    const std::int32_t span = CGameMapCodec::kTileSide << zoom;
    std::array<std::uint16_t, 32 * 32> pixels {};
    for (auto _ : state) {
        codec.DecodeTileAt(4736 / span * span, 3008 / span * span, zoom, pixels.data(), 32 * 2);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_DecodeOneTile)->DenseRange(0, 2);

/// The 26 x 24 tiles of an 832 x 768 view at the centre of the map, each rendered as the
/// drawing renders it into its place in a 16-bit surface of the view's size.
void BM_DecodeView(benchmark::State& state)
{
    CGameMapCodec& codec = Codec();
    const std::int32_t zoom = static_cast<std::int32_t>(state.range(0));
    const std::int32_t span = CGameMapCodec::kTileSide << zoom;
    constexpr std::int32_t kColumns = 26;
    constexpr std::int32_t kRows = 24;
    std::vector<std::uint16_t> surface(static_cast<std::size_t>(kColumns * kRows) * 32 * 32);
    const std::int32_t left = (4736 - kColumns / 2 * span) / span * span;
    const std::int32_t top = (3008 - kRows / 2 * span) / span * span;
    for (auto _ : state) {
        for (std::int32_t row = 0; row < kRows; ++row) {
            for (std::int32_t column = 0; column < kColumns; ++column) {
                std::uint16_t* place = &surface[static_cast<std::size_t>(row * 32 * kColumns * 32 + column * 32)];
                codec.DecodeTileAt((left + column * span) % kMapWidth, top + row * span, zoom, place, kColumns * 32 * 2);
            }
        }
        benchmark::DoNotOptimize(surface.data());
    }
    state.SetItemsProcessed(state.iterations() * kColumns * kRows);
}
BENCHMARK(BM_DecodeView)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
