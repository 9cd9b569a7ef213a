/** @file TruncateToInt.h A float truncated toward zero into an int, defined for every float. */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// Truncation toward zero that stays defined for every float: values come from data
/// files and other machines, and converting one beyond the int range is undefined.
/// Beyond the range the result saturates; not-a-number gives 0.
inline std::int32_t TruncateToInt(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    constexpr float kLimit = 2147483648.0F; // 2^31, exact in a float
    if (value >= kLimit) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < -kLimit) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}
