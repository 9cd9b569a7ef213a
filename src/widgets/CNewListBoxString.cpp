/** @file CNewListBoxString.cpp A text line of a new list box: its cut form and its drawing. */
#include "widgets/CNewListBoxString.h"

#include "graphics/CFont.h"

#include <algorithm>

namespace {

/// The advance of the character, or the font's default one when it has no glyph for it.
std::int32_t Advance(const CFont& font, unsigned char character)
{
    const CFont::SGlyph* glyph = font.GetGlyph(character);
    return glyph != nullptr ? glyph->width : font.GetBitmapWidth();
}

/// The text as the line shows it: whole when it fits, else cut and ending in "...".
/// The cut counts colour escapes as characters, unlike the font's width measure.
std::string ShownText(const CFont* font, const std::string& text, std::int32_t width)
{
    if (font == nullptr || font->GetTextWidth(text.c_str()) <= width) {
        return text;
    }
    std::int32_t budget = width - 3 * Advance(*font, '.');
    std::string shown;
    for (const char character : text) {
        if (budget <= 0) {
            break;
        }
        shown += character;
        budget -= Advance(*font, static_cast<unsigned char>(character));
    }
    return shown + "...";
}

} // namespace

CNewListBoxString::CNewListBoxString(CFont* font, const char* text, std::int32_t width, std::uint16_t colour,
                                     bool centred, bool inColour)
    : inColour_(inColour ? 1 : 0), font_(font), full_(text != nullptr ? text : ""), width_(width),
      centred_(centred ? 1 : 0)
{
    colour_ = colour;
    // A line at least a pixel high, so that paging through its box always advances.
    height_ = std::max(font != nullptr ? font->GetLineHeight() : 0, 1);
    shown_ = ShownText(font, full_, width);
}

CNewListBoxString::~CNewListBoxString() = default;

int CNewListBoxString::Draw(std::int32_t)
{
    DrawText(colour_);
    return 0;
}

void CNewListBoxString::SetHeight(std::int32_t height)
{
    height_ = std::max(height, 1);
}

std::int32_t CNewListBoxString::GetHeight() const
{
    return height_;
}

std::int32_t CNewListBoxString::GetWidth() const
{
    return width_;
}

void CNewListBoxString::DrawText(std::uint16_t colour)
{
    if (font_ == nullptr || surface_ == nullptr) {
        return;
    }
    if (inColour_ == 0) {
        font_->DrawText(shown_.c_str(), x_, y_, surface_, colour, nullptr);
    } else if (centred_ != 0) {
        font_->DrawTextCenteredInColor(shown_.c_str(), x_ + width_ / 2, y_, surface_, colour, nullptr);
    } else {
        font_->DrawTextInColor(shown_.c_str(), x_, y_, surface_, colour, nullptr);
    }
}
