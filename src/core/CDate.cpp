/** @file CDate.cpp Date arithmetic, the YYYYMMDD form, the calendar day and the date block. */
#include "core/CDate.h"

#include "core/GameState.h"
#include "data/CLIdentifier.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Keywords of the date block.

/// True month lengths, for what the player sees only: the game itself counts 30 days.
constexpr int kMonthLength[CDate::kMonthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Indexed from 0 for January, in the same order as the month lengths.
constexpr const char* kMonthNameKey[CDate::kMonthsPerYear] = {
    "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE",
    "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER",
};

/// A month of any value as an index of the month tables. Dates parsed from text and
/// backward durations can carry any month; they must not reach past the tables.
int MonthIndex(int month)
{
    // The remainder takes the sign of the month, so a negative one needs a year added: -1 gives -1
    // and then 11, December, while 14 gives 2, March.
    const int index = month % CDate::kMonthsPerYear;
    return index < 0 ? index + CDate::kMonthsPerYear : index;
}

/// Ordinal arithmetic wraps like the 32-bit original instead of overflowing.
std::int32_t Wrap(std::int64_t ordinal)
{
    return static_cast<std::int32_t>(ordinal);
}

} // namespace

// Day and month keep only their low 8 bits, and no range is checked: a day of 40 stays 40 until
// ordinal arithmetic splits it anew.
CDate::CDate(int dayOfMonth, int monthOfYear, int yearOfEra)
    : day(static_cast<std::int8_t>(dayOfMonth)),
      month(static_cast<std::int8_t>(monthOfYear)),
      year(static_cast<std::int16_t>(yearOfEra))
{
}

void CDate::AddDays(int count)
{
    // Going through the ordinal carries into month and year: day 29 of month 11 in 1066 is 384119,
    // and one day more is 384120, which splits into day 0, month 0, 1067.
    SetFromDays(Wrap(std::int64_t{GetOrdinal()} + count));
}

void CDate::AddMonths(int count)
{
    // The count is widened before the multiplication, so a large number of months cannot overflow
    // ahead of Wrap.
    SetFromDays(Wrap(std::int64_t{GetOrdinal()} + std::int64_t{kDaysPerMonth} * count));
}

void CDate::AddYears(int count)
{
    year = static_cast<std::int16_t>(std::int64_t{year} + count);
}

CDate& CDate::operator+=(const CDate& other)
{
    // Both ordinals are read before any field changes, so adding a date to itself works.
    SetFromDays(Wrap(std::int64_t{GetOrdinal()} + other.GetOrdinal()));
    return *this;
}

CDate CDate::CDateSum(const CDate& a, const CDate& b)
{
    CDate sum = a;
    sum += b;
    return sum;
}

void CDate::Parse(const CScriptReader& reader, char* text)
{
    const std::size_t length = std::strlen(text);
    std::int64_t dayPart = 0;
    std::int64_t monthPart = 0;
    // The text is taken from its end backwards, each part cut off so that the number before it
    // stops there. "10661124" gives day 24, then "11" for December, then "1066".
    if (length > 6) {
        dayPart = reader.IntegerIn(text + 6, 0, kDaysPerMonth - 1);
        text[6] = 0;
    }
    if (length > 4) {
        monthPart = reader.IntegerIn(text + 4, 0, kMonthsPerYear - 1);
        text[4] = 0;
    }
    day = static_cast<std::int8_t>(dayPart);
    month = static_cast<std::int8_t>(monthPart);
    year = reader.IntegerOf<std::int16_t>(text);
}

void CDate::Format(char* buffer, std::size_t size) const
{
    // The zero padding keeps month and day at the offsets where Parse cuts: day 4 of January 1066
    // becomes "10660004".
    std::snprintf(buffer, size, "%04d%02d%02d", year, month, day);
}

int CDate::ClockTimeSinceStart() const
{
    const std::int32_t* ticksPerDay = GetClockTicksPerDay();
    const CDate* start = GetGameStartDate();
    if (ticksPerDay == nullptr || start == nullptr) {
        return 0;
    }
    // A date before the start gives negative ticks. The product is formed in 64 bits so that the
    // clamp sees its true value.
    const std::int64_t ticks = (std::int64_t{GetOrdinal()} - start->GetOrdinal()) * std::int64_t{*ticksPerDay};
    return static_cast<int>(std::clamp<std::int64_t>(ticks, INT32_MIN, INT32_MAX));
}

int CDate::GetCalendarDay() const
{
    // Multiplying before dividing keeps the fraction: day 29 of February is 29 * 28 / 30 = 27, its
    // last day counted from 0. In a 31-day month day 29 gives 29, so the count never reaches 30.
    return day * kMonthLength[MonthIndex(month)] / kDaysPerMonth;
}

const char* CDate::GetMonthNameKey(int monthOfYear)
{
    return kMonthNameKey[MonthIndex(monthOfYear)];
}

int CDate::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a date block")) {
        const CToken& rhs = reader.GetRhs();
        switch (reader.GetLhs().id) {
        case kw_year:
            // A value that is not a number leaves the year as it was.
            if (RequireValue(reader).id == kTokenNumber) {
                year = reader.IntegerOf<std::int16_t>(rhs.text);
            }
            break;
        case kw_month: {
            // This relies on the twelve month keywords having consecutive ids in calendar order;
            // Write counts on the same.
            const bool isMonthName = rhs.id >= kw_january && rhs.id < kw_january + kMonthsPerYear;
            const std::int64_t value =
                isMonthName ? std::int64_t{rhs.id - kw_january} : reader.IntegerOf<std::int64_t>(rhs.text);
            // The clamp works on the 64-bit value, before narrowing: 300 becomes 11, where a bare
            // cast to 8 bits would have made it 44.
            month = static_cast<std::int8_t>(std::clamp<std::int64_t>(value, 0, kMonthsPerYear - 1));
            break;
        }
        case kw_day: {
            // Without a number the present day goes through the same clamp, so it stays unless it
            // was out of range.
            const std::int64_t value = RequireValue(reader).id == kTokenNumber ? reader.IntegerOf<std::int64_t>(rhs.text) : day;
            day = static_cast<std::int8_t>(std::clamp<std::int64_t>(value, 0, kDaysPerMonth - 1));
            break;
        }
        default:
            reader.ScriptError("Date : Unexpected field");
        }
    }
    return 0;
}

CLScript* CDate::Write()
{
    // An offset outside the twelve months would land on some unrelated keyword, so such a month is
    // written as January.
    const bool named = month >= 0 && month < kMonthsPerYear;
    const std::uint32_t monthKeyword = kw_january + (named ? static_cast<std::uint32_t>(month) : 0);
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_year, new CLInteger(year)));
    block->Add(new CLSymbol(kw_month, new CLIdentifier(monthKeyword)));
    // The day is written unclamped, unlike the month; Read pulls it into 0..29 when the block is
    // loaded.
    block->Add(new CLSymbol(kw_day, new CLInteger(day)));
    return block;
}
