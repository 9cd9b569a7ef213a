/** @file CLIdentifier.h The bare word of the save tree: a keyword or a name of the save's own. */
#pragma once

#include "data/CLLiteral.h"

#include <cstdint>
#include <string>

/// A word written without quotes: the name of a symbol, or a value such as an
/// advance's name. Made from a keyword id it writes the keyword's spelling (and keeps
/// the text "identifier" as its own); made from a text it writes that text.
///
/// A bare word ends at a blank or a stop character, so a name holding one would be
/// read back as several tokens and make the save unreadable: such characters
/// (blanks, = , ; { } ( ) ! " # and the directive character 0xA4) are kept as '_',
/// and an empty name becomes "_".
class CLIdentifier : public CLLiteral {
public:
    /// A keyword's identifier.
    explicit CLIdentifier(std::uint32_t keyword);
    /// A name that is no keyword: keyword id 0 and an own copy of the text, made safe
    /// to write bare as told above (null is the empty text).
    explicit CLIdentifier(const char* text);

    /// True for the characters that end a bare word when a saved game is read back:
    /// blanks and the stop characters.
    static bool EndsBareWord(char c);

    std::uint32_t GetKeyword() const override { return keyword_; }
    const char* GetText() const override { return text_.c_str(); }
    const CLIdentifier* AsIdentifier() const override { return this; }
    int Write(CScriptReader& writer, int depth) override;

private:
    std::uint32_t keyword_; ///< 0 for a name that is no keyword
    std::string text_;
};
