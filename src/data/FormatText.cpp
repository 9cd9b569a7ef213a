/** @file FormatText.cpp The conversion check and the formatting of database texts. */
#include "data/FormatText.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The length prefix of a conversion, as ReadLengthModifier finds it and ConversionArgument weighs
// it. kOther stands for the prefixes j, z, t, L and q, which ConversionArgument refuses under
// every conversion character.
enum class LengthModifier { kNone, kChar, kShort, kLong, kLongLong, kOther };

bool IsFlag(char c)
{
    // The zero test is needed because strchr also finds the terminator of its own string; without
    // it the end of a text would count as a flag and TakeConversion would walk past it.
    return c != 0 && std::strchr("-+ #0'", c) != nullptr;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Moves p past the modifier it returns and leaves it alone when there is none, so that p then
// stands on the conversion character: "lld" moves it by two, "ld" by one.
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
    // The terminator is kept out here as in IsFlag, so a text that ends inside a conversion
    // matches no group and comes out false.
    if (conversion != 0 && std::strchr("diouxX", conversion) != nullptr) {
        switch (length) {
        case LengthModifier::kNone:
        case LengthModifier::kChar:
        case LengthModifier::kShort:
            // A char or short is promoted to int in a variable argument list, so "%hhd" and "%hd"
            // read the same kind as "%d".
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
        // An "l" changes nothing before a floating conversion, so "%lf" reads a double like "%f";
        // "%Lf" would read a long double and is refused.
        return length == LengthModifier::kNone || length == LengthModifier::kLong;
    }
    if (conversion == 'c') {
        argument = TextArgument::kInt;
        return length == LengthModifier::kNone;
    }
    if (conversion == 's') {
        argument = TextArgument::kText;
        // With an "l" this would be a wide text, "%ls", which TextArgument has no kind for.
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
        // A mismatch leaves next_ where it is; callers give up at the first false.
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
    // The parts are taken in printf's order: flags, width, precision, length modifier, conversion
    // character. In "%-5.2f" that skips "-", "5", "." and "2", finds no modifier, and takes one
    // kDouble for the "f".
    while (IsFlag(*p)) {
        ++p;
    }
    if (*p == '*') {
        ++p;
        // A "*" width is an argument of its own that printf reads before the value, so it must be
        // taken first; "%*d" needs two kInt.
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
    // On failure p is not moved on, so a text ending in a lone "%" never carries p beyond its
    // terminator.
    if (!ConversionArgument(conversion, length, argument)) {
        return false;
    }
    ++p;
    return cursor.Take(argument);
}

/// The formatted text, measured first so that it takes whatever room it needs.
std::string FormatArguments(const char* format, va_list arguments)
{
    // The measuring pass uses up the list it reads, so it gets a copy and the writing pass still
    // finds the arguments at their start.
    va_list measure;
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);

    std::string result;
    // A negative length, the failure of vsnprintf, gives an empty result just as a length of zero
    // does.
    if (length > 0) {
        result.resize(static_cast<std::size_t>(length));
        // The size passed counts the terminator, which lands on the one the string already keeps
        // after its last character.
        std::vsnprintf(result.data(), result.size() + 1, format, arguments);
    }
    return result;
}

/// Checks every conversion of the text against the arguments; with all, none may be
/// left over.
bool TakeConversions(const char* text, std::span<const TextArgument> arguments, bool all)
{
    ArgumentCursor cursor(arguments);
    const char* p = text;
    while (*p != 0) {
        if (*p++ != '%') {
            continue;
        }
        // "%%" prints a percent sign and takes no argument. Both characters are stepped over, so
        // the second does not open a conversion.
        if (*p == '%') {
            ++p;
            continue;
        }
        if (!TakeConversion(p, cursor)) {
            return false;
        }
    }
    // For the text "%d" and the arguments kInt, kText, one is left over: true without all, false
    // with it.
    return !all || cursor.AllTaken();
}

/// One conversion of a checked text, its '*' widths and its value taken in order.
std::string FormatConversion(const std::string& spec, std::span<const TextValue> values, std::size_t& next)
{
    // Two places are enough, since TakeConversion accepts one "*" for the width and one for the
    // precision. With "%*.*d" and the values 6, 3, 7, stars becomes 6 and 3, the value is 7, and
    // the result is "007" after three blanks.
    int stars[2] = {0, 0};
    std::size_t starCount = 0;
    for (const char c : spec) {
        if (c == '*') {
            stars[starCount++] = values[next++].number;
        }
    }
    const TextValue& value = values[next++];
    char buffer[1];
    // Generic because the value must reach snprintf in its true type, an int or a const char*. As
    // in FormatArguments, the first call only measures and the second writes.
    const auto format = [&](auto argument) {
        const char* f = spec.c_str();
        const int length = starCount == 0   ? std::snprintf(buffer, 0, f, argument)
                           : starCount == 1 ? std::snprintf(buffer, 0, f, stars[0], argument)
                                            : std::snprintf(buffer, 0, f, stars[0], stars[1], argument);
        std::string out(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
        if (length > 0) {
            if (starCount == 0) {
                std::snprintf(out.data(), out.size() + 1, f, argument);
            } else if (starCount == 1) {
                std::snprintf(out.data(), out.size() + 1, f, stars[0], argument);
            } else {
                std::snprintf(out.data(), out.size() + 1, f, stars[0], stars[1], argument);
            }
        }
        return out;
    };
    if (value.kind == TextArgument::kText) {
        return format(value.text != nullptr ? value.text : "");
    }
    return format(value.number);
}

} // namespace

bool TextConversionsMatch(const char* text, std::span<const TextArgument> arguments)
{
    return TakeConversions(text, arguments, true);
}

bool TextConversionsLead(const char* text, std::span<const TextArgument> arguments)
{
    return TakeConversions(text, arguments, false);
}

// Relies on the caller's check: vsnprintf reads whatever the conversions ask for, so FormatText
// comes here only once TextConversionsMatch has held.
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

std::string FormatTextValues(const char* text, std::span<const TextValue> values)
{
    if (text == nullptr) {
        return std::string();
    }
    // TextValue's constructors give only kInt and kText, so a text with "%ld" or "%f" fails the
    // check below for such values and is returned unformatted.
    std::vector<TextArgument> kinds;
    kinds.reserve(values.size());
    for (const TextValue& value : values) {
        kinds.push_back(value.kind);
    }
    // The whole text is checked before anything is written, so a wrong conversion near the end
    // never leaves a half-formatted result.
    if (!TextConversionsLead(text, kinds)) {
        return std::string(text);
    }
    std::string result;
    // A fresh cursor for the second walk. It moves in step with next: both advance by one for each
    // "*" and each value.
    ArgumentCursor cursor(kinds);
    std::size_t next = 0;
    const char* p = text;
    while (*p != 0) {
        if (*p != '%') {
            result += *p++;
            continue;
        }
        if (p[1] == '%') {
            result += '%';
            p += 2;
            continue;
        }
        // start keeps the "%" while p moves past the conversion, so the characters between them
        // are one complete format. In "Gold: %5d!" that is "%5d", and 42 comes out as "42" after
        // three blanks.
        const char* start = p++;
        TakeConversion(p, cursor); // checked above: it takes what FormatConversion takes
        result += FormatConversion(std::string(start, p), values, next);
    }
    return result;
}
