/** @file KeyCodes.h The game's codes of the two keys that buttons and boxes answer to of themselves. */
#pragma once

#include <cstdint>

/// Return: a box's first button, an edit line's end of input.
inline constexpr std::int32_t kReturnKey = 13;
/// Escape: a page's Back, a box's cancel.
inline constexpr std::int32_t kEscapeKey = 14;
