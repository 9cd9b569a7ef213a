/** @file CSpriteTest.cpp Tests of the sprite and button sizes read from their bitmaps. */
#include "drawing/CSprite.h"
#include "drawing/CTQBtn.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

/// The two headers of a bitmap with the fields a size depends on.
std::string Header(std::int32_t width, std::int32_t height, std::uint32_t infoSize = 40, const char* magic = "BM")
{
    // The terminating zero of the text is not copied, so the magic gives exactly two bytes.
    std::string bytes = magic;
    // Writes the low byte first, as a bitmap file stores its numbers, whatever the byte order of
    // the host.
    const auto put = [&bytes](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    put(54);
    put(0);
    put(54);
    put(infoSize);
    put(static_cast<std::uint32_t>(width));
    put(static_cast<std::uint32_t>(height));
    // The magic and six numbers make 2 + 6 x 4 = 26 bytes. These 28 zeros fill the headers up to
    // 54, and no pixels follow.
    bytes.append(28, '\0');
    return bytes;
}

TEST(CSpriteTest, TheSizeComesFromTheBitmapHeader)
{
    TempDataFolder folder;
    struct Case {
        std::string bytes;
        std::int32_t width;
        std::int32_t height;
    };
    // One bad dimension makes both sizes 0. INT32_MIN is refused because its positive counterpart
    // does not fit in 32 bits, and the cut at 20 bytes falls inside the width, which starts at
    // byte 18.
    const Case cases[] = {
        {Header(32, 24), 32, 24},
        {Header(7, -5), 7, 5}, // rows stored top down
        {Header(1, 1, 124), 1, 1},
        {Header(0, 5), 0, 0},
        {Header(-3, 5), 0, 0},
        {Header(5, INT32_MIN), 0, 0},
        {Header(5, 5, 12), 0, 0}, // the old short header is no picture of ours
        {Header(5, 5, 40, "XX"), 0, 0},
        {Header(5, 5).substr(0, 20), 0, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "gfx/picture" + std::to_string(n++) + ".bmp";
        folder.Write(name, c.bytes);
        const CSprite sprite(name.c_str());
        EXPECT_EQ(sprite.GetWidth(), c.width) << name;
        EXPECT_EQ(sprite.GetHeight(), c.height) << name;
    }

    const CSprite missing("gfx\\missing.bmp");
    EXPECT_EQ(missing.GetName(), "gfx\\missing.bmp");
    EXPECT_EQ(missing.GetWidth(), 0);
    EXPECT_EQ(missing.GetHeight(), 0);
}

TEST(CSpriteTest, AButtonIsAQuarterOfItsBitmap)
{
    TempDataFolder folder;
    folder.Write("gfx/Button.bmp", Header(100, 20));
    // The name differs from the written one in case and separator: the file must still be found,
    // while GetName gives back the spelling passed in.
    const CTQBtn button("GFX\\button.bmp");
    EXPECT_EQ(button.GetName(), "GFX\\button.bmp");
    EXPECT_EQ(button.GetWidth(), 25);
    EXPECT_EQ(button.GetHeight(), 20);
    EXPECT_EQ(CTQBtn("gfx\\none.bmp").GetWidth(), 0);
}

} // namespace
