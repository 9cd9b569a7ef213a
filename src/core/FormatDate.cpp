/** @file FormatDate.cpp The date pattern and the dates written by it. */
#include "core/FormatDate.h"

#include "core/CDate.h"
#include "data/CNewText.h"
#include "data/CopyText.h"

#include <string>

namespace {

// Turns a date into text by walking a stored pattern character by character, then copies the
// result into the caller's buffer.
constexpr const char* kDefaultPattern = "M D, Y";

std::string& Pattern()
{
    // Built on the first call, so the pattern exists even if another file's static initialisation
    // sets it.
    static std::string pattern = kDefaultPattern;
    return pattern;
}

} // namespace

void SetDatePattern(const char* pattern)
{
    Pattern() = pattern != nullptr ? pattern : kDefaultPattern;
}

void FormatDate(char* out, std::size_t size, const CDate& date)
{
    std::string text;
    for (const char c : Pattern()) {
        switch (c) {
        case 'M':
            text += LookupText(CDate::GetMonthNameKey(date.month));
            break;
        case 'D':
            // GetCalendarDay counts from 0, so its 14 is written as 15.
            text += std::to_string(date.GetCalendarDay() + 1);
            break;
        case 'Y':
            text += std::to_string(date.year);
            break;
        default:
            text += c;
        }
    }
    CopyText(out, size, text.c_str());
}
