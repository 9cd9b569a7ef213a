/** @file LobbyBitmaps.cpp The demo data's background of the online lobby page. */
#include "bitmapgen/LobbyBitmaps.h"

#include "bitmapgen/FrontEndPanelBitmaps.h"

#include <cstddef>
#include <string>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr Rgb kPanel = {24, 20, 16};

struct Panel {
    int left;
    int top;
    int right;
    int bottom;
};

/// Behind the chat, the players, the games, the game's details and the chat line.
constexpr Panel kPanels[] = {
    {72, 168, 500, 660}, {540, 202, 740, 660}, {780, 144, 990, 330}, {780, 348, 1000, 560}, {56, 660, 512, 690},
};

Rgb PixelAt(int x, int y)
{
    for (const Panel& panel : kPanels) {
        if (x < panel.left || x >= panel.right || y < panel.top || y >= panel.bottom) {
            continue;
        }
        const bool rim = x == panel.left || y == panel.top || x == panel.right - 1 || y == panel.bottom - 1;
        return rim ? kFrontEndRim : kPanel;
    }
    return kFrontEndField;
}

} // namespace

void AddLobbyBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            pixels.push_back(PixelAt(x, y));
        }
    }
    bitmaps.push_back({"gfx/interface/frontend/bg_tarnlink.bmp", EncodeBitmap(pixels, kWidth)});
}
