/** @file SurfaceBltFastBench.cpp The cursor's two fast blits a frame: saving what lies under it, and drawing it keyed. */
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"

#include "support/HeldSurface.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace Windows;
using Tarsk::IDirectDrawStandardSurfaceImp7;
using Surface = HeldSurface<IDirectDrawStandardSurfaceImp7>;

constexpr LONG kCursorSide = 32;

/// A surface whose pixels alternate between two colours, locked once so that it has them.
Surface Painted(DWORD width, DWORD height, std::uint16_t colour)
{
    Surface surface(new IDirectDrawStandardSurfaceImp7);
    const DDSURFACEDESC2 description = SurfaceDescription(width, height);
    surface->InitSurface(nullptr, &description);
    DDSURFACEDESC2 locked;
    // DirectDraw requires the caller to fill in the structure's size before passing it to Lock.
    locked.dwSize = sizeof(locked);
    if (surface->Lock(nullptr, &locked, 0, nullptr) == 0) {
        auto* pixels = static_cast<std::uint16_t*>(locked.lpSurface);
        // The pitch is in bytes and a pixel takes two, so this covers whole rows with any padding.
        // A pitch of 64 and a height of 32 give 1024 pixels.
        for (std::size_t i = 0; i < static_cast<std::size_t>(locked.lPitch) / 2 * height; ++i) {
            // Every third pixel gets 0x03E0, the colour that CursorDrawKeyed uses as its key; the
            // rest get the given colour.
            pixels[i] = i % 3 == 0 ? 0x03E0 : colour;
        }
        surface->Unlock(nullptr);
    }
    return surface;
}

// A plain copy with no colour key, from the screen into the small surface.
void CursorSaveUnder(benchmark::State& state)
{
    Surface screen = Painted(1024, 768, 0x1234);
    Surface saveUnder = Painted(kCursorSide, kCursorSide, 0);
    // The right and bottom edges are exclusive, so 500 to 532 is exactly 32 pixels.
    RECT covered{500, 400, 500 + kCursorSide, 400 + kCursorSide};
    for (auto _ : state) {
        saveUnder->BltFast(0, 0, screen.get(), &covered, DDBLTFAST_WAIT);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CursorSaveUnder);

void CursorDrawKeyed(benchmark::State& state)
{
    Surface screen = Painted(1024, 768, 0x1234);
    Surface cursor = Painted(kCursorSide, kCursorSide, 0x7FFF);
    // Low and high ends are equal, so just one colour is left out: about a third of the cursor's
    // pixels.
    DDCOLORKEY key{0x03E0, 0x03E0};
    cursor->SetColorKey(DDCKEY_SRCBLT, &key);
    RECT whole{0, 0, kCursorSide, kCursorSide};
    for (auto _ : state) {
        screen->BltFast(500, 400, cursor.get(), &whole, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CursorDrawKeyed);

} // namespace
