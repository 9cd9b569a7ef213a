/** @file SaveTokens.h The punctuation, layout, word and number tokens that the save tree writes. */
#pragma once

#include "data/CScriptReader.h"
#include "data/CToken.h"

#include <cstdint>

/// Writes one token of fixed text: "=", "{", "}", the double quote, the line end, the
/// indentation step or the blank. 0, or the token write's failure. Inline: the save
/// tree writes millions, nearly all of a kind known where they are written.
inline int WriteSaveMark(CScriptReader& writer, std::uint32_t id)
{
    switch (id) {
    case kTokenEquals:
        return writer.WriteText("=", 1);
    case kTokenQuote:
        return writer.WriteBare("\"", 1);
    case kTokenOpen:
        return writer.WriteText("{", 1);
    case kTokenClose:
        return writer.WriteText("}", 1);
    case kTokenLineEnd:
        return writer.WriteBare("\n", 1);
    case kTokenIndent:
        return writer.WriteBare("    ", 4);
    case kTokenBlank:
    default:
        return writer.WriteBare(" ", 1);
    }
}
/// A keyword in the table's spelling, followed by one blank.
int WriteSaveKeyword(CScriptReader& writer, std::uint32_t keyword);
/// A word written bare (cut to a token's 511 characters), then a blank token.
int WriteSaveWord(CScriptReader& writer, const char* text);
/// A text written bare, cut to a token's 511 characters, nothing after it.
int WriteSaveBare(CScriptReader& writer, const char* text);
/// A whole number as "%d" writes it, followed by one blank.
int WriteSaveInteger(CScriptReader& writer, std::int32_t value);
/// A number with three decimals as "%.3f" writes it, followed by one blank; a value that
/// is not a number is reported and written as 0.000.
int WriteSaveFloat(CScriptReader& writer, float value);
