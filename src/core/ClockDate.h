/** @file ClockDate.h Where the scheduler reads today's date: the game clock publishes it here. */
#pragma once

class CDate;

/// The clock publishes the date it keeps when it is created and withdraws it (null)
/// when it is shut down, so that a reader never holds on to a deleted clock. Between
/// the two, while a front-end movie plays, there is no date and nothing dated is due.
void SetClockDate(const CDate* date);

/// The clock's current date; null while no clock exists.
const CDate* GetClockDate();
