/** @file CUnitSprite.h The animated figure of an army on the map, chosen by a key of five parts. */
#pragma once

#include "drawing/CSpriteHandle.h"

#include <array>
#include <cmath>
#include <cstdint>

/// Stand-in until the map figures arrive: the figure keeps its five key parts and its
/// map position, has a sprite for every key, and names a direction by the eight
/// points of the compass, keeping the last line it was asked about. The real figure looks the key up in
/// the unit sprite set (parts 1..5 weigh 1, 8, 32, 128 and 512 in its hash), reports a
/// key that the set lacks, and draws and hit-tests itself.
class CUnitSprite {
public:
    static constexpr int kParts = 5;

    void SetKey(std::int32_t part1, std::int32_t part2, std::int32_t part3, std::int32_t part4, std::int32_t part5)
    {
        key_ = {part1, part2, part3, part4, part5};
    }
    /// Part 1..5; any other part is ignored.
    void SetKeyPart(int part, std::int32_t value)
    {
        if (part >= 1 && part <= kParts) {
            key_[static_cast<std::size_t>(part - 1)] = value;
        }
    }
    /// Part 1..5; 0 for any other.
    std::int32_t GetKeyPart(int part) const
    {
        return part >= 1 && part <= kParts ? key_[static_cast<std::size_t>(part - 1)] : 0;
    }
    bool HasSprite() const { return true; }

    /// The line from one map point to another whose direction was asked last.
    struct Line {
        std::int32_t x0 = 0;
        std::int32_t y0 = 0;
        std::int32_t x1 = 0;
        std::int32_t y1 = 0;
        bool operator==(const Line&) const = default;
    };
    /// The key value of the direction from (x0, y0) to (x1, y1): 0 east, then
    /// counter-clockwise in eighths of a turn to 7 south-east (map y grows downward).
    std::int32_t GetDirection(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
    {
        lastLine_ = {x0, y0, x1, y1};
        constexpr double kEighth = 0.78539816339744830962;
        const double angle = std::atan2(static_cast<double>(y0 - y1), static_cast<double>(x1 - x0));
        const auto octant = static_cast<std::int32_t>(std::lround(angle / kEighth));
        return (octant + 8) % 8;
    }
    const Line& GetLastDirectionLine() const { return lastLine_; }

    void SetPosition(std::int32_t x, std::int32_t y)
    {
        x_ = x;
        y_ = y;
    }
    std::int32_t GetX() const { return x_; }
    std::int32_t GetY() const { return y_; }
    /// Its height in pixels: 0 while it has no picture.
    std::int32_t GetHeight() const { return 0; }
    /// Whether the map point is on it: never while it has no picture.
    bool HitTest(std::int32_t, std::int32_t) const { return false; }

    /// Draws it into the surface at its position moved by (dx, dy), in its zoomed
    /// picture when asked: "unit figure" or "unit figure zoomed" in the surface's place.
    void Draw(CSpriteHandle& surface, std::int32_t dx, std::int32_t dy, bool zoomed) const
    {
        surface.DrawStandIn(zoomed ? "unit figure zoomed" : "unit figure", x_ + dx, y_ + dy);
    }

private:
    std::array<std::int32_t, kParts> key_{};
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    Line lastLine_;
};
