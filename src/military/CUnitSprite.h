/** @file CUnitSprite.h The animated figure of an army on the map, chosen by a key of five parts. */
#pragma once

#include <array>
#include <cstdint>

/// Stand-in until the map figures arrive: the figure keeps its five key parts and its
/// map position, and has a sprite for every key. The real figure looks the key up in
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

private:
    std::array<std::int32_t, kParts> key_{};
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
};
