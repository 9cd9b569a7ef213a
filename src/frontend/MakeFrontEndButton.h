/** @file MakeFrontEndButton.h A front-end button: a four-frame picture of its own with its label painted in. */
#pragma once

#include <cstdint>
#include <memory>

class CTQBtn;

/// The button of the file, its picture its own so that the label of the key painted
/// into it stays with it, at (x, y), struck also by the key code (0: none).
std::unique_ptr<CTQBtn> MakeFrontEndButton(const char* file, const char* labelKey, std::int32_t x, std::int32_t y,
                                           std::int32_t keyCode);
