/** @file BitmapBench.cpp Reading bitmap files: a full-screen 24-bit picture and a run-length 8-bit one. */
#include "drawing/CBitmap.h"
#include "drawing/CVideo.h"

#include "support/BitmapBytes.h"
#include "support/PixelFormatFor.h"
#include "support/TempDataFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::int32_t kScreenWidth = 1024;
constexpr std::int32_t kScreenHeight = 768;

/// A full-screen picture of the depth, its pixels a pattern of the position.
std::string ScreenBitmap(std::uint16_t bits, bool runLength)
{
    BitmapBytes file;
    file.width = kScreenWidth;
    file.height = kScreenHeight;
    file.bits = bits;
    file.compression = runLength ? 1 : 0;
    for (std::int32_t y = 0; y < kScreenHeight; ++y) {
        if (runLength) {
            // Runs of 16 pixels of one colour, then the end of the line.
            for (std::int32_t x = 0; x < kScreenWidth; x += 16) {
                file.pixels += Bytes({16, (x / 16 + y) & 0xFF});
            }
            file.pixels += Bytes({0, 0});
            continue;
        }
        for (std::int32_t x = 0; x < kScreenWidth; ++x) {
            file.pixels += Bytes({x & 0xFF, y & 0xFF, (x + y) & 0xFF});
        }
    }
    if (runLength) {
        file.pixels += Bytes({0, 1});
    }
    return file.Encode();
}

void LoadScreenBitmap(benchmark::State& state, std::uint16_t bits, bool runLength)
{
    TempDataFolder folder;
    PixelFormatFor format(CVideo::kRGB565);
    folder.Write("gfx/screen.bmp", ScreenBitmap(bits, runLength));
    for (auto _ : state) {
        CBitmap bitmap;
        benchmark::DoNotOptimize(bitmap.Load("gfx\\screen.bmp"));
        benchmark::DoNotOptimize(bitmap.GetBits());
    }
    state.SetItemsProcessed(state.iterations() * kScreenWidth * kScreenHeight);
}

void BM_Load24BitScreen(benchmark::State& state)
{
    LoadScreenBitmap(state, 24, false);
}
BENCHMARK(BM_Load24BitScreen)->Unit(benchmark::kMillisecond);

void BM_LoadRunLengthScreen(benchmark::State& state)
{
    LoadScreenBitmap(state, 8, true);
}
BENCHMARK(BM_LoadRunLengthScreen)->Unit(benchmark::kMillisecond);

} // namespace
