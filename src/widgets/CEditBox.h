/** @file CEditBox.h The one-line text field: a caret, a view that follows it, the keys that edit it and a blinking caret. */
#pragma once

#include "graphics/CDrawable.h"
#include "widgets/CInputable.h"

#include <cstdint>
#include <string>

class CFont;
class CImage;

/// The game's one-line text field (the goto box's search field, the chat line). It takes
/// key events while it has the focus, which a left-button release inside it gives and one
/// outside takes away; a new box has it. Return sets the entered flag that its owner reads
/// and resets. The text shown starts at the view start, which moves along as the caret
/// would leave the box.
class CEditBox : public CDrawable, public CInputable {
public:
    /// What a file name cannot hold: the file-name filter refuses them.
    static constexpr const char* kFileNameMarks = ",./:;\\";

    /// How often the caret toggles, in the clock's tick events.
    static constexpr std::int32_t kBlinkTicks = 10;

    /// A text longer than the maximum is cut to it. Without a font nothing is drawn and
    /// every text fits.
    CEditBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t maxLength, CFont* font, CImage* surface,
             const char* initialText);

    /// A key release while focused is handled and taken (3); the clock's tick blinks the
    /// caret; a left-button release inside takes the focus, outside gives it up. 0 but for
    /// what is taken.
    int HandleEvent(CTQEvent* event) override;
    /// The same.
    int HandleInput(CTQEvent* event) override;
    /// The visible part of the text at the box's place on its surface, and the caret.
    int Draw(std::int32_t pass) override;

    /// Moves the text area; its right and bottom follow.
    void SetPosition(std::int32_t x, std::int32_t y);
    /// Empties the text, puts the caret and the view at its start and clears the entered flag.
    void Clear();
    /// Puts the text in place of the old one, cut to the maximum; the caret and the view
    /// stay where they were, unless the shorter text ends before them.
    void SetText(const char* text);
    /// A colour code of four characters such as "%777": the second digit is blue, the
    /// third green, the fourth red, each 0 to 7 in steps of 32. Any other length changes nothing.
    void SetTextColour(const char* code);
    /// A colour no code can name: a 16-bit pixel of the display's format.
    void SetTextPixel(std::uint16_t colour) { textColour_ = colour; }

    /// Takes the focus with the caret shown, as a click inside would.
    void TakeFocus()
    {
        focused_ = true;
        caretShown_ = true;
    }
    void SetDigitsOnly(bool on) { digitsOnly_ = on; }
    void SetInColour(bool on) { inColour_ = on; }
    void SetFilenameMode(bool on) { filenameMode_ = on; }

    const std::string& GetText() const { return text_; }
    bool IsEntered() const { return entered_; }
    void ClearEntered() { entered_ = false; }
    bool IsFocused() const { return focused_; }
    bool IsCaretShown() const { return caretShown_; }
    std::int32_t GetCaret() const { return caret_; }
    std::int32_t GetViewStart() const { return viewStart_; }
    std::uint16_t GetTextColour() const { return textColour_; }

private:
    void HandleKey(std::int32_t code);
    void Insert(std::int32_t code);
    /// Takes the character at the index out of the text, if there is one.
    void Erase(std::int32_t index);
    /// Whether the characters from the view start to the caret, each its advance and a
    /// pixel, take no more than the width.
    bool CaretFits() const;
    /// The view start moves on until the caret fits.
    void FollowCaret();
    /// The character's advance: its glyph's, or the font's default.
    std::int32_t Advance(unsigned char character) const;
    /// The caret bar, two pixels wide, white, from the top row to three above the bottom.
    void DrawCaret(std::int32_t offset);

    CImage* surface_;
    CFont* font_;
    std::string text_;
    std::int32_t x_;
    std::int32_t y_;
    std::int32_t right_;
    std::int32_t bottom_;
    std::int32_t caret_ = 0;
    std::int32_t maxLength_;
    std::int32_t blinkCount_ = 0;
    bool focused_ = true;
    bool caretShown_ = true;
    bool entered_ = false;
    std::int32_t viewStart_ = 0;
    std::int32_t width_;
    bool digitsOnly_ = false;
    bool inColour_ = false; ///< every glyph in the text colour, escapes shown as characters
    bool filenameMode_ = false;
    std::uint16_t textColour_ = 0;
};
