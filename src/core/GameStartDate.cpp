/** @file GameStartDate.cpp The published start date of the game. */
#include "core/GameStartDate.h"

namespace {

const CDate* g_startDate = nullptr;

} // namespace

void SetGameStartDate(const CDate* date)
{
    g_startDate = date;
}

const CDate* GetGameStartDate()
{
    return g_startDate;
}
