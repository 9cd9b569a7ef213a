/** @file CTQGenericButton.cpp A text button of any width: its picture composed of the shared pieces with the caption on each frame. */
#include "widgets/CTQGenericButton.h"

#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CImageNode.h"
#include "widgets/GenericButtonSets.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Composes a picture of four frames side by side, each a left end, a row of centre tiles and a
// right end under the caption. The constructors that take a caption go through Build, which can be
// called again to replace both caption and picture. Build borrows shared pieces and has DrawPiece
// paint them into the button's own image.
constexpr std::int32_t kBits = 16;

/// The caption's colour on each frame: plain, over, down, disabled.
std::array<std::uint16_t, CTQBtn::kFrames> CaptionColours()
{
    const std::uint16_t lit = CVideo::MakeColor(240, 220, 176);
    return {CVideo::MakeColor(255, 255, 255), lit, lit, CVideo::MakeColor(100, 100, 100)};
}

/// Draws the piece with its top left corner at (x, 0) of the picture.
void DrawPiece(CSprite& piece, CImageNode& image, std::int32_t x)
{
    // The pieces are shared between buttons, so surface, clip and position are all set before each
    // draw; the clip spans the whole picture, not one frame.
    piece.SetSurface(&image);
    piece.SetClipRect({0, 0, image.GetWidth(), image.GetHeight()});
    piece.SetPosition(x, 0);
    piece.Draw(0);
}

} // namespace

CTQGenericButton::CTQGenericButton() = default;

CTQGenericButton::CTQGenericButton(const char* caption, CFont* font, std::int32_t width)
{
    Build(caption, font, width);
}

CTQGenericButton::CTQGenericButton(const char* caption, std::int32_t id, std::int32_t x, std::int32_t y,
                                   std::int32_t width, CImage* surface)
{
    Build(caption, CFontDB::GetFont(GetFontDatabase(), kDefaultFont), width);
    SetId(id);
    if (x < 0) {
        // Needs the width that Build has just settled: x = -400 with a frame 66 wide gives 400 -
        // 33 = 367. An x of 0 stays a plain left edge.
        x = -x - GetFrameWidth() / 2;
    }
    SetPosition(x, y);
    SetSurface(surface);
}

CTQGenericButton::~CTQGenericButton() = default;

const char* CTQGenericButton::GetName() const
{
    return caption_;
}

void CTQGenericButton::Build(const char* caption, CFont* font, std::int32_t width)
{
    ReleaseImage();
    // A longer caption keeps its first 255 characters.
    const char* text = caption != nullptr ? caption : "";
    const std::size_t length = std::min(std::strlen(text), kCaptionSize - 1);
    // Stored before the pieces are looked up, so GetName answers with the new caption even when no
    // picture can be made.
    std::memcpy(caption_, text, length);
    caption_[length] = '\0';

    const bool tall = font != nullptr && font->GetLineHeight() > kSmallSetLargestFont;
    CSprite* plainLeft = GetGenericButtonPiece(tall, 0, kGenericLeft);
    CSprite* plainCentre = GetGenericButtonPiece(tall, 0, kGenericCentre);
    // Without the pieces (no display) there is nothing to compose, nor a tile to repeat.
    if (plainLeft == nullptr || plainCentre == nullptr || plainCentre->GetWidth() <= 0) {
        return;
    }
    const std::int32_t ends = 2 * plainLeft->GetWidth();
    const std::int32_t tile = plainCentre->GetWidth();
    const std::int32_t captionWidth = font != nullptr ? font->GetTextWidth(caption_) : 0;
    std::int32_t tiles = 0;
    std::int32_t frameWidth = width;
    if (width != 0) {
        // With ends of 16 in all and tiles of 10, a width of 100 gives 84 / 10 = 8 tiles; 96 falls
        // short, so the loop adds a ninth. A width below the ends gets no tiles.
        tiles = std::max((width - ends) / tile, 0);
        while (ends + tiles * tile < width) {
            ++tiles;
        }
    } else {
        // The extra tile keeps the row wider than the caption: 45 pixels over tiles of 10 take 5
        // tiles, and the frame is 16 + 50 = 66.
        tiles = captionWidth / tile + 1;
        frameWidth = ends + tiles * tile;
    }
    CImageNode* image = CreateImage(kFrames * frameWidth, plainCentre->GetHeight(), kBits);
    image->Clear();
    Reset();
    SetFrameCount(kFrames);
    const std::int32_t step = GetFrameWidth();
    const std::array<std::uint16_t, kFrames> colours = CaptionColours();
    for (std::int32_t k = 0; k < kFrames; ++k) {
        CSprite* left = GetGenericButtonPiece(tall, k, kGenericLeft);
        CSprite* centre = GetGenericButtonPiece(tall, k, kGenericCentre);
        CSprite* right = GetGenericButtonPiece(tall, k, kGenericRight);
        const std::int32_t x = k * step;
        const std::int32_t leftWidth = left->GetWidth();
        const std::int32_t centreWidth = centre->GetWidth();
        DrawPiece(*left, *image, x);
        for (std::int32_t i = 0; i < tiles; ++i) {
            DrawPiece(*centre, *image, x + leftWidth + i * centreWidth);
        }
        DrawPiece(*right, *image, x + leftWidth + tiles * centreWidth);
        if (font != nullptr) {
            // Centred by halves: a step of 66 and a caption of 45 start the text at x + 33 - 22 =
            // x + 11.
            font->DrawText(caption_, x + step / 2 - captionWidth / 2, image->GetHeight() / 2 - font->GetLineHeight() / 2,
                           image, colours[k], nullptr);
        }
    }
}
