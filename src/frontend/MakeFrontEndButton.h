/** @file MakeFrontEndButton.h A labelled button of the menu pages. */
#pragma once

#include <cstdint>
#include <memory>

class CFont;
class CTQBtn;

/// A button of the four-frame picture, its label the key's text painted in the font
/// (null: the bold button font) into a copy of its own, reacting to the key code (0:
/// none), at the place.
std::unique_ptr<CTQBtn> MakeFrontEndButton(const char* file, const char* key, std::int32_t hotkey, std::int32_t x,
                                           std::int32_t y, CFont* font = nullptr);

/// The same button centred on the screen's column 512, its top at y.
std::unique_ptr<CTQBtn> MakeCentredButton(const char* file, const char* key, std::int32_t hotkey, std::int32_t y);

/// The left edge that centres the button on the column x.
std::int32_t CentredLeft(const CTQBtn& button, std::int32_t x);
