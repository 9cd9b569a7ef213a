/** @file FormatDate.h A date as the player reads it, by the date pattern of the texts. */
#pragma once

#include <cstddef>

class CDate;

/// Room for a date by any reasonable pattern: a month's name, a day, a year and marks.
constexpr std::size_t kFormattedDateSize = 256;

/// Takes the pattern that FormatDate follows ("M D, Y" until start-up sets the text of
/// "DATE"); a null pattern is the default again.
void SetDatePattern(const char* pattern);

/// Writes the date by the pattern, cut to the room given: 'M' the text of the month's
/// name, 'D' the calendar day counted from 1, 'Y' the year, any other character itself.
void FormatDate(char* out, std::size_t size, const CDate& date);
