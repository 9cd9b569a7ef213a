/** @file CFontText.cpp Measuring a text in a bitmap font: its width, its lines when wrapped, its colour at the end. */
#include "graphics/CFont.h"

#include "graphics/TextEscapes.h"

// Adds up the advances of the whole text. Line breaks add nothing and do not start a new sum, so a
// text of two lines measures as both together. The centred and right-aligned drawing methods take
// their start from this.
std::int32_t CFont::GetTextWidth(const char* text) const
{
    if (text == nullptr) {
        return 0;
    }
    std::int32_t width = 0;
    TextCursor at(text);
    while (!at.AtEnd()) {
        const unsigned char c = at.Peek();
        if (c == '%') {
            at.Skip(kColourEscapeLength);
        } else if (c == kSectionSign) {
            at.Skip(IsSectionColour(at.Peek(1)) ? 2 : kColourEscapeLength);
        } else if (c == '\\') {
            if (at.Peek(1) == 'n') {
                at.Skip(2);
                continue;
            }
            // The backslash has no width, but the character after it counts even if it would
            // otherwise open an escape. A backslash at the very end adds nothing.
            at.Skip(1);
            if (!at.AtEnd()) {
                width += MeasuredWidth(at.Peek());
                at.Skip(1);
            }
        } else if (c == '\r' || c == '\n') {
            at.Skip(1);
        } else if (c == ' ' || c == kNoBreakSpace) {
            width += SpaceWidth();
            at.Skip(1);
        } else {
            width += MeasuredWidth(c);
            at.Skip(1);
        }
    }
    return width;
}

// Counts the lines by carrying the unfinished word to the next line. With a limit of 50, two words
// 30 wide and a space of 5, the line reaches 65 in the second word; that closes line one, line two
// starts at 30, and the answer is 2.
std::int32_t CFont::WrapText(const char* text, std::int32_t maxWidth) const
{
    if (text == nullptr) {
        return 0;
    }
    std::int32_t lines = 0;
    std::int32_t lineWidth = 0;
    // The width since the last space, which is what moves down when the line overflows.
    std::int32_t wordWidth = 0;
    bool wordEmpty = true;
    std::int32_t spaces = 0;
    TextCursor at(text);
    while (!at.AtEnd()) {
        unsigned char c = at.Peek();
        if (c == '\r' || c == '\n' || (c == '\\' && at.Peek(1) == 'n')) {
            at.Skip(c == '\\' ? 2 : 1);
            ++lines;
            lineWidth = 0;
            wordWidth = 0;
            wordEmpty = true;
            spaces = 0;
            continue;
        }
        if (c == '%') {
            at.Skip(kColourEscapeLength);
            continue;
        }
        if (c == kSectionSign) {
            at.Skip(IsSectionColour(at.Peek(1)) ? 2 : kColourEscapeLength);
            continue;
        }
        // Only the ordinary space ends a word; a no-break space is measured below as part of it.
        // Spaces never overflow a line by themselves, since the limit is tested after a visible
        // character.
        if (c == ' ') {
            at.Skip(1);
            wordWidth = 0;
            wordEmpty = true;
            lineWidth += SpaceWidth();
            ++spaces;
            continue;
        }
        if (c == '\\') {
            at.Skip(1);
            if (at.AtEnd()) {
                break;
            }
            c = at.Peek();
        }
        at.Skip(1);
        const std::int32_t width = MeasuredWidth(c);
        lineWidth += width;
        wordWidth += width;
        wordEmpty = false;
        if (lineWidth <= maxWidth) {
            continue;
        }
        ++lines;
        if (spaces == 0) {
            // A word longer than the line breaks where it overflows.
            lineWidth = width;
            wordWidth = width;
        } else {
            // The word moves down whole. With the spaces back at 0, the same word breaks inside if
            // it overflows the new line too.
            lineWidth = wordWidth;
            spaces = 0;
        }
    }
    // The last line has not been counted yet if a word is still open on it. An empty text gives 0.
    return wordEmpty ? lines : lines + 1;
}

// Follows the section sign escapes alone; percent escapes pass as ordinary characters. Without a
// glyph for the sign the starting colour stands, just as DrawString skips a sign the font lacks.
std::uint16_t CFont::GetColourAtEnd(const char* text, std::uint16_t colour) const
{
    std::uint16_t current = colour;
    if (text == nullptr || GetGlyph(kSectionSign) == nullptr) {
        return current;
    }
    TextCursor at(text);
    while (!at.AtEnd()) {
        if (at.Peek() != kSectionSign) {
            at.Skip(1);
            continue;
        }
        const unsigned char next = at.Peek(1);
        // A doubled sign returns to the colour passed in.
        if (next == kSectionSign) {
            current = colour;
            at.Skip(2);
        } else if (IsSectionColour(next)) {
            current = SectionColour(next);
            at.Skip(2);
        } else if (next == ' ' || next == '\0') {
            at.Skip(1);
        } else if (!at.Holds(kColourEscapeLength)) {
            break;
        } else {
            current = DigitColour(at.Peek(1), at.Peek(2), at.Peek(3));
            at.Skip(kColourEscapeLength);
        }
    }
    return current;
}
