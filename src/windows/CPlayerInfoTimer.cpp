/** @file CPlayerInfoTimer.cpp A countdown in seconds, counted on the clock's every tick so that it runs on during a pause. */
#include "windows/CPlayerInfoTimer.h"

#include "events/CTQTimer.h"

namespace {

/// Without a clock no time passes.
std::int32_t TotalTicks()
{
    CTQTimer* clock = GetTimer();
    return clock != nullptr ? clock->GetTotalTicks() : 0;
}

} // namespace

CPlayerInfoTimer::CPlayerInfoTimer(std::int32_t seconds, const char* text)
    : CPlayerInfo(CDate()), text_(text != nullptr ? text : "")
{
    SetEndTick(TotalTicks() + seconds * kTicksPerSecond);
}

int CPlayerInfoTimer::HandleEvent(CTQEvent*)
{
    return TotalTicks() >= GetEndTick() ? 1 : 0;
}

std::int32_t CPlayerInfoTimer::GetSecondsLeft() const
{
    return (GetEndTick() - TotalTicks()) / kTicksPerSecond;
}
