/** @file CFontDraw.cpp Drawing a text in a bitmap font into a picture, its escapes switching colours and lines. */
#include "graphics/CFont.h"

#include "drawing/CImage.h"
#include "graphics/TextEscapes.h"

#include <algorithm>
#include <cstring>

namespace {

using Windows::RECT;

/// The picture's pixels while a text is drawn into it.
struct SCanvas {
    // Valid only while the picture is locked; DrawString takes it anew after a picture glyph has
    // unlocked the target.
    std::uint8_t* pixels = nullptr;
    std::int32_t bytesPerPixel = 0;
    std::int32_t pitch = 0;
    std::int32_t rowLength = 0; ///< in pixels
    std::int32_t width = 0;
    std::int32_t height = 0;

    // Tests against the whole picture, not the clip. DrawGlyph needs it for shadow pixels alone,
    // as the glyph's own box has already passed the clip test.
    bool Holds(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void Put(std::int32_t x, std::int32_t y, std::uint16_t value) const
    {
        // The pitch is in bytes and x in pixels, so only x is scaled by the pixel size.
        std::uint8_t* at = pixels + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
        if (bytesPerPixel == 1) {
            *at = static_cast<std::uint8_t>(value);
        } else {
            // Two bytes go out for every depth other than one byte. Copying them needs no aligned
            // address.
            std::memcpy(at, &value, sizeof(value));
        }
    }
};

/// Draws one glyph with its box's top left at (x, y): all of it inside the clip, or none.
void DrawGlyph(const CFont::SGlyph& glyph, std::int32_t x, std::int32_t y, std::int32_t lineHeight,
               const RECT& clip, const SCanvas& canvas, std::uint16_t colour, bool shadow)
{
    const std::int32_t w = glyph.width;
    // The right and bottom edges are exclusive: a glyph 8 wide under a clip ending at 100 is drawn
    // at x = 92 but not at 93. The width test also protects the division and remainder by w below.
    if (x < clip.left || x + w > clip.right || y < clip.top || y > clip.bottom - lineHeight || w <= 0) {
        return;
    }
    const bool sixteen = canvas.bytesPerPixel != 1;
    const std::int32_t clipHeight = clip.bottom - clip.top;
    // The box caps the pixels taken from the runs, so data longer than the glyph cannot write
    // below its last row.
    const std::int32_t box = w * lineHeight;
    std::int32_t at = 0;
    // Each byte is one run: the high four bits are the value, the low four the length less one.
    // 0x52 is three pixels of value 5. Runs carry on across row ends, because the place is worked
    // out from the running count.
    for (const std::uint8_t run : glyph.data) {
        const std::uint8_t value = run >> 4;
        const std::int32_t length = (run & 0x0F) + 1;
        for (std::int32_t i = 0; i < length && at < box; ++i, ++at) {
            // Value 0 is transparent: it advances the count and leaves the picture as it was.
            if (value == 0) {
                continue;
            }
            const std::int32_t row = at / w;
            const std::int32_t px = x + at % w;
            const std::int32_t py = y + row;
            // In 16 bits every non-zero value becomes the text colour. With one byte per pixel the
            // value itself is stored and the text colour plays no part.
            canvas.Put(px, py, sixteen ? colour : value);
            // The 16-bit shadow keeps the game's odd bound, which leaves no shadow on any
            // picture at least as wide as the clip is high; neither form leaves the picture.
            const bool shadowHere = sixteen ? row * canvas.rowLength < clipHeight / canvas.rowLength : true;
            // The shadow falls one pixel right and down, possibly outside the glyph's box, hence
            // the test against the picture. Rows are drawn downwards, so a later glyph pixel
            // overwrites a shadow lying on its place.
            if (shadow && shadowHere && canvas.Holds(px + 1, py + 1)) {
                canvas.Put(px + 1, py + 1, 0);
            }
        }
    }
}

} // namespace

// Walks the text once, handling escapes before glyphs, and returns the x after the last character
// drawn on the current line. The callers set shadow_ and plain_ beforehand. Without a text, a
// picture or its pixels the answer is 0.
std::int32_t CFont::DrawString(const char* text, std::int32_t x, std::int32_t y, const RECT* clip, CImage* image,
                               std::uint16_t colour)
{
    if (text == nullptr || image == nullptr) {
        return 0;
    }
    SCanvas canvas;
    canvas.pixels = image->Lock();
    if (canvas.pixels == nullptr) {
        return 0;
    }
    canvas.bytesPerPixel = image->GetBytesPerPixel();
    canvas.pitch = image->GetPitch();
    // Kept at 1 or more because DrawGlyph divides by it.
    canvas.rowLength = std::max(1, canvas.pitch / std::max(1, canvas.bytesPerPixel));
    canvas.width = image->GetWidth();
    canvas.height = image->GetHeight();
    // A clip larger than the picture would let glyphs past its edges.
    RECT bounds = {0, 0, canvas.width, canvas.height};
    // The caller's clip can only narrow the picture's bounds: a right edge of 700 on a picture 640
    // wide becomes 640.
    if (clip != nullptr) {
        bounds = {std::max(clip->left, bounds.left), std::max(clip->top, bounds.top),
                  std::min(clip->right, bounds.right), std::min(clip->bottom, bounds.bottom)};
    }

    const std::int32_t startX = x;
    std::uint16_t current = colour;
    TextCursor at(text);
    // A new line starts at the x the call was given, so the lines of a centred or right-aligned
    // text share one left edge.
    const auto lineBreak = [&] {
        y += lineHeight_;
        x = startX;
    };
    while (!at.AtEnd()) {
        unsigned char c = at.Peek();
        // This test comes before the escapes, so an escape works only if the font has a glyph for
        // its first character; otherwise that character is dropped and the rest is read as text.
        if (GetGlyph(c) == nullptr) {
            at.Skip(1);
            continue;
        }
        if (plain_ == 0 && (c == '\r' || c == '\n')) {
            lineBreak();
            // Two break characters in a row make one line break, whether they are a carriage
            // return and line feed or two line feeds.
            at.Skip(at.Peek(1) == '\r' || at.Peek(1) == '\n' ? 2 : 1);
            continue;
        }
        if (plain_ == 0 && c == kSectionSign) {
            const unsigned char next = at.Peek(1);
            if (next == kSectionSign || IsSectionColour(next)) {
                // A doubled sign goes back to the colour the call started with, not to the one
                // before the last switch.
                current = next == kSectionSign ? colour : SectionColour(next);
                at.Skip(2);
            } else {
                x += SpaceWidth();
                at.Skip(1);
            }
            continue;
        }
        // A percent sign before a space is no escape and falls through to be drawn as a glyph, as
        // in "50% of".
        if (plain_ == 0 && c == '%' && at.Peek(1) != ' ') {
            // A colour escape cut off by the end of the text ends the drawing; the break still
            // reaches the Unlock below.
            if (!at.Holds(kColourEscapeLength)) {
                break;
            }
            current = DigitColour(at.Peek(1), at.Peek(2), at.Peek(3));
            at.Skip(kColourEscapeLength);
            continue;
        }
        if (plain_ == 0 && c == '\\') {
            if (at.Peek(1) == 'n') {
                lineBreak();
                at.Skip(2);
                continue;
            }
            // The backslash itself is dropped and the next character is drawn as a plain glyph, so
            // an escaped percent sign starts no colour.
            at.Skip(1);
            if (at.AtEnd()) {
                break;
            }
            c = at.Peek();
        } else if (c == ' ' || c == kNoBreakSpace) {
            x += SpaceWidth();
            at.Skip(1);
            continue;
        }
        at.Skip(1);
        // Looked up again because a backslash may have changed c since the first test.
        const SGlyph* glyph = GetGlyph(c);
        if (glyph == nullptr) {
            continue;
        }
        if (pictures_[c] != nullptr) {
            // The picture is placed at the pen without the clip being passed on. The advance below
            // is its width, which SetPictureGlyph stored in the glyph.
            DrawPicture(*pictures_[c], *image, x, y);
            // Drawing the picture unlocked the target: take its pixels again.
            canvas.pixels = image->Lock();
            // Nothing is locked at this point, so the method leaves without an Unlock.
            if (canvas.pixels == nullptr) {
                return x + glyph->width;
            }
        } else {
            DrawGlyph(*glyph, x, y, lineHeight_, bounds, canvas, current, shadow_ != 0);
        }
        x += glyph->width;
    }
    image->Unlock();
    return x;
}

std::int32_t CFont::DrawText(const char* text, std::int32_t x, std::int32_t y, CImage* image,
                             std::uint16_t colour, const RECT* clip)
{
    shadow_ = 0;
    return DrawString(text, x, y, clip, image, colour);
}

std::int32_t CFont::DrawTextPlain(const char* text, std::int32_t x, std::int32_t y, CImage* image,
                                  std::uint16_t colour, const RECT* clip)
{
    // Both flags are members that DrawString reads. With plain_ set, escape characters are drawn
    // as glyphs while spaces still advance.
    shadow_ = 0;
    plain_ = 1;
    const std::int32_t end = DrawString(text, x, y, clip, image, colour);
    // Put back at once, or the font's next drawing would show its escapes as text.
    plain_ = 0;
    return end;
}

std::int32_t CFont::DrawTextInColor(const char* text, std::int32_t x, std::int32_t y, CImage* image,
                                    std::uint16_t colour, const RECT* clip)
{
    shadow_ = 1;
    return DrawString(text, x, y, clip, image, colour);
}

std::int32_t CFont::DrawTextCentered(const char* text, std::int32_t x, std::int32_t y, CImage* image,
                                     std::uint16_t colour, const RECT* clip)
{
    shadow_ = 0;
    // Half the measured width is taken off, rounded down: a text 51 wide centred on 100 starts at
    // 75.
    return DrawString(text, x - GetTextWidth(text) / 2, y, clip, image, colour);
}

std::int32_t CFont::DrawTextCenteredInColor(const char* text, std::int32_t x, std::int32_t y, CImage* image,
                                            std::uint16_t colour, const RECT* clip)
{
    shadow_ = 1;
    return DrawString(text, x - GetTextWidth(text) / 2, y, clip, image, colour);
}

std::int32_t CFont::DrawTextRight(const char* text, std::int32_t x, std::int32_t y, CImage* image,
                                  std::uint16_t colour, const RECT* clip)
{
    shadow_ = 0;
    // The text starts its measured width to the left, so x is where it ends.
    return DrawString(text, x - GetTextWidth(text), y, clip, image, colour);
}

std::int32_t CFont::DrawTextRightInColor(const char* text, std::int32_t x, std::int32_t y, CImage* image,
                                         std::uint16_t colour, const RECT* clip)
{
    shadow_ = 1;
    return DrawString(text, x - GetTextWidth(text), y, clip, image, colour);
}
