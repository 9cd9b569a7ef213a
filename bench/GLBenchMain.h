/** @file GLBenchMain.h The main of the benchmarks that draw with OpenGL under the virtual X server. */
#pragma once

#include "support/KeptGraphicsLibraries.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

/// Runs the benchmarks with the video up for the whole run, as the display tests keep it:
/// the virtual server starts afresh whenever its last client leaves and refuses
/// connections meanwhile, so each benchmark's own start and stop of the video only nest.
inline int RunGLBenchmarks(int argc, char** argv)
{
    KeepGraphicsLibrariesLoaded(BRANNOCH_MESA_DRIVER);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
