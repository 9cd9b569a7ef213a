/** @file CPlayerInfo.cpp The widgets' expiry date and the base's answers. */
#include "windows/CPlayerInfo.h"

#include "core/GameState.h"
#include "events/CTQTimer.h"

namespace {

/// Day 19, month 10 of 1971 (zero-based): past the game's last year.
const CDate kNeverByDate(19, 10, 1971);

} // namespace

CPlayerInfo::CPlayerInfo(const CDate& offset)
    : expiryDate_(offset.day == 0 ? CDate::CDateSum(GetCurrentDate(), offset) : kNeverByDate)
{
    SetName("d");
}

int CPlayerInfo::HandleEvent(CTQEvent*)
{
    return 0;
}

int CPlayerInfo::Draw(std::int32_t)
{
    return 0;
}

bool CPlayerInfo::IsPastExpiryDate() const
{
    return GetCurrentDate() > expiryDate_;
}

bool CPlayerInfo::HasRunOutOfRunningTicks() const
{
    return permanent_ == 0 && GetRunningTicks() >= endTick_;
}

std::int32_t CPlayerInfo::GetRunningTicks()
{
    const CTQTimer* clock = GetTimer();
    return clock != nullptr ? clock->GetRunningTicks() : 0;
}
