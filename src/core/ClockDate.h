/** @file ClockDate.h Where the scheduler and the dates read the clock: the game clock publishes its date and pace here. */
#pragma once

#include <cstdint>

class CDate;

/// The clock publishes the date it keeps and its ticks per day when it is created and
/// withdraws them (null) when it is shut down, so that a reader never holds on to a
/// deleted clock. Between the two, while a front-end movie plays, there is no date and
/// nothing dated is due.
void SetClockDate(const CDate* date, const std::int32_t* ticksPerDay = nullptr);

/// The clock's current date; null while no clock exists.
const CDate* GetClockDate();
/// The clock's ticks per game day; null while no clock has published them.
const std::int32_t* GetClockTicksPerDay();
