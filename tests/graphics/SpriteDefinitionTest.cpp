/** @file SpriteDefinitionTest.cpp Tests of the sprite definition block: its keys, defaults, errors and drawing styles. */
#include "graphics/SpriteDefinition.h"

#include "drawing/CPaletteDB.h"
#include "support/BitmapBytes.h"
#include "support/BlockFileTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SpriteDefinitionTest = BlockFileTest;

// A second key, next = 1, stands behind the block, so the test covers both what is read from the
// block and where the reader stops.
TEST_F(SpriteDefinitionTest, EveryKeyOfTheBlockIsRead)
{
    BitmapBytes palette;
    // 256 entries of four bytes make 1024 bytes, all alike, since the test compares the palette by
    // pointer and looks at no colour.
    palette.table = std::string(256 * 4, '\x40');
    palette.pixels = std::string(4, '\0');
    folder_.Write("gfx/palette/units.bmp", palette.Encode());
    CScriptReader& reader = Open("sprite = { bitmap = \"kn_walk_n.bmp\" origin = { x = 12 y = 30 } frames = 8 "
                                 "speed = 7 static = yes palette = \"units.bmp\" transparency = 1 opacity = 16 } "
                                 "next = 1");
    const SSpriteDefinition definition = ReadSpriteDefinition(reader);
    // The block gives a bare file name and BitmapPath puts the folder of the unit bitmaps in front
    // of it.
    EXPECT_EQ(definition.BitmapPath(), "gfx\\map\\units\\bmp\\kn_walk_n.bmp");
    EXPECT_EQ(definition.origin.x, 12);
    EXPECT_EQ(definition.origin.y, 30);
    EXPECT_EQ(definition.frames, 8);
    EXPECT_EQ(definition.speed, 7);
    EXPECT_TRUE(definition.isStatic);
    // The pointers are compared: the definition has to refer to the palette the database hands out
    // under that name, not to a copy.
    EXPECT_EQ(definition.palette, GetPalette("units.bmp"));
    EXPECT_EQ(definition.transparency, 1);
    EXPECT_EQ(definition.opacity, 16);
    // The closing brace must be consumed and nothing behind it, or the caller would go on reading
    // at the wrong key.
    EXPECT_EQ(NextKey(), "next");
    // The palette database is shared and outlasts the test, so it is emptied here, after the last
    // look at definition.palette.
    GetPaletteDatabase().DeleteAll();
}

TEST_F(SpriteDefinitionTest, KeysLeftOutKeepTheirDefaults)
{
    struct Case {
        const char* block;
        std::int32_t frames;
        bool isStatic;
    };
    // A count below one is raised to one, so -3 gives 1. The flag can be switched on but not off
    // again: yes followed by no stays true.
    const Case cases[] = {
        {"sprite = { bitmap = a.bmp }", 1, false},
        {"sprite = { bitmap = a.bmp frames = 0 static = no }", 1, false}, // no frames count as one
        {"sprite = { bitmap = a.bmp frames = -3 }", 1, false},
        {"sprite = { bitmap = a.bmp frames = 4 static = yes static = no }", 4, true},
    };
    for (const Case& c : cases) {
        const SSpriteDefinition definition = ReadSpriteDefinition(Open(c.block));
        EXPECT_EQ(definition.origin.x, 0) << c.block;
        EXPECT_EQ(definition.origin.y, 0) << c.block;
        EXPECT_EQ(definition.speed, 25) << c.block;
        EXPECT_EQ(definition.palette, nullptr) << c.block;
        EXPECT_EQ(definition.transparency, 0) << c.block;
        EXPECT_EQ(definition.opacity, 0) << c.block;
        EXPECT_EQ(definition.frames, c.frames) << c.block;
        EXPECT_EQ(definition.isStatic, c.isStatic) << c.block;
    }
}

TEST_F(SpriteDefinitionTest, AFaultyBlockIsAFatalScriptError)
{
    struct Case {
        const char* block;
        const char* message;
    };
    const Case cases[] = {
        {"bitmap = a.bmp", "ERROR : (Sprite keyword not found..) 'bitmap = a.bmp' Line = 1 file = db\\block.txt"},
        {"", "ERROR : (Sprite keyword not found..)"},
        {"sprite = { bitmap = a.bmp origin = 5 }", "ERROR : (No left curly) 'origin = 5'"},
        {"sprite = { bitmap = a.bmp size = 3 }", "ERROR : (SpriteWorld : Unexpected field) 'size = 3'"},
        {"sprite = { bitmap = a.bmp", "ERROR : (SpriteWorld : end of file inside the sprite block)"},
        {"sprite = { frames = 2 }", "ERROR : (SpriteWorld : no bitmap in the sprite block)"},
    };
    for (const Case& c : cases) {
        const std::string failure = FailureOf(c.block, [](CScriptReader& reader) { ReadSpriteDefinition(reader); });
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The listed messages may leave out the tail, and an empty failure does not match.
        EXPECT_EQ(failure.rfind(c.message, 0), 0u) << c.block << ": " << failure;
    }
}

TEST(SpriteFrameStyleTest, TransparencyAndOpacityChooseTheStyle)
{
    struct Case {
        std::int32_t transparency;
        std::int32_t opacity;
        bool runLength;
        std::int32_t kind;
        std::int32_t opacityAfter;
    };
    // No rule in the table yields kind 6 or opacity 9, so finding them in a result proves that the
    // style was left as it was.
    const SFrameStyle kept = {6, 9};
    // The edge lies between 31 and 32: with run-length frames, 31 still blends as kind 4, while 32
    // becomes kind 1 with opacity 0. Transparency 1 with opacity 0 gives kind 3 with or without
    // run-length frames, but opacity 16 without them changes nothing.
    const Case cases[] = {
        {1, 0, true, 3, 9},   // light
        {1, 0, false, 3, 9},
        {2, 0, true, 5, 9},   // multiply
        {1, 16, true, 4, 16}, // blend at its opacity
        {1, 31, true, 4, 31},
        {1, 40, true, 1, 0},  // opaque: plain
        {1, 32, true, 1, 0},
        {1, 16, false, 6, 9}, // no run-length frames: the style stays
        {2, 16, true, 6, 9},
        {0, 0, true, 6, 9},
    };
    for (const Case& c : cases) {
        const SFrameStyle style = FrameStyleOf(c.transparency, c.opacity, c.runLength, kept);
        EXPECT_EQ(style.kind, c.kind) << c.transparency << " " << c.opacity << " " << c.runLength;
        EXPECT_EQ(style.opacity, c.opacityAfter) << c.transparency << " " << c.opacity << " " << c.runLength;
    }
}

} // namespace
