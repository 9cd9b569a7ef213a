/** @file SaveTokens.cpp The punctuation, layout, word and number tokens that the save tree writes. */
#include "data/SaveTokens.h"

#include "data/CLexer.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>

// A save writes millions of tokens: they go out straight from their texts, never copied
// into a token first, and numbers are formatted without printf, to the same digits.

int WriteSaveKeyword(CScriptReader& writer, std::uint32_t keyword)
{
    const char* text = CLexer::GetTokenText(keyword);
    return writer.WriteText(text != nullptr ? text : "");
}

int WriteSaveBare(CScriptReader& writer, const char* text)
{
    if (text == nullptr) {
        text = "";
    }
    const std::size_t length = strnlen(text, CToken::kTextSize);
    if (length < CToken::kTextSize) {
        return writer.WriteBare(text, length);
    }
    CToken cut;
    cut.SetString(text);
    return writer.WriteBare(cut.text);
}

int WriteSaveWord(CScriptReader& writer, const char* text)
{
    const int result = WriteSaveBare(writer, text);
    return result != 0 ? result : WriteSaveMark(writer, kTokenBlank);
}

int WriteSaveInteger(CScriptReader& writer, std::int32_t value)
{
    char text[16];
    char* end = std::to_chars(text, text + sizeof(text) - 1, value).ptr;
    *end = '\0';
    return writer.WriteText(text, static_cast<std::size_t>(end - text));
}

int WriteSaveFloat(CScriptReader& writer, float value)
{
    if (std::isnan(value)) {
        CToken reported;
        reported.SetFloat(value);
        return writer.WriteText(reported.text);
    }
    // The widest float, 3.4e38, takes 39 digits, its sign and the decimals.
    char text[64];
    char* end = std::to_chars(text, text + sizeof(text) - 1, static_cast<double>(value), std::chars_format::fixed, 3).ptr;
    *end = '\0';
    return writer.WriteText(text, static_cast<std::size_t>(end - text));
}
