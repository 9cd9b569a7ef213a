/** @file MessageTypeDefaults.h The default display choice of each of the 94 message types, written out by hand. */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The default choice of every message type in type order, ten types a line:
/// 1 not shown, 2 logged, 3 logged with a box, 4 a box that pauses.
constexpr std::string_view kDefaultMessageChoices =
    "3443322333" // 0..9
    "3333333313" // 10..19
    "3223321321" // 20..29
    "3213213322" // 30..39
    "2333213213" // 40..49
    "3213213321" // 50..59
    "3213333333" // 60..69
    "3332222222" // 70..79
    "2222234223" // 80..89
    "3444";      // 90..93

/// The shown, box and pause flags that a default choice stands for.
struct DefaultMessageFlags {
    std::uint32_t display;
    std::uint32_t box;
    std::uint32_t pause;
};

constexpr DefaultMessageFlags DefaultFlagsOfType(std::size_t type)
{
    switch (kDefaultMessageChoices[type]) {
    case '1':
        return {0, 0, 0};
    case '2':
        return {1, 0, 0};
    case '3':
        return {1, 1, 0};
    default:
        return {1, 1, 1};
    }
}

static_assert(kDefaultMessageChoices.size() == 94);
