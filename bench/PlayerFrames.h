/** @file PlayerFrames.h The local player's frame as the display list draws it, for the benchmarks of a game frame. */
#pragma once

#include "windows/CTQPlayer.h"

#include <benchmark/benchmark.h>

#include <cstdint>

/// The passes in the display list's order of their depths: 400, 1250, 2202, 2400, 9000.
inline constexpr std::int32_t kPlayerFramePasses[] = {3, 0, 2, 4, 5};

/// Each step of the benchmark draws the local player's whole frame.
inline void DrawPlayerFrames(benchmark::State& state)
{
    CTQPlayer* player = GetLocalPlayer();
    for (auto _ : state) {
        for (const std::int32_t pass : kPlayerFramePasses) {
            player->Draw(pass);
        }
        benchmark::ClobberMemory();
    }
}
