/** @file StaircaseBorderMap.h A full-size border map for the map benchmarks. */
#pragma once

#include "world/CBorderBitmap.h"
#include "world/CGameMapCreate.h"
#include "world/MapFiles.h"

#include <vector>

/// 1003 provinces in 32 x 32 cells of the full map, each cut by a diagonal staircase so
/// that rows hold several runs, as painted provinces do; one fill seed per province.
inline CBorderBitmap MakeStaircaseBorderMap(std::vector<MapSeed>& seeds)
{
    CBorderBitmap bitmap;
    for (int y = 0; y < kMapHeight; y += 188) {
        bitmap.SetSpan(y, 0, kMapWidth - 1);
    }
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; x += 296) {
            bitmap.Set(x, y);
            bitmap.Set(x + 20 + (y % 188), y);
        }
    }
    seeds.clear();
    for (int id = 1; id <= 1003; ++id) {
        seeds.push_back({(id % 32) * 296 + 250, (id / 32) * 188 + 20, id});
    }
    return bitmap;
}
