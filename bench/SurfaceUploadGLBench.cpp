/** @file SurfaceUploadGLBench.cpp A changed 1024 x 768 screen surface sent to its texture, as each frame sends it. */
#include "GLBenchMain.h"
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"
#include "platform/shell/GLContextRef.h"

#include "support/HeldSurface.h"

#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

using namespace Windows;
using Tarsk::IDirectDrawStandardSurfaceImp7;

// Needs a display and an OpenGL context; without either the benchmark is reported as skipped with
// an error. Only changing, unlocking and uploading the surface is timed.
void DirtyScreenToTexture(benchmark::State& state)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    // The attribute takes effect only for contexts created after it is set.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext made = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (made == nullptr) {
        state.SkipWithError("no OpenGL context");
    } else {
        GLContextRef context;
        MakeContextRef(context, made, window);
        MakeContextCurrent(context);
        {
            // The inner scope destroys the surface while its context is still current, before the
            // context is released and deleted.
            HeldSurface<IDirectDrawStandardSurfaceImp7> screen(new IDirectDrawStandardSurfaceImp7);
            const DDSURFACEDESC2 description = SurfaceDescription(1024, 768);
            screen->InitSurface(nullptr, &description);
            screen->Lock(nullptr, nullptr, 0, nullptr);
            screen->Unlock(nullptr);
            // Done once before the loop, so that the first upload is not timed.
            screen->EnsureUploaded(context);
            std::uint16_t colour = 0;
            for (auto _ : state) {
                DDSURFACEDESC2 locked;
                locked.dwSize = sizeof(locked);
                screen->Lock(nullptr, &locked, 0, nullptr);
                // One changed pixel is enough to differ from the last frame; the colour wraps to 0
                // after 65535.
                static_cast<std::uint16_t*>(locked.lpSurface)[0] = ++colour;
                screen->Unlock(nullptr);
                screen->UpdateTexture();
                // Waits until OpenGL has finished the commands; otherwise the time might cover
                // only queueing them.
                glFinish();
            }
            // Counts the full surface per iteration, 1,572,864 bytes, although one pixel changes.
            state.SetBytesProcessed(state.iterations() * 1024 * 768 * 2);
        }
        MakeContextCurrent(GLContextRef{});
        SDL_GL_DeleteContext(made);
    }
    // The window can exist even when creating the context failed, so it is checked separately.
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(DirtyScreenToTexture);

} // namespace

int main(int argc, char** argv)
{
    return RunGLBenchmarks(argc, argv);
}
