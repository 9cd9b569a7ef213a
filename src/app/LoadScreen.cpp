/** @file LoadScreen.cpp The load screen shown while the data and a game load. */
#include "app/LoadScreen.h"

#include "core/TagTable.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "network/CDirectPlay.h"

#include <string>

namespace {

constexpr std::int32_t kWideScreen = 1280;
constexpr std::int32_t kPictureMemory = 1;
constexpr std::uint16_t kTextColour = 0xFFFF;
/// The players' lines: the first this far above the middle, each the next one lower.
constexpr std::int32_t kFirstPlayerLine = -76;
constexpr std::int32_t kPlayerLineHeight = 16;
constexpr std::int32_t kPanelMargin = 100;
constexpr float kPanelShade = 0.5F;

} // namespace

// Only a width of exactly 1280 takes the wide picture; any other, even a larger one, gets the 1024
// file. The caller owns the image.
std::unique_ptr<CImage> LoadLoadScreen()
{
    const char* file = CVideo::GetWidth() == kWideScreen ? "gfx\\load_1280.bmp" : "gfx\\load_1024.bmp";
    return std::make_unique<CImage>(file, kPictureMemory, 0);
}

void ShowLoadScreen(CImage& image, int presents)
{
    for (int i = 0; i < presents; ++i) {
        // The screen is fetched and filled again before each present; without one, the present
        // still happens.
        if (CImage* screen = CVideo::GetDrawingImage()) {
            image.BlitTo(0, 0, *screen);
        }
        CVideo::Present();
    }
}

// Writes into the image itself, so the text appears only when the image is next copied to the
// screen, and a second call would darken the panel again. The panel is measured from the video
// size, not the picture's: at 1024 by 768 it runs from (100, 100) to (924, 668).
void DrawWaitingText(CImage& image)
{
    // The text stands on a panel of the picture at half strength, 100 pixels in from its edges.
    image.TintRect({kPanelMargin, kPanelMargin, CVideo::GetWidth() - kPanelMargin, CVideo::GetHeight() - kPanelMargin},
                   kPanelShade, kPanelShade, kPanelShade);
    CFont* font = CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\Lafayette36.bmp");
    // Without the font the panel stays darkened but empty.
    if (font == nullptr) {
        return;
    }
    font->DrawTextCenteredInColor(LookupText("WAITING_FOR_PLAYERS"), CVideo::GetWidth() / 2, CVideo::GetHeight() / 2,
                                  &image, kTextColour, nullptr);
}

// The game frame passes the screen here, just after copying the load image over it, so old lines
// are wiped and a changed ready state shows in the next frame.
void DrawSessionPlayers(CImage& image)
{
    CDirectPlay* session = GetDirectPlay();
    CFont* font = CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\proformaB12.bmp");
    if (session == nullptr || font == nullptr) {
        return;
    }
    for (std::int32_t i = 0; i < session->GetPlayerCount(); ++i) {
        const CDirectPlay::PlayerSlot& player = *session->GetPlayerSlot(i);
        const std::string line = FormatLiteral("%s(%s)   -    %s", player.name.c_str(), GetIdName(player.country),
                                               LookupText(player.ready ? "MP_OK" : "MP_WAITING"));
        // At a height of 768 the first player's line is at 384 - 76 = 308 and the second's at 324.
        font->DrawTextCenteredInColor(line.c_str(), CVideo::GetWidth() / 2,
                                      CVideo::GetHeight() / 2 + kPlayerLineHeight * i + kFirstPlayerLine, &image,
                                      kTextColour, nullptr);
    }
}
