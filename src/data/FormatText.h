/** @file FormatText.h Formatting a text of the text database with arguments, safely. */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

/// What a printf conversion takes from the argument list.
enum class TextArgument : std::uint8_t {
    kInt,      ///< int and everything promoted to it (%d %i %u %o %x %X %c, a '*' width)
    kLong,     ///< long (%ld ...)
    kLongLong, ///< long long (%lld ...)
    kDouble,   ///< float or double (%f %e %g %a and their capitals)
    kText,     ///< a NUL-ended text (%s)
};

/// The kind of argument a value of type T is when handed to printf.
template <typename T>
constexpr TextArgument TextArgumentOf()
{
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        return TextArgument::kText;
    } else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>) {
        return TextArgument::kDouble;
    } else if constexpr (std::is_integral_v<U> && sizeof(U) <= sizeof(int)) {
        return TextArgument::kInt;
    } else if constexpr (std::is_integral_v<U> && std::is_same_v<std::make_signed_t<U>, long>) {
        return TextArgument::kLong;
    } else if constexpr (std::is_integral_v<U> && std::is_same_v<std::make_signed_t<U>, long long>) {
        return TextArgument::kLongLong;
    } else {
        static_assert(std::is_same_v<U, void>, "FormatText takes numbers and C texts only");
    }
}

/// True when the text's conversions take exactly these arguments, in this order:
/// same count, and each of the kind its conversion reads. "%%" takes nothing; "%n",
/// "%p", wide texts and the length modifiers j, z, t and L never match.
bool TextConversionsMatch(const char* text, std::span<const TextArgument> arguments);

/// True when the text's conversions take the first of these arguments, in this order:
/// no more of them than there are, each of the kind its conversion reads. The rest are
/// left over, as printf leaves them.
bool TextConversionsLead(const char* text, std::span<const TextArgument> arguments);

/// A value handed to a text at run time: a number for the integer conversions, or a
/// NUL-ended text for "%s" (null reads as "").
struct TextValue {
    TextArgument kind = TextArgument::kText;
    int number = 0;
    const char* text = nullptr;

    TextValue() = default;
    TextValue(int value) : kind(TextArgument::kInt), number(value) {}
    TextValue(const char* value) : kind(TextArgument::kText), text(value) {}
};

/// A text of the database filled with values chosen at run time: formatted when its
/// conversions take the first values (TextConversionsLead), the rest left over; shown
/// as it stands otherwise. A null text gives "".
std::string FormatTextValues(const char* text, std::span<const TextValue> values);

/// The formatting of a text already checked by TextConversionsMatch.
std::string FormatCheckedText(const char* text, ...);

/// The formatting of a format written in the code, whose arguments the compiler checks;
/// the result grows to whatever length it needs.
std::string FormatLiteral(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The texts of the text database are written by translators and modders, and some
/// of them serve as printf formats. A text is formatted with the arguments only when
/// its conversions match them; otherwise it is shown as it stands, so that a wrong
/// or missing conversion costs a line of display and never reads a stray argument.
/// The result grows to whatever length it needs; a null text gives "".
template <typename... Args>
std::string FormatText(const char* text, Args... args)
{
    static constexpr std::array<TextArgument, sizeof...(Args)> kArguments = {TextArgumentOf<Args>()...};
    if (text == nullptr) {
        return std::string();
    }
    if (!TextConversionsMatch(text, kArguments)) {
        return std::string(text);
    }
    return FormatCheckedText(text, args...);
}
