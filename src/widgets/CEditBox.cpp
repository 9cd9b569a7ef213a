/** @file CEditBox.cpp The one-line text field's keys, focus, caret and drawing. */
#include "widgets/CEditBox.h"

#include "drawing/CImage.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "widgets/KeyCodes.h"

#include <algorithm>
#include <cstring>

namespace {

// Turns key releases into edits of one line of text and draws the part of it that fits the box.
// HandleEvent passes a focused field's keys to HandleKey, which moves the caret, erases, or hands
// other codes to Insert. The edits keep 0 <= viewStart_ <= caret_ <= the text's length, and
// CaretFits and Draw index the text on the strength of that. FollowCaret moves viewStart_ on until
// the caret fits the width, so a key that moves the caret to the right ends with it. Draw cuts the
// text from viewStart_ and places the caret by the same advances.
constexpr std::int32_t kLineFeed = 10;
constexpr std::int32_t kHome = 16;
constexpr std::int32_t kEnd = 17;
constexpr std::int32_t kLeft = 3;
constexpr std::int32_t kRight = 4;
constexpr std::int32_t kBackspace = 8;
constexpr std::int32_t kDelete = 7;

/// Up, Down, Escape, Tab and a few keys without a character, and the characters that
/// would start a colour escape or a line break of the font ("%", "\", the section sign)
/// or stand for none (the vertical bar): none is typed.
constexpr std::int32_t kIgnoredKeys[] = {1, 2, 5, 14, 18, 27, '%', '\\', '|', 167, 267, -89};

constexpr std::int32_t kCaretWidth = 2;
/// The caret stops this many rows above the box's bottom.
constexpr std::int32_t kCaretGap = 3;
constexpr std::uint16_t kCaretColour = 0xFFFF;
constexpr std::size_t kColourCodeLength = 4;

/// A digit of a colour code as a channel: 0 to 7 give 0 to 224.
int ColourChannel(char digit)
{
    // The character's own code is multiplied, without taking '0' off first: '0' is 48, and 48 * 32
    // = 1536 has no bit inside the mask 480, while '7' gives 55 * 32 = 1760, of which the mask
    // leaves 224.
    return (static_cast<unsigned char>(digit) * 32) & 480;
}

} // namespace

CEditBox::CEditBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t maxLength, CFont* font,
                   CImage* surface, const char* initialText)
    : surface_(surface), font_(font), x_(x), y_(y), maxLength_(std::max(0, maxLength)), width_(width)
{
    SetName("d");
    // Gives right_ and bottom_ their first values, as they have no initialisers. It reads width_
    // and font_, which are set before the body runs.
    SetPosition(x, y);
    if (initialText != nullptr) {
        text_.assign(initialText, std::min(std::strlen(initialText), static_cast<std::size_t>(maxLength_)));
    }
}

int CEditBox::HandleInput(CTQEvent* event)
{
    return HandleEvent(event);
}

int CEditBox::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return kNotTaken;
    }
    switch (event->GetType()) {
    case CTQEVT_KEYUP:
        if (!focused_) {
            return kNotTaken;
        }
        HandleKey(CTQInputEvent(*event).Get(CTQInputEventData::code));
        return kTaken;
    case CTQEVT_TICK_ANIMATIONS:
        // Ticks count only with the focus; the tenth toggles the caret and starts the count again.
        // The tick is answered as not taken although it was used.
        if (focused_ && ++blinkCount_ >= kBlinkTicks) {
            caretShown_ = !caretShown_;
            blinkCount_ = 0;
        }
        return kNotTaken;
    case CTQEVT_MOUSELBUP: {
        const CTQInputEvent input(*event);
        const std::int32_t px = input.Get(CTQInputEventData::x);
        const std::int32_t py = input.Get(CTQInputEventData::y);
        // The edges themselves count as outside. Without a font bottom_ equals y_, so no release
        // can be inside.
        if (x_ < px && px < right_ && y_ < py && py < bottom_) {
            // Starting the count again keeps the caret visible for a full blink period after the
            // click.
            blinkCount_ = 0;
            caretShown_ = true;
            focused_ = true;
            return kTaken;
        }
        focused_ = false;
        caretShown_ = false;
        return kNotTaken;
    }
    default:
        return kNotTaken;
    }
}

