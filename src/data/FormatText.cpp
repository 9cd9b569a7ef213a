/** @file FormatText.cpp The conversion check and the formatting of database texts. */
#include "data/FormatText.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

enum class LengthModifier { kNone, kChar, kShort, kLong, kLongLong, kOther };

bool IsFlag(char c)
{
    return c != 0 && std::strchr("-+ #0'", c) != nullptr;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

LengthModifier ReadLengthModifier(const char*& p)
{
    switch (*p) {
    case 'h':
        ++p;
        if (*p == 'h') {
            ++p;
            return LengthModifier::kChar;
        }
        return LengthModifier::kShort;
    case 'l':
        ++p;
        if (*p == 'l') {
            ++p;
            return LengthModifier::kLongLong;
        }
        return LengthModifier::kLong;
    case 'j':
    case 'z':
    case 't':
    case 'L':
    case 'q':
        ++p;
        return LengthModifier::kOther;
    default:
        return LengthModifier::kNone;
    }
}

/// The argument a conversion character reads under a length modifier; false for the
/// conversions no database text may use.
bool ConversionArgument(char conversion, LengthModifier length, TextArgument& argument)
{
    if (conversion != 0 && std::strchr("diouxX", conversion) != nullptr) {
        switch (length) {
        case LengthModifier::kNone:
        case LengthModifier::kChar:
        case LengthModifier::kShort:
            argument = TextArgument::kInt;
            return true;
        case LengthModifier::kLong:
            argument = TextArgument::kLong;
            return true;
        case LengthModifier::kLongLong:
            argument = TextArgument::kLongLong;
            return true;
        case LengthModifier::kOther:
            return false;
        }
        return false;
    }
    if (conversion != 0 && std::strchr("fFeEgGaA", conversion) != nullptr) {
        argument = TextArgument::kDouble;
        return length == LengthModifier::kNone || length == LengthModifier::kLong;
    }
    if (conversion == 'c') {
        argument = TextArgument::kInt;
        return length == LengthModifier::kNone;
    }
    if (conversion == 's') {
        argument = TextArgument::kText;
        return length == LengthModifier::kNone;
    }
    return false;
}

/// Walks the arguments as the conversions of a text take them.
class ArgumentCursor {
public:
    explicit ArgumentCursor(std::span<const TextArgument> arguments) : arguments_(arguments) {}

    /// Takes the next argument; false when there is none or it is of another kind.
    bool Take(TextArgument kind)
    {
        if (next_ >= arguments_.size() || arguments_[next_] != kind) {
            return false;
        }
        ++next_;
        return true;
    }
    bool AllTaken() const { return next_ == arguments_.size(); }

private:
    std::span<const TextArgument> arguments_;
    std::size_t next_ = 0;
};

/// Checks one conversion, p standing after its '%', and moves p past it.
bool TakeConversion(const char*& p, ArgumentCursor& cursor)
{
    while (IsFlag(*p)) {
        ++p;
    }
    if (*p == '*') {
        ++p;
        if (!cursor.Take(TextArgument::kInt)) {
            return false;
        }
    }
    while (IsDigit(*p)) {
        ++p;
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            ++p;
            if (!cursor.Take(TextArgument::kInt)) {
                return false;
            }
        }
        while (IsDigit(*p)) {
            ++p;
        }
    }
    const LengthModifier length = ReadLengthModifier(p);
    const char conversion = *p;
    TextArgument argument = TextArgument::kInt;
    if (!ConversionArgument(conversion, length, argument)) {
        return false;
    }
    ++p;
    return cursor.Take(argument);
}

/// The formatted text, measured first so that it takes whatever room it needs.
std::string FormatArguments(const char* format, va_list arguments)
{
    va_list measure;
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);

    std::string result;
    if (length > 0) {
        result.resize(static_cast<std::size_t>(length));
        std::vsnprintf(result.data(), result.size() + 1, format, arguments);
    }
    return result;
}

} // namespace

bool TextConversionsMatch(const char* text, std::span<const TextArgument> arguments)
{
    ArgumentCursor cursor(arguments);
    const char* p = text;
    while (*p != 0) {
        if (*p++ != '%') {
            continue;
        }
        if (*p == '%') {
            ++p;
            continue;
        }
        if (!TakeConversion(p, cursor)) {
            return false;
        }
    }
    return cursor.AllTaken();
}

std::string FormatCheckedText(const char* text, ...)
{
    va_list arguments;
    va_start(arguments, text);
    std::string result = FormatArguments(text, arguments);
    va_end(arguments);
    return result;
}

std::string FormatLiteral(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string result = FormatArguments(format, arguments);
    va_end(arguments);
    return result;
}

bool TextConversionsLead(const char*, std::span<const TextArgument>)
{
    return false;
}

std::string FormatTextValues(const char* text, std::span<const TextValue>)
{
    return text != nullptr ? std::string(text) : std::string();
}
