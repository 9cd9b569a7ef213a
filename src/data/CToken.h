/** @file CToken.h The token of the text data files: an id and the text it was read from or is written as. */
#pragma once

#include <cstddef>
#include <cstdint>

/// Ids of the tokens that are not keywords. Keywords take the ids 11..1187 (see KeywordTable.h).
enum TokenId : std::uint32_t {
    kTokenEquals = 1,       ///< =
    kTokenQuote = 2,        ///< a double quote; the writers only
    kTokenOpen = 3,         ///< {
    kTokenClose = 4,        ///< }
    kTokenOpenParen = 5,    ///< (
    kTokenCloseParen = 6,   ///< )
    kTokenComma = 8,        ///< ,
    kTokenComment = 9,      ///< a comment line; never delivered
    kTokenDirective = 10,   ///< a conditional directive line; never delivered
    kTokenNumber = 1188,    ///< a word made only of digits, '.' and '-'
    kTokenFloat = 1189,     ///< the writers only
    kTokenBool = 1190,      ///< yes or no; the writers only
    kTokenString = 1191,    ///< a quoted string, or a word that is neither keyword nor number
    kTokenLineEnd = 1192,   ///< the writers only
    kTokenIndent = 1193,    ///< four blanks; the writers only
    kTokenBlank = 1194,     ///< one blank; the writers only
    kTokenEndOfFile = 1195, ///< what a peek at the end of the file sees
};

/// One token, used by value and copied whole when kept.
struct CToken {
    /// Room for the text with its NUL: texts are at most 511 characters.
    static constexpr std::size_t kTextSize = 512;

    std::uint32_t id = 0;
    char text[kTextSize] = {};

    /// The id and a copy of the text, cut to 511 characters.
    void Set(std::uint32_t newId, const char* newText);
    /// A number written as "%d".
    void SetInt(int value);
    /// "yes" for non-zero, "no" for zero.
    void SetBool(int value);
    /// A string token with a copy of the text, cut to 511 characters.
    void SetString(const char* newText);
    /// A float written with three decimals; a value that is not a number is reported and written as 0.000.
    void SetFloat(float value);
};
