/** @file RunLengthBench.cpp Run-length figures: a full frame of them in each style and zoom, and coding a strip. */
#include "drawing/CImage.h"
#include "drawing/CPalette.h"
#include "drawing/ImageTables.h"

#include "support/StandInVideo.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times drawing run-length coded figures and, separately, the coding itself. Both work on the same
// painted strip of 32 square frames: the drawing benchmark codes it once beforehand and blits its
// frames in turn, while the coding benchmark paints a new strip for every pass.
constexpr std::int32_t kScreenWidth = 1024;
constexpr std::int32_t kScreenHeight = 768;
constexpr std::int32_t kFigures = 2000;
constexpr std::int32_t kFrameSide = 32;
constexpr std::int32_t kStripFrames = 32;

/// A figure of each frame: a disc of colours over a shadow ring, transparent around it.
void PaintStrip(CImageBase& strip)
{
    // The strip must have 8 bits per pixel, since one byte is written for each.
    std::uint8_t* pixels = strip.Lock();
    for (std::int32_t y = 0; y < kFrameSide; ++y) {
        std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * strip.GetPitch();
        for (std::int32_t x = 0; x < kFrameSide * kStripFrames; ++x) {
            const std::int32_t dx = x % kFrameSide - kFrameSide / 2;
            const std::int32_t dy = y - kFrameSide / 2;
            const std::int32_t distance = dx * dx + dy * dy;
            // The modulo keeps disc colours within 2 to 251, clear of the 0 and 1 used around
            // them. At the first frame's centre (16, 16) the distance is 0 and the colour 2 + (5 +
            // 8 + 0) % 250 = 15; at its corner the distance is 512, which gives 0.
            row[x] = distance < 100 ? static_cast<std::uint8_t>(2 + (x / 3 + y / 2 + x / kFrameSide) % 250)
                     : distance < 160 ? 1
                                      : 0;
        }
    }
    strip.Unlock();
}

std::unique_ptr<CImage> CodedStrip(const CPalette& palette)
{
    auto strip = std::make_unique<CImage>(kFrameSide * kStripFrames, kFrameSide, 8, 1);
    // Painting comes before coding, which takes the finished pixels as its input.
    PaintStrip(*strip);
    strip->EncodeFrames(kStripFrames);
    strip->SetPalette(&palette);
    return strip;
}

/// 2,000 figures in the style at the zoom shift, spread over the frame by a fixed walk.
void BM_DrawRunLengthFigures(benchmark::State& state)
{
    BuildImageTables();
    StandInVideo video(kScreenWidth, kScreenHeight, true);
    CPalette palette;
    for (std::size_t i = 0; i < palette.fullColours.size(); ++i) {
        palette.fullColours[i] = static_cast<std::uint32_t>(i * 257);
    }
    const std::unique_ptr<CImage> strip = CodedStrip(palette);
    strip->SetMemoryKind(static_cast<std::int32_t>(state.range(0)));
    strip->SetOpacity(16);
    const auto shift = static_cast<std::int32_t>(state.range(1));
    strip->SetZoomShift(shift);
    CImage frame(kScreenWidth, kScreenHeight, 16, 1);
    for (auto _ : state) {
        // Restarting from the same seed makes every pass draw the same figures at the same places,
        // so passes and styles compare fairly.
        std::uint32_t walk = 12345;
        for (std::int32_t n = 0; n < kFigures; ++n) {
            walk = walk * 1103515245U + 12345U;
            const auto x = static_cast<std::int32_t>(walk >> 8 & 1023);
            const auto y = static_cast<std::int32_t>(walk >> 18 & 767) % kScreenHeight;
            // Figures take the frames in rotation: figure 37 uses frame 5, columns 160 to 191.
            const std::int32_t left = n % kStripFrames * kFrameSide;
            strip->Blit(x, y, left, 0, left + kFrameSide, kFrameSide, nullptr, frame);
        }
        benchmark::DoNotOptimize(frame.Lock());
        frame.Unlock();
    }
    state.SetItemsProcessed(state.iterations() * kFigures);
}
// Four styles by two zoom shifts give eight runs; range(0) is the style and range(1) the shift.
BENCHMARK(BM_DrawRunLengthFigures)
    ->ArgNames({"style", "shift"})
    ->ArgsProduct({{CImageBase::kSystemMemory, CImageBase::kLight, CImageBase::kBlend, CImageBase::kMultiply}, {0, 2}})
    ->Unit(benchmark::kMillisecond);

void BM_EncodeStrip(benchmark::State& state)
{
    StandInVideo video(kScreenWidth, kScreenHeight, true);
    for (auto _ : state) {
        // Creating and painting the strip stay off the clock, but its destruction at the end of
        // the pass is timed along with the coding.
        state.PauseTiming();
        CImage strip(kFrameSide * kStripFrames, kFrameSide, 8, 1);
        PaintStrip(strip);
        state.ResumeTiming();
        benchmark::DoNotOptimize(strip.EncodeFrames(kStripFrames));
    }
    state.SetItemsProcessed(state.iterations() * kStripFrames);
}
BENCHMARK(BM_EncodeStrip)->Unit(benchmark::kMicrosecond);

} // namespace
