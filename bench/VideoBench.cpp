/** @file VideoBench.cpp Drawing a frame on the stand-in device: presenting it with the cursor, a full-screen keyed copy, and sprites through the palette. */
#include "data/DataPath.h"
#include "drawing/CImage.h"
#include "drawing/CPalette.h"
#include "drawing/CVideo.h"

#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::int32_t kScreenWidth = 1024;
constexpr std::int32_t kScreenHeight = 768;

void PresentAFrameWithTheCursor(benchmark::State& state)
{
    UseDataFolder(BRANNOCH_DEMO_DATA); // for its cursors
    StandInVideo display(kScreenWidth, kScreenHeight);
    if (!display.Ok() || CVideo::AddCursor("gfx\\interface\\cursor_active.bmp") != 1) {
        state.SkipWithError("no display");
        return;
    }
    CVideo::SetCursor(1);
    CVideo::SetCursorPositionHook([] { return CVideo::SCursorPosition{500, 400}; });
    CVideo::GetDrawingImage()->Fill(CVideo::MakeColor(40, 80, 120));
    for (auto _ : state) {
        CVideo::Present();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PresentAFrameWithTheCursor);

void KeyedFullScreenCopy(benchmark::State& state)
{
    TempDataFolder folder;
    StandInVideo display(kScreenWidth, kScreenHeight);
    if (!display.Ok()) {
        state.SkipWithError("no display");
        return;
    }
    // A 16-bit file of red with one clear pixel in each 8 x 8 block, as a picture with
    // holes has: its pixels go through the key test one by one.
    BitmapBytes file;
    file.width = kScreenWidth;
    file.height = kScreenHeight;
    file.bits = 16;
    for (std::int32_t y = 0; y < kScreenHeight; ++y) {
        for (std::int32_t x = 0; x < kScreenWidth; ++x) {
            file.pixels += x % 8 == 0 && y % 8 == 0 ? Bytes({0xE0, 0x03}) : Bytes({0x00, 0x7C});
        }
    }
    folder.Write("keyed.bmp", file.Encode());
    CImage picture("keyed.bmp", 1);
    if (!picture.HasKey()) {
        state.SkipWithError("no keyed picture");
        return;
    }
    CImage& drawing = *CVideo::GetDrawingImage();
    for (auto _ : state) {
        picture.BlitKeyed16(0, 0, 0, 0, kScreenWidth, kScreenHeight, drawing);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kScreenWidth * kScreenHeight);
}
BENCHMARK(KeyedFullScreenCopy);

/// 64 x 64 sprites through the palette at the zoom shift of the argument, 100 a frame.
void PaletteSprites(benchmark::State& state)
{
    StandInVideo display(kScreenWidth, kScreenHeight);
    if (!display.Ok()) {
        state.SkipWithError("no display");
        return;
    }
    CPalette palette;
    for (int index = 0; index < CPalette::kColours; ++index) {
        palette.fullColours[static_cast<std::size_t>(index)] = static_cast<std::uint32_t>(index * 0x00010001U);
    }
    CImage sprite(64, 64, 8, 1);
    sprite.SetPalette(&palette);
    for (std::int32_t y = 0; y < 64; ++y) {
        for (std::int32_t x = 0; x < 64; ++x) {
            // Transparent round the edges, shadow under the figure, colours within.
            const bool edge = x < 4 || x >= 60 || y < 4;
            SetByteAt(sprite, x, y, static_cast<std::uint8_t>(edge ? 0 : y >= 56 ? 1 : 2 + (x + y) % 200));
        }
    }
    const auto shift = static_cast<std::int32_t>(state.range(0));
    CImage& drawing = *CVideo::GetDrawingImage();
    constexpr int kSprites = 100;
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) {
            sprite.ScaleBlit8To16((i * 97) % (kScreenWidth - 64), (i * 61) % (kScreenHeight - 64), 0, 0, 64, 64, drawing,
                                  shift);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(PaletteSprites)->Arg(0)->Arg(1);

} // namespace
