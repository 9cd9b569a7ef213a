/** @file SpriteDefinition.h The sprite definition block of the text data files: a map sprite's picture, frames and drawing style. */
#pragma once

#include "core/CPoint.h"

#include <cstdint>
#include <string>

class CPalette;
class CScriptReader;

/// What a "sprite = { ... }" block says. Keys left out keep these defaults.
struct SSpriteDefinition {
    std::string bitmap;          ///< the file under "gfx\map\units\bmp\"
    CPoint origin;               ///< the hot spot from the frame's top left
    std::int32_t frames = 1;     ///< side by side in the bitmap; fewer than 1 count as 1
    std::int32_t speed = 25;     ///< animation ticks per frame
    bool isStatic = false;       ///< drawn into the map view's own image
    CPalette* palette = nullptr; ///< null: the picture's own
    std::int32_t transparency = 0;
    std::int32_t opacity = 0;

    /// The path of the bitmap in the data folder.
    std::string BitmapPath() const;
};

/// Reads the block from its "sprite" statement through its "}". Fatal script errors:
/// "Sprite keyword not found.." when the first statement is not "sprite", "No left
/// curly" for an origin that is no block, "SpriteWorld : Unexpected field" for any other
/// key, and a block that the file ends inside or that names no bitmap.
SSpriteDefinition ReadSpriteDefinition(CScriptReader& reader);

/// The drawing style of a sprite's run-length frames: the image's memory kind and opacity.
struct SFrameStyle {
    std::int32_t kind;
    std::int32_t opacity;
};

/// The style a definition's transparency and opacity give the frames: 1 with no opacity
/// lights them (kind 3), 2 with none multiplies (5); 1 with an opacity blends (4) below
/// 32 and draws plainly (1, opacity 0) from 32 on, for run-length frames only. Anything
/// else keeps the style given.
SFrameStyle FrameStyleOf(std::int32_t transparency, std::int32_t opacity, bool runLength, SFrameStyle current);
