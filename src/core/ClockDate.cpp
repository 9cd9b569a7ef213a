/** @file ClockDate.cpp The published clock date and pace. */
#include "core/ClockDate.h"

namespace {

const CDate* g_clockDate = nullptr;
const std::int32_t* g_ticksPerDay = nullptr;

} // namespace

void SetClockDate(const CDate* date, const std::int32_t* ticksPerDay)
{
    g_clockDate = date;
    g_ticksPerDay = ticksPerDay;
}

const CDate* GetClockDate()
{
    return g_clockDate;
}

const std::int32_t* GetClockTicksPerDay()
{
    return g_ticksPerDay;
}
