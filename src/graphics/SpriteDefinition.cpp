/** @file SpriteDefinition.cpp Reading the sprite definition block. */
#include "graphics/SpriteDefinition.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "drawing/CImageBase.h"
#include "drawing/CPaletteDB.h"

#include <algorithm>

namespace {

// Turns a sprite block into a plain struct and, separately, turns its transparency and opacity
// numbers into a drawing kind. The reader carries the state: each pass of the loop moves it to the
// next statement, and the cases then look at that statement's left and right sides. Errors go
// through the reader's ScriptError, and the code after those calls relies on their being fatal.
constexpr const char* kBitmapFolder = "gfx\\map\\units\\bmp\\";
constexpr std::int32_t kOpaque = 32;

/// The whole number of the right side as atoi reads it; one beyond 32 bits is a script error.
std::int32_t IntegerOf(const CScriptReader& reader)
{
    return reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
}

} // namespace

std::string SSpriteDefinition::BitmapPath() const
{
    return kBitmapFolder + bitmap;
}

SSpriteDefinition ReadSpriteDefinition(CScriptReader& reader)
{
    if (reader.ReadStatement() != CScriptReader::kStatement || reader.GetLhs().id != kw_sprite) {
        reader.ScriptError("Sprite keyword not found..");
    }
    SSpriteDefinition definition;
    // Records that the key was seen, apart from whatever text it gave.
    bool named = false;
    while (ReadBlockStatement(reader, "SpriteWorld : end of file inside the sprite block")) {
        switch (reader.GetLhs().id) {
        case kw_bitmap:
            definition.bitmap = RequireValue(reader).text;
            named = true;
            break;
        case kw_origin:
            // Tested before ReadPoint, which is meant to start from an opened block.
            if (reader.GetRhs().id != kTokenOpen) {
                reader.ScriptError("No left curly");
            }
            ReadPoint(definition.origin, reader);
            break;
        case kw_frames:
            definition.frames = IntegerOf(reader);
            break;
        case kw_speed:
            definition.speed = IntegerOf(reader);
            break;
        case kw_static:
            // Once set it stays set: a later "static = no" in the same block does not undo an
            // earlier yes. The other keys that take a single value keep the last one given.
            definition.isStatic = definition.isStatic || RequireValue(reader).id == kw_yes;
            break;
        case kw_palette:
            definition.palette = GetPalette(RequireValue(reader).text);
            break;
        case kw_transparency:
            definition.transparency = IntegerOf(reader);
            break;
        case kw_opacity:
            definition.opacity = IntegerOf(reader);
            break;
        default:
            reader.ScriptError("SpriteWorld : Unexpected field");
        }
    }
    if (!named) {
        reader.ScriptError("SpriteWorld : no bitmap in the sprite block");
    }
    // No frames would divide the picture by zero.
    definition.frames = std::max(definition.frames, 1);
    return definition;
}

// The tests run from top to bottom and the first match wins. A pair that none of them covers, such
// as transparency 2 with opacity 5 or a negative opacity, returns the current style whole.
SFrameStyle FrameStyleOf(std::int32_t transparency, std::int32_t opacity, bool runLength, SFrameStyle current)
{
    if (transparency == 1 && opacity == 0) {
        // Only the kind changes here and in the multiply case; the opacity already in force is
        // carried over, not set to 0.
        return {CImageBase::kLight, current.opacity};
    }
    if (transparency == 2 && opacity == 0) {
        return {CImageBase::kMultiply, current.opacity};
    }
    // With run-length frames, opacity 16 blends at 16 and 31 is the last value that blends; 32
    // falls to the next test. Without run-length frames, 16 leaves the style as it was.
    if (transparency == 1 && runLength && opacity >= 1 && opacity < kOpaque) {
        return {CImageBase::kBlend, opacity};
    }
    if (transparency == 1 && runLength && opacity >= kOpaque) {
        return {CImageBase::kSystemMemory, 0};
    }
    return current;
}
