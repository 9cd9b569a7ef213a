/** @file CDate.h The date of the game world: 30-day months, 12-month years. */
#pragma once

#include "data/CLScripter.h"

#include <cstddef>
#include <cstdint>

class CScriptReader;

/// A day of the game's simplified calendar. Arithmetic goes through the day ordinal
/// (year * 12 + month) * 30 + day and splits it again with truncating division, so a
/// negative ordinal (a backward duration) gives negative fields; nothing is clamped.
/// Callers that need a range (the clock's 1066..1454) clamp themselves. The all-zero
/// date is what an event carries when it is meant for no particular day.
class CDate : public CLScripter {
public:
    static constexpr int kMonthsPerYear = 12;
    static constexpr int kDaysPerMonth = 30;
    static constexpr int kDaysPerYear = kMonthsPerYear * kDaysPerMonth;
    /// Room Format needs: "%04d%02d%02d" of the widest fields and the NUL.
    static constexpr std::size_t kFormatSize = 16;

    CDate() = default;
    /// The fields as given; the year keeps its low 16 bits.
    CDate(int dayOfMonth, int monthOfYear, int yearOfEra);

    /// Day 0 is the first of the month, month 0 is January.
    std::int8_t day = 0;
    std::int8_t month = 0;
    std::int16_t year = 0;

    /// (year * 12 + month) * 30 + day.
    std::int32_t GetOrdinal() const { return (year * kMonthsPerYear + month) * kDaysPerMonth + day; }
    /// The fields from an ordinal, by truncating division.
    void SetFromDays(std::int32_t ordinal)
    {
        year = static_cast<std::int16_t>(ordinal / kDaysPerYear);
        month = static_cast<std::int8_t>(ordinal % kDaysPerYear / kDaysPerMonth);
        day = static_cast<std::int8_t>(ordinal % kDaysPerMonth);
    }

    void AddDays(int count);
    /// Months of 30 days each.
    void AddMonths(int count);
    /// Changes the year alone; the day and month stay as they are, even out of range.
    void AddYears(int count);
    CDate& operator+=(const CDate& other);
    /// Ordinal arithmetic wraps like the 32-bit original instead of overflowing.
    CDate& operator-=(const CDate& other)
    {
        SetFromDays(static_cast<std::int32_t>(std::int64_t{GetOrdinal()} - other.GetOrdinal()));
        return *this;
    }

    /// ordinal(a) + ordinal(b): a date moved on by a duration.
    static CDate CDateSum(const CDate& a, const CDate& b);
    /// ordinal(a) - ordinal(b): a duration in years, months and days. Inline, as the
    /// comparisons: ages and courts' adults are told by it every day.
    static CDate CDateDifference(const CDate& a, const CDate& b)
    {
        CDate difference = a;
        difference -= b;
        return difference;
    }

    // The comparisons sit here, where the compiler sees them: ages, pregnancies and the
    // due dates of events compare dates all day long.

    /// Year first, then month, then day, each as a signed number.
    bool operator>(const CDate& other) const
    {
        if (year != other.year) {
            return year > other.year;
        }
        if (month != other.month) {
            return month > other.month;
        }
        return day > other.day;
    }
    /// Whether this date has been reached when other is today.
    bool operator>=(const CDate& other) const { return *this == other || *this > other; }
    /// Same day, month and year.
    bool operator==(const CDate& other) const { return day == other.day && month == other.month && year == other.year; }

    /// Takes the eight digits YYYYMMDD of a game file as they stand; the text is cut in
    /// place and reads only the year afterwards. Parts that lie beyond the end of a
    /// shorter text are 0. A month outside 00..11, a day outside 00..29 or a year
    /// beyond 16 bits is the reader's script error: it would be kept as another date,
    /// or as a month that no month table holds.
    void Parse(const CScriptReader& reader, char* text);
    /// Writes "%04d%02d%02d", the form Parse reads back.
    void Format(char* buffer, std::size_t size) const;

    /// The clock's running time from the game's start date to this date: the days
    /// between them times the clock's ticks per day, held within 32 bits. 0 while no
    /// clock or no start date exists. Displays place things between two days with it.
    int ClockTimeSinceStart() const;

    /// The game day scaled to the length of the real month, counted from 0. A month
    /// outside 0..11 counts as the month that bears its name (month mod 12).
    int GetCalendarDay() const;
    /// The text key of a month's name ("JANUARY" ...), by month mod 12.
    static const char* GetMonthNameKey(int monthOfYear);

    /// Reads the statements of a date block and takes its "}": year, month (a month
    /// keyword or a number, held within 0..11) and day (held within 0..29). A word
    /// without "=" is met as every block reader meets it (ReadBlockStatement). 0; an
    /// unknown key and the end of the file are script errors.
    int Read(CScriptReader& reader);
    /// The date block: year, the month's keyword ("january" for a month outside
    /// 0..11), day.
    CLScript* Write() override;
};
