/** @file CWindowFrameSetTest.cpp Tests of the window frames: each kind's nine tiles loaded and laid out by a window. */
#include "widgets/CWindowFrameSet.h"

#include "drawing/CImage.h"
#include "drawing/CPaletteDB.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "widgets/CInput.h"
#include "widgets/CWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

/// The tiles of a frame by their place: row, then column, top left first.
constexpr std::array<std::array<const char*, 3>, 3> kWindowNames = {{{"tl", "t", "tr"}, {"cl", "c", "cr"}, {"bl", "b", "br"}}};

struct Kind {
    std::int32_t kind;
    std::int32_t tile;
    int first; ///< the colour entry of its top left tile; the others follow row by row
};

/// Entry k of the test's colour table; every channel a multiple of 8, so it packs exactly.
std::array<int, 3> Entry(int k)
{
    return {8 * k, 248 - 8 * k, 128};
}

std::string TileName(std::int32_t kind, int row, int column)
{
    if (kind == 7) {
        return "gfx/interface/tt" + std::to_string(row + 1) + std::to_string(column + 1) + ".bmp";
    }
    return std::string(kind == 8 ? "gfx/interface/win8_" : "gfx/interface/win_") + kWindowNames[row][column] + ".bmp";
}

/// The 27 tiles each of one entry of their own: kind 16 entries 2 to 10, kind 8 11 to 19,
/// kind 7 20 to 28, and the palette "dialogue.act" holding the same colours.
void WriteFrames(const TempDataFolder& folder)
{
    std::string table;
    std::string act;
    for (int k = 0; k < 256; ++k) {
        const std::array<int, 3> rgb = k >= 2 && k <= 28 ? Entry(k) : std::array<int, 3>{0, 0, 0};
        table += {static_cast<char>(rgb[2]), static_cast<char>(rgb[1]), static_cast<char>(rgb[0]), '\0'};
        act += {static_cast<char>(rgb[0]), static_cast<char>(rgb[1]), static_cast<char>(rgb[2])};
    }
    folder.Write("gfx/palette/dialogue.act", act);
    for (const Kind& kind : {Kind{16, 16, 2}, Kind{8, 8, 11}, Kind{7, 8, 20}}) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                BitmapBytes file;
                file.width = kind.tile;
                file.height = kind.tile;
                file.colours = 256;
                file.table = table;
                file.pixels = std::string(static_cast<std::size_t>(kind.tile * kind.tile),
                                          static_cast<char>(kind.first + 3 * row + column));
                folder.Write(TileName(kind.kind, row, column), file.Encode());
            }
        }
    }
}

TEST(CWindowFrameSetTest, AWindowLaysItsKindsTilesCornersEdgesAndCentre)
{
    TempDataFolder folder;
    WriteFrames(folder);
    // Another test may have read a palette of this name from its own folder.
    GetPaletteDatabase().DeleteAll();
    StandInVideo video(1024, 768);
    ASSERT_TRUE(video.Ok());
    GetInputState() = InputState();
    CreateWindowFrameSets();
    // Any other kind is framed as kind 16 is.
    for (const Kind& kind : {Kind{16, 16, 2}, Kind{8, 8, 11}, Kind{7, 8, 20}, Kind{12, 16, 2}}) {
        SCOPED_TRACE("kind " + std::to_string(kind.kind));
        CWindow window;
        const CPoint place{100, 100};
        window.Create(&place, 4 * kind.tile, 3 * kind.tile, kind.kind);
        EXPECT_EQ(window.GetFrameSet(), GetWindowFrameSet(kind.kind));
        // The two middle columns repeat the top edge, the centre and the bottom edge.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                const int piece = column == 0 ? 0 : column == 3 ? 2 : 1;
                const std::array<int, 3> rgb = Entry(kind.first + 3 * row + piece);
                // The tile's first and last pixels: each tile exactly in its square.
                for (const std::int32_t at : {0, kind.tile - 1}) {
                    const std::int32_t x = column * kind.tile + at;
                    const std::int32_t y = row * kind.tile + at;
                    EXPECT_EQ(PixelAt(*window.GetSurface(), x, y), CVideo::MakeColor(rgb[0], rgb[1], rgb[2]))
                        << "row " << row << ", column " << column << ", pixel " << at;
                }
            }
        }
    }
    DeleteWindowFrameSets();
    EXPECT_EQ(GetWindowFrameSet(16), nullptr);
    GetPaletteDatabase().DeleteAll();
}

} // namespace
