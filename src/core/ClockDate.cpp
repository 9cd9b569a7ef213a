/** @file ClockDate.cpp The published clock date. */
#include "core/ClockDate.h"

namespace {

const CDate* g_clockDate = nullptr;

} // namespace

void SetClockDate(const CDate* date)
{
    g_clockDate = date;
}

const CDate* GetClockDate()
{
    return g_clockDate;
}
