/** @file MakeLabelledBox.h The framed box of the connection pages with its heading painted in. */
#pragma once

#include <cstdint>
#include <memory>

class CSprite;

/// The box of the picture, centred on the screen's column 512 with its top at y, and the
/// text of the key painted once into its own copy of the picture, centred, at the text's
/// row, in the font, in white of the display's format.
std::unique_ptr<CSprite> MakeLabelledBox(const char* file, std::int32_t y, const char* key, const char* font,
                                         std::int32_t textY);
