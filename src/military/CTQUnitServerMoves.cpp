/** @file CTQUnitServerMoves.cpp The unit server's march decisions: orders, dated steps, arrivals, stops and a march resumed after a battle. */
#include "military/CTQUnitServer.h"

#include "core/CDate.h"
#include "military/CTQUnit.h"

int CTQUnitServer::AddDestination(CTQUnit*, std::uint32_t, bool, const CDate&)
{
    return 0;
}

void CTQUnitServer::ScheduleStep(CTQUnit&, std::uint32_t, std::uint32_t, const CDate&) {}

int CTQUnitServer::OnStepArrival(CTQEvent*)
{
    return 0;
}

void CTQUnitServer::StopUnit(CTQUnit&) {}

void CTQUnitServer::ContinueMove(CTQUnit&) {}

void CTQUnitServer::DetachPendingStep(CTQUnit& unit)
{
    unit.SetPendingStep(nullptr);
}

std::int32_t CTQUnitServer::GetTravelTime(const CTQUnit&, std::uint32_t, std::uint32_t)
{
    return 1;
}
