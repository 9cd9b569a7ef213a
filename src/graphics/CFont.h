/** @file CFont.h A bitmap font: glyphs packed from a strip of cells, measured, wrapped and drawn with colour escapes. */
#pragma once

#include "drawing/CVideo.h"
#include "platform/ddraw/DirectDraw.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CImage;
class CSprite;

/// A font read from an 8-bit bitmap whose cells, one per character and each a line high,
/// are stacked from the top down. Each glyph is packed at load into run bytes (value in
/// the high four bits, run length minus one in the low four) that run on from one row of
/// its box into the next, so that drawing touches only ink. A few characters may show a
/// picture in place of their glyph (the coin of "$").
///
/// Texts carry the colour escapes of the whole game: 0xA7 with "Y", "W", "B" or a second
/// 0xA7 (back to the colour given to the call), "%" with three digits for blue, green and
/// red; backslash n breaks a line. An escape cut short by the end of the text ends it.
class CFont : public CVideo {
public:
    struct SGlyph {
        std::vector<std::uint8_t> data; ///< the run bytes
        std::int16_t width = 0;         ///< advance and box width in pixels
    };

    /// A font without glyphs: it draws and measures nothing until loaded.
    CFont();
    ~CFont() override;
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    /// Reads the font from its bitmap: a cell of lineHeight rows for each character of
    /// the list (by unsigned byte value) or, without one, for 33 to 255. A file that cannot
    /// be opened reports "Font %s not found\n" on standard error and answers 0; a loaded
    /// font is registered in the font database under the name as given.
    int Load(const char* fileName, std::int32_t lineHeight, const char* characters = nullptr);

    /// Draws a private copy of the picture in place of the character's glyph, which takes
    /// the picture's width. A character without a glyph gets one for it.
    void SetPictureGlyph(const char* fileName, unsigned char character);
    /// Deletes every picture (shutdown: before the images go).
    void FreePictureGlyphs();

    /// The sum of the advances of the whole text (not its widest line); 0 for null.
    std::int32_t GetTextWidth(const char* text) const;
    /// The lines the text takes wrapped at the width; a text whose end is a space or a
    /// line break adds no line for it, so a text that fits may count 0.
    std::int32_t WrapText(const char* text, std::int32_t maxWidth) const;
    /// The colour the 0xA7 escapes of the text leave in effect, starting from the colour.
    std::uint16_t GetColourAtEnd(const char* text, std::uint16_t colour) const;

    /// Each draws the text into the image from its start x, in the colour (a 16-bit pixel
    /// of the current format), clipped to the rectangle (null: the whole image), and
    /// answers the pen's x after the last advance. The "InColor" forms set the shadow
    /// flag; centred forms start at x - width / 2, right-aligned ones at x - width.
    std::int32_t DrawText(const char* text, std::int32_t x, std::int32_t y, CImage* image, std::uint16_t colour,
                          const Windows::RECT* clip);
    /// As DrawText, but every character is its own glyph in the colour: no escape
    /// switches the colour or breaks the line (a typed text shown as typed).
    std::int32_t DrawTextPlain(const char* text, std::int32_t x, std::int32_t y, CImage* image, std::uint16_t colour,
                               const Windows::RECT* clip);
    std::int32_t DrawTextInColor(const char* text, std::int32_t x, std::int32_t y, CImage* image,
                                 std::uint16_t colour, const Windows::RECT* clip);
    std::int32_t DrawTextCentered(const char* text, std::int32_t x, std::int32_t y, CImage* image,
                                  std::uint16_t colour, const Windows::RECT* clip);
    std::int32_t DrawTextCenteredInColor(const char* text, std::int32_t x, std::int32_t y, CImage* image,
                                         std::uint16_t colour, const Windows::RECT* clip);
    std::int32_t DrawTextRight(const char* text, std::int32_t x, std::int32_t y, CImage* image,
                               std::uint16_t colour, const Windows::RECT* clip);
    std::int32_t DrawTextRightInColor(const char* text, std::int32_t x, std::int32_t y, CImage* image,
                                      std::uint16_t colour, const Windows::RECT* clip);

    /// The glyph of the character; null for none.
    const SGlyph* GetGlyph(unsigned char character) const;
    const CSprite* GetPicture(unsigned char character) const;
    const char* GetName() const { return name_.c_str(); }
    std::int32_t GetLineHeight() const { return lineHeight_; }
    std::int32_t GetBitmapWidth() const { return bitmapWidth_; }

    /// Packs a cell of lineHeight rows, pitch bytes apart: the glyph is as wide as its
    /// rightmost column holding anything but 255; a cell all 255 is one pixel wide and
    /// holds no runs.
    static SGlyph EncodeGlyph(const std::uint8_t* cell, std::int32_t width, std::int32_t pitch,
                              std::int32_t lineHeight);

private:
    std::int32_t DrawString(const char* text, std::int32_t x, std::int32_t y, const Windows::RECT* clip,
                            CImage* image, std::uint16_t colour);
    /// Draws the picture of a character with its top left at the point of the image.
    static void DrawPicture(CSprite& picture, CImage& image, std::int32_t x, std::int32_t y);
    /// The advance of a space: its glyph's, or the bitmap's width without one.
    std::int32_t SpaceWidth() const;
    /// What measuring gives a character: its glyph's width, or the bitmap's width.
    std::int32_t MeasuredWidth(unsigned char character) const;

    std::int32_t bitmapWidth_ = 0;
    std::unique_ptr<std::array<std::unique_ptr<SGlyph>, 256>> glyphs_; ///< null until loaded
    std::string name_;
    std::int32_t lineHeight_ = 0;
    std::array<std::unique_ptr<CSprite>, 256> pictures_;
    std::int32_t shadow_ = 0;
    std::int32_t plain_ = 0; ///< 1 while DrawTextPlain draws: escapes are characters
};