void CEditBox::HandleKey(std::int32_t code)
{
    const auto length = static_cast<std::int32_t>(text_.size());
    switch (code) {
    case kReturnKey:
    case kLineFeed:
        // The caret is beyond 0 only when there is text before it, so an empty field is never
        // entered; nor is a filled one whose caret stands at the start.
        if (caret_ != 0) {
            entered_ = true;
        }
        return;
    case kHome:
        caret_ = 0;
        viewStart_ = 0;
        return;
    case kEnd:
        caret_ = length;
        // Starting from 0, FollowCaret finds the smallest view start that fits, which shows as
        // much as possible of the text before the caret.
        viewStart_ = 0;
        FollowCaret();
        return;
    case kLeft:
        if (caret_ > 0) {
            --caret_;
        }
        // The view moves back only when the caret has passed its left edge; otherwise the text
        // stands still.
        viewStart_ = std::min(viewStart_, caret_);
        return;
    case kRight:
        viewStart_ = 0;
        if (caret_ < length) {
            ++caret_;
        }
        FollowCaret();
        return;
    case kBackspace:
        if (caret_ > 0) {
            // The caret steps back first: it is then the index of the character to remove, and
            // still a valid position once that is gone.
            --caret_;
            Erase(caret_);
            viewStart_ = std::min(viewStart_, caret_);
        }
        return;
    case kDelete:
        // With the caret at the end the index equals the length and Erase does nothing. The caret
        // and the view need no change either way.
        Erase(caret_);
        return;
    default:
        break;
    }
    if (std::find(std::begin(kIgnoredKeys), std::end(kIgnoredKeys), code) == std::end(kIgnoredKeys)) {
        Insert(code);
    }
}

void CEditBox::Insert(std::int32_t code)
{
    const auto character = static_cast<char>(code & 0xFF);
    // A key whose low byte is 0 has no character: stored, it would end the text there.
    if (character == '\0') {
        return;
    }
    if (filenameMode_ && std::strchr(kFileNameMarks, character) != nullptr) {
        return;
    }
    // The byte cast wraps what lies below '0', so one comparison refuses both sides: '/' is 47 and
    // gives -1, as a byte 255, while '5' gives 5 and passes.
    if (digitsOnly_ && static_cast<std::uint8_t>(code - '0') > 9) {
        return;
    }
    if (static_cast<std::int32_t>(text_.size()) >= maxLength_) {
        return;
    }
    text_.insert(static_cast<std::size_t>(caret_), 1, character);
    ++caret_;
    FollowCaret();
}

void CEditBox::Erase(std::int32_t index)
{
    if (index >= 0 && index < static_cast<std::int32_t>(text_.size())) {
        text_.erase(static_cast<std::size_t>(index), 1);
    }
}

std::int32_t CEditBox::Advance(unsigned char character) const
{
    if (font_ == nullptr) {
        return 0;
    }
    const CFont::SGlyph* glyph = font_->GetGlyph(character);
    return glyph != nullptr ? glyph->width : font_->GetBitmapWidth();
}

bool CEditBox::CaretFits() const
{
    std::int32_t width = 0;
    for (std::int32_t i = viewStart_; i < caret_; ++i) {
        // The extra pixel for each character makes this stricter than Draw, which adds the
        // advances alone. In a box 100 wide, ten characters of 9 take 100 here and fit; Draw
        // counts 90, below 100, and shows them all. An eleventh makes 110 and the view has to
        // move.
        width += Advance(static_cast<unsigned char>(text_[static_cast<std::size_t>(i)])) + 1;
    }
    return width <= width_;
}

void CEditBox::FollowCaret()
{
    // The first condition ends the loop when a single character is wider than the box: the view
    // then starts at the caret itself.
    while (viewStart_ < caret_ && !CaretFits()) {
        ++viewStart_;
    }
}

