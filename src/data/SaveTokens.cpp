/** @file SaveTokens.cpp The punctuation, layout, word and number tokens that the save tree writes. */
#include "data/SaveTokens.h"

#include "data/CLexer.h"
#include "data/KeywordTable.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>

// A save writes millions of tokens: they go out straight from their texts, never copied
// into a token first, and numbers are formatted without printf, to the same digits.

int WriteSaveKeyword(CScriptReader& writer, std::uint32_t keyword)
{
    if (keyword >= kFirstKeywordId && keyword <= kLastKeywordId) {
        const std::string_view word = GetKeywordView(keyword);
        return writer.WriteText(word.data(), word.size());
    }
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

namespace {

/// The largest power of two by which a float's whole significand is multiplied where
/// its value goes out through whole numbers here: a significand below 2^24, times 1000
/// (below 2^34), shifted left by at most 29 stays below 2^63.
constexpr int kLargestExactExponent = 29;

/// The float's value in thousandths, rounded to the nearest and on the half to the even
/// one, as "%.3f" rounds the exact value; false for a float too large for it (or not
/// finite), which the general conversion takes.
bool ThousandthsOf(float value, std::uint64_t& thousandths)
{
    // |value| = significand * 2^exponent, read from the float's bits: a biased exponent
    // of 0 has no hidden bit; one of 255, no finite value, lies above those taken here.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const auto biased = static_cast<int>((bits >> 23) & 0xFFU);
    std::uint64_t significand = bits & 0x7FFFFFU;
    if (biased != 0) {
        significand |= 0x800000U;
    }
    const int exponent = std::max(biased, 1) - 150;
    if (exponent > kLargestExactExponent) {
        return false;
    }
    const int shift = -exponent;
    const std::uint64_t scaled = significand * 1000U;
    if (shift <= 0) {
        thousandths = scaled << -shift;
        return true;
    }
    if (shift >= 63) {
        // The value lies far below half a thousandth.
        thousandths = 0;
        return true;
    }
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1U);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    thousandths = whole + ((rest > half || (rest == half && (whole & 1U) != 0)) ? 1U : 0U);
    return true;
}

} // namespace

int WriteSaveFloat(CScriptReader& writer, float value)
{
    if (std::isnan(value)) {
        CToken reported;
        reported.SetFloat(value);
        return writer.WriteText(reported.text);
    }
    // The widest float, 3.4e38, takes 39 digits, its sign and the decimals.
    char text[64];
    char* end = text;
    std::uint64_t thousandths = 0;
    if (ThousandthsOf(value, thousandths)) {
        // Every float of a save goes out here, so it is kept to whole-number arithmetic.
        if (std::signbit(value)) {
            *end++ = '-';
        }
        end = std::to_chars(end, text + sizeof(text) - 1, thousandths / 1000U).ptr;
        const auto decimals = static_cast<unsigned>(thousandths % 1000U);
        *end++ = '.';
        *end++ = static_cast<char>('0' + decimals / 100U);
        *end++ = static_cast<char>('0' + decimals / 10U % 10U);
        *end++ = static_cast<char>('0' + decimals % 10U);
    } else {
        end = std::to_chars(text, text + sizeof(text) - 1, static_cast<double>(value), std::chars_format::fixed, 3).ptr;
    }
    *end = '\0';
    return writer.WriteText(text, static_cast<std::size_t>(end - text));
}
