/** @file IndentedWrap.cpp The word wrap with indented continuation lines. */
#include "widgets/IndentedWrap.h"

#include "graphics/CFont.h"

namespace {

// The text is gathered character by character into a word, which a blank, a line break or the end
// hands to a step that either extends the current line or closes it and starts an indented one.
std::int32_t TextWidth(const CFont* font, const std::string& text)
{
    return font != nullptr ? font->GetTextWidth(text.c_str()) : 0;
}

} // namespace

std::vector<std::string> WrapIndented(const CFont* font, const char* text, std::int32_t width)
{
    std::vector<std::string> lines;
    std::string line;
    std::string word;
    // 1 when the word did not fit and began the next line.
    const auto addWord = [&]() {
        // The comparison is strict: at width 50, a line of 30 and a word of 20 make 50 and wrap.
        if (TextWidth(font, line) + TextWidth(font, word) < width) {
            line += word;
            return 0;
        }
        lines.push_back(line);
        line = kWrapIndent + word;
        return 1;
    };
    for (const char* at = text != nullptr ? text : "";; ++at) {
        const char c = *at;
        if (c == '\0') {
            addWord();
            // Text ending in a line break leaves nothing here, so no extra empty line is added.
            if (!line.empty()) {
                lines.push_back(line);
            }
            return lines;
        }
        if (c == '\r' || c == '\n') {
            if (addWord() == 0) {
                lines.push_back(line);
                line.clear();
            }
            word.clear();
        } else {
            word += c;
            if (c == ' ') {
                addWord();
                word.clear();
            }
        }
    }
}
