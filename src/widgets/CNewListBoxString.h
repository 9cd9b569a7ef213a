/** @file CNewListBoxString.h A text line of a new list box, cut with "..." where it is wider than its line. */
#pragma once

#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <string>

class CFont;

/// One line of text as wide as given and a font line high. A text wider than the line
/// is shown cut short and ending in "...", and kept whole for whoever asks.
class CNewListBoxString : public CNewListBoxEntry {
public:
    /// inColour: every glyph in the colour; otherwise the font's drawing with its colour
    /// escapes, the colour as the base.
    CNewListBoxString(CFont* font, const char* text, std::int32_t width, std::uint16_t colour, bool centred,
                      bool inColour);
    ~CNewListBoxString() override;

    int Draw(std::int32_t pass) override;
    void SetHeight(std::int32_t height) override;
    std::int32_t GetHeight() const override;
    std::int32_t GetWidth() const override;

    /// What the line shows: the text, or its cut form.
    const std::string& GetShownText() const { return shown_; }
    const std::string& GetFullText() const { return full_; }
    CFont* GetFont() const { return font_; }
    bool IsCentred() const { return centred_ != 0; }
    bool IsInColour() const { return inColour_ != 0; }
    void SetInColour(bool inColour) { inColour_ = inColour ? 1 : 0; }

protected:
    /// Draws the shown text at the entry's place in the colour.
    void DrawText(std::uint16_t colour);

    std::int32_t inColour_;
    CFont* font_;
    std::string shown_;
    std::int32_t height_;
    std::string full_;
    std::int32_t width_;
    std::int32_t centred_;
};
