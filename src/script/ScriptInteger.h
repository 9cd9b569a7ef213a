/** @file ScriptInteger.h The whole numbers of event files. */
#pragma once

#include <cstdint>
#include <cstdlib>

/// A decimal text read as atoi reads it ("12.9" gives 12, a word 0), but defined for
/// every text: one beyond the range wraps to 32 bits instead of being undefined.
inline std::int32_t ScriptInteger(const char* text)
{
    return static_cast<std::int32_t>(std::strtoll(text, nullptr, 10));
}
