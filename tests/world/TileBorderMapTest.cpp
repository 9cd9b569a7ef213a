/** @file TileBorderMapTest.cpp Tests of the border map the tile encoder reads at each zoom level. */
#include "world/TileBorderMap.h"

#include "MapRasterHelpers.h"
#include "world/CBorderBitmap.h"
#include "world/MapFiles.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

std::uint8_t At(const std::vector<std::uint8_t>& map, int x, int y)
{
    return map[static_cast<std::size_t>(y) * kMapWidth + static_cast<std::size_t>(x)];
}

TEST(TileBorderMapTest, ABlockIsABorderWhereAnyOfItsPixelsIs)
{
    // One border pixel at (5, 7), one at the map's last pixel.
    CBorderBitmap bitmap;
    bitmap.Set(5, 7);
    bitmap.Set(kMapWidth - 1, kMapHeight - 1);
    const struct {
        int scale;
        int left, top; ///< the block holding (5, 7)
    } cases[] = {{1, 5, 7}, {2, 4, 6}, {4, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale));
        const std::vector<std::uint8_t> map = MakeTileBorderMap(bitmap, c.scale);
        ASSERT_EQ(map.size(), static_cast<std::size_t>(kMapWidth) * kMapHeight);
        std::size_t set = 0;
        for (const std::uint8_t value : map) {
            set += value;
        }
        EXPECT_EQ(set, 2u * c.scale * c.scale) << "the two blocks and nothing else";
        for (int y = c.top; y < c.top + c.scale; ++y) {
            for (int x = c.left; x < c.left + c.scale; ++x) {
                EXPECT_EQ(At(map, x, y), 1) << x << ", " << y;
            }
        }
        EXPECT_EQ(At(map, kMapWidth - c.scale, kMapHeight - c.scale), 1);
    }
    EXPECT_EQ(FatalTextOf([&] { MakeTileBorderMap(bitmap, 3); }), "Tile scale 3 is not 1, 2 or 4");
}

TEST(TileBorderMapTest, ALineOfSidesStaysWholeAtEveryScale)
{
    // A border line one pixel wide that steps right and down, as the drawn lines do: the
    // blocks it passes through are each beside the next, so the sampled line has no gap.
    CBorderBitmap bitmap;
    std::vector<std::pair<int, int>> line;
    for (int step = 0; step < 50; ++step) {
        line.emplace_back(100 + step, 200 + step);
        line.emplace_back(101 + step, 200 + step);
    }
    for (const auto& [x, y] : line) {
        bitmap.Set(x, y);
    }
    for (const int scale : {2, 4}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const std::vector<std::uint8_t> map = MakeTileBorderMap(bitmap, scale);
        std::set<std::pair<int, int>> samples;
        for (const auto& [x, y] : line) {
            EXPECT_EQ(At(map, x / scale * scale, y / scale * scale), 1) << x << ", " << y;
            samples.emplace(x / scale, y / scale);
        }
        // Side steps from sample to sample reach all of them.
        std::set<std::pair<int, int>> reached = {*samples.begin()};
        std::vector<std::pair<int, int>> pending = {*samples.begin()};
        while (!pending.empty()) {
            const auto [x, y] = pending.back();
            pending.pop_back();
            for (const auto& next : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
                if (samples.count(next) != 0 && reached.insert(next).second) {
                    pending.push_back(next);
                }
            }
        }
        EXPECT_EQ(reached.size(), samples.size());
    }
}

} // namespace
