/** @file DirectDrawFrameGLBench.cpp The game's frame on screen: a 1024 x 768 frame locked, its cursor drawn and flipped; a 64 x 64 image blitted by OpenGL. */
#include "GLBenchMain.h"
#include "platform/ddraw/DirectDraw.h"
#include "platform/ddraw/DisplayState.h"
#include "platform/win32/WindowCreation.h"


#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

namespace {

using namespace Windows;

/// The game window and its 1024 x 768 screen, opened as the game opens them.
class GameScreen {
public:
    // Each step needs the one before it: a window, the DirectDraw object, the cooperative level on
    // that window, the display mode, then the primary surface. An early return leaves the later
    // pointers null, so callers test Screen() before anything else.
    GameScreen()
    {
        Tarsk::ResetDisplayState();
        window_ = CreateWindowEx(0, "GameWindow", "Game", 0, 0, 0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
        void* object = nullptr;
        if (window_ == nullptr || DirectDrawCreateEx(nullptr, &object, IID_IDirectDraw7, nullptr) != DD_OK) {
            return;
        }
        directDraw_ = static_cast<IDirectDraw7*>(object);
        directDraw_->SetCooperativeLevel(window_, DDSCL_NORMAL | DDSCL_NOWINDOWCHANGES);
        void* second = nullptr;
        // QueryInterface hands out a reference of its own, so both interface pointers are released
        // separately in the destructor.
        directDraw_->QueryInterface(IID_IDirectDraw2, &second);
        directDraw2_ = static_cast<IDirectDraw2*>(second);
        // Paint writes two bytes per pixel and so depends on this 16-bit mode.
        directDraw2_->SetDisplayMode(1024, 768, 16, 0, 0);
        screen_ = Create(DDSCAPS_PRIMARYSURFACE, 0, 0);
    }
    // Also runs after a constructor that gave up early, hence the null checks. The surface goes
    // before the interfaces that made it, and the window goes last because the cooperative level
    // was set on it.
    ~GameScreen()
    {
        if (screen_ != nullptr) {
            screen_->Release();
        }
        if (directDraw2_ != nullptr) {
            directDraw2_->Release();
        }
        if (directDraw_ != nullptr) {
            directDraw_->Release();
        }
        Tarsk::ResetDisplayState();
        if (window_ != nullptr) {
            DestroyWindow(window_);
        }
    }
    // A copy would release the same interfaces and destroy the same window a second time.
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Needs directDraw2_, so outside the constructor call it only once Screen() is not null. No
    // pixel format is given, so the surface takes the display's. The caller owns the result and
    // releases it before this object goes.
    IDirectDrawSurface7* Create(DWORD caps, DWORD width, DWORD height)
    {
        DDSURFACEDESC2 description;
        description.dwSize = sizeof(description);
        description.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        description.dwWidth = width;
        description.dwHeight = height;
        description.ddsCaps.dwCaps = caps;
        IDirectDrawSurface7* surface = nullptr;
        directDraw2_->CreateSurface(&description, &surface, nullptr);
        return surface;
    }

    /// Fills the surface's pixels with the colour; false when it cannot be locked.
    static bool Paint(IDirectDrawSurface7* surface, std::uint16_t colour)
    {
        DDSURFACEDESC2 locked;
        locked.dwSize = sizeof(locked);
        if (surface->Lock(nullptr, &locked, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr) != DD_OK) {
            return false;
        }
        for (DWORD y = 0; y < locked.dwHeight; ++y) {
            // Rows are stepped by the pitch in bytes, which may be larger than the width times
            // two; row 3 starts at three pitches, whatever the width.
            auto* row = static_cast<std::uint8_t*>(locked.lpSurface) + static_cast<std::ptrdiff_t>(y) * locked.lPitch;
            for (DWORD x = 0; x < locked.dwWidth; ++x) {
                std::memcpy(row + x * 2, &colour, sizeof(colour));
            }
        }
        surface->Unlock(nullptr);
        return true;
    }

    // Null when opening failed; the reference stays with this object, so callers must not release
    // it.
    IDirectDrawSurface7* Screen() const { return screen_; }

private:
    HWND window_ = nullptr;
    IDirectDraw7* directDraw_ = nullptr;
    IDirectDraw2* directDraw2_ = nullptr;
    IDirectDrawSurface7* screen_ = nullptr;
};

// Times a whole frame: 786,432 pixels written through the lock, the cursor blitted over them, then
// the flip. The cursor comes after the fill, which would otherwise overwrite it.
void FrameLockedCursorDrawnAndFlipped(benchmark::State& state)
{
    GameScreen game;
    IDirectDrawSurface7* cursor = game.Screen() != nullptr
                                      ? game.Create(DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY, 32, 32)
                                      : nullptr;
    if (cursor == nullptr || !GameScreen::Paint(cursor, 0x7C1F)) {
        state.SkipWithError("no game screen");
        return;
    }
    DDCOLORKEY key;
    // Low and high are equal, so the key is one single colour. It differs from the cursor's fill
    // of 0x7C1F, so all 1,024 cursor pixels are copied, none skipped.
    key.dwColorSpaceLowValue = key.dwColorSpaceHighValue = 0x03E0;
    cursor->SetColorKey(DDCKEY_SRCBLT, &key);
    RECT whole{0, 0, 32, 32};
    std::uint16_t colour = 0;
    for (auto _ : state) {
        // The colour changes with each frame, and after 65,535 the unsigned 16-bit value wraps to
        // 0.
        GameScreen::Paint(game.Screen(), ++colour);
        game.Screen()->BltFast(500, 300, cursor, &whole, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
        game.Screen()->Flip(nullptr, DDFLIP_WAIT);
    }
    cursor->Release();
}
BENCHMARK(FrameLockedCursorDrawnAndFlipped)->Unit(benchmark::kMillisecond);

void ImageBlittedByOpenGL(benchmark::State& state)
{
    GameScreen game;
    IDirectDrawSurface7* target =
        game.Screen() != nullptr ? game.Create(DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY, 64, 64) : nullptr;
    IDirectDrawSurface7* image = target != nullptr ? game.Create(DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY, 64, 64)
                                                   : nullptr;
    // Image is null if the screen or the target is missing, so this one test covers all three.
    if (image == nullptr || !GameScreen::Paint(image, 0xFC00)) {
        state.SkipWithError("no game screen");
        return;
    }
    RECT destination{100, 100, 164, 164};
    for (auto _ : state) {
        target->Blt(&destination, image, nullptr, DDBLT_KEYSRC, nullptr);
        // Each blit is timed until it is drawn, not only until it is queued.
        glFinish();
    }
    // Released by hand while game still lives, since its destructor frees only the screen surface
    // and the interfaces.
    image->Release();
    target->Release();
}
BENCHMARK(ImageBlittedByOpenGL);

} // namespace

int main(int argc, char** argv)
{
    return RunGLBenchmarks(argc, argv);
}