void CEditBox::SetPosition(std::int32_t x, std::int32_t y)
{
    x_ = x;
    y_ = y;
    right_ = x + width_;
    bottom_ = y + (font_ != nullptr ? font_->GetLineHeight() : 0);
}

void CEditBox::Clear()
{
    text_.clear();
    caret_ = 0;
    entered_ = false;
    viewStart_ = 0;
}

void CEditBox::SetText(const char* text)
{
    text_.assign(text != nullptr ? text : "");
    // Taking the smaller size means that resize can shorten the text here but never pad it.
    text_.resize(std::min(text_.size(), static_cast<std::size_t>(maxLength_)));
    // Past the end of a shorter text the caret would edit nothing the player sees.
    caret_ = std::min(caret_, static_cast<std::int32_t>(text_.size()));
    viewStart_ = std::min(viewStart_, caret_);
}

void CEditBox::SetTextColour(const char* code)
{
    // The length is checked before the digits at 1 to 3 are read; the first character is not
    // looked at.
    if (code == nullptr || std::strlen(code) != kColourCodeLength) {
        return;
    }
    textColour_ = CVideo::MakeColor(ColourChannel(code[3]), ColourChannel(code[2]), ColourChannel(code[1]));
}

int CEditBox::Draw(std::int32_t)
{
    if (font_ == nullptr || surface_ == nullptr) {
        return 0;
    }
    std::string visible;
    std::int32_t shown = 0;
    for (std::size_t i = static_cast<std::size_t>(viewStart_); i < text_.size(); ++i) {
        const std::int32_t advance = Advance(static_cast<unsigned char>(text_[i]));
        // Characters are shown whole: the first one that would reach the right edge ends the
        // visible part.
        if (shown + advance >= width_) {
            break;
        }
        shown += advance;
        visible += text_[i];
    }
    if (inColour_) {
        font_->DrawTextPlain(visible.c_str(), x_, y_, surface_, textColour_, nullptr);
    } else {
        font_->DrawText(visible.c_str(), x_, y_, surface_, textColour_, nullptr);
    }
    if (caretShown_ && focused_) {
        std::int32_t offset = 0;
        // The caret can lie past the point where the text was cut, so the visible length bounds
        // the index as well.
        for (std::int32_t i = 0; i < caret_ - viewStart_ && i < static_cast<std::int32_t>(visible.size()); ++i) {
            if (offset >= width_) {
                break;
            }
            offset += Advance(static_cast<unsigned char>(visible[static_cast<std::size_t>(i)]));
        }
        DrawCaret(offset);
    }
    return 0;
}

void CEditBox::DrawCaret(std::int32_t offset)
{
    // The bar is a 16-bit pixel: a picture of another depth gets none.
    if (surface_->GetBytesPerPixel() != sizeof(kCaretColour)) {
        return;
    }
    std::uint8_t* pixels = surface_->Lock();
    if (pixels == nullptr) {
        return;
    }
    const std::int32_t pitch = surface_->GetPitch();
    // The rows are clipped to the surface, as the columns are below. With y_ 20 and a line height
    // of 14, bottom_ is 34 and the bar covers rows 20 to 30.
    const std::int32_t top = std::max(y_, 0);
    const std::int32_t end = std::min(bottom_ - kCaretGap, surface_->GetHeight());
    for (std::int32_t row = top; row < end; ++row) {
        for (std::int32_t column = x_ + offset; column < x_ + offset + kCaretWidth; ++column) {
            if (column >= 0 && column < surface_->GetWidth()) {
                // The pitch is the length of a row in bytes and a pixel takes 2; memcpy writes it
                // without needing an aligned address.
                std::memcpy(pixels + static_cast<std::ptrdiff_t>(row) * pitch + static_cast<std::ptrdiff_t>(column) * 2,
                            &kCaretColour, sizeof(kCaretColour));
            }
        }
    }
    surface_->Unlock();
}
