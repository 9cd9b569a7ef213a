/** @file CTQUnitServerMoves.cpp The unit server's march decisions: orders, dated steps, arrivals, stops and a march resumed after a battle. */
#include "military/CTQUnitServer.h"

#include "core/CDate.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "events/CScheduler.h"
#include "events/CTQUnitMovePathEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatant.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/CTQLandPath.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

/// Sends the path to every machine, where the unit takes it (49).
void PostPath(const CTQUnit& unit, bool replace, const CTQPath& path)
{
    std::vector<std::uint16_t> ids;
    for (const CProvince* province : path) {
        ids.push_back(static_cast<std::uint16_t>(province->GetProvinceId()));
    }
    ProcessEventLocalAndNet(new CTQUnitMovePathEvent(unit.GetId(), replace ? 1 : 0, ids));
}

/// Posts one of the unit's plain events (46 to the unit, 51 to its owner) for every machine.
void PostUnitEvent(std::uint32_t type, const CTQID& receiver, const CTQUnit& unit)
{
    auto* event = new CTQUnitEvent;
    event->SetType(type);
    event->SetReceiver(receiver);
    event->Set(CTQUnitEventData::unit, unit.GetId());
    event->Set(CTQUnitEventData::flag, true);
    ProcessEventLocalAndNet(event);
}

/// The step's dates, set here and sent to the other machines (45), and its step event
/// (57) queued here for the arrival day, which the unit keeps.
void PostStep(CTQUnit& unit, std::uint32_t to, const CDate& departure, const CDate& arrival)
{
    // Set directly because the event below goes to the other machines only.
    unit.SetStepDates(departure, arrival);
    auto dates = std::make_unique<CTQUnitMoveDateEvent>();
    dates->SetType(CTQEVT_UNITMOVEDATE);
    dates->SetReceiver(unit.GetId());
    dates->Set(CTQUnitMoveDateEventData::first, departure);
    dates->Set(CTQUnitMoveDateEventData::second, arrival);
    SendEventToNetNow(dates.release());
    // Without a scheduler the step could never fall due, and posting frees it.
    if (GetScheduler() == nullptr) {
        return;
    }
    auto* step = new CTQUnitServerMoveUpdateEvent;
    step->SetType(CTQEVT_UNITSERVERUPDATE);
    step->SetReceiver(kUnitServerId);
    step->Set(CTQUnitServerMoveUpdateEventData::unit, unit.GetId());
    step->Set(CTQUnitServerMoveUpdateEventData::value, static_cast<std::uint16_t>(to));
    QueueEventAtDate(step, arrival);
    // Kept so that DetachPendingStep can reach the queued event if the march changes before the
    // arrival day.
    unit.SetPendingStep(step);
}

} // namespace

// Takes an order through its refusals first and changes the march only once a route is found, so a
// failed search leaves the present path and its queued step untouched. The result is 0 in every
// case and does not tell a refusal from a success.
int CTQUnitServer::AddDestination(CTQUnit* unit, std::uint32_t destination, bool replace, const CDate& orderDate)
{
    if (unit == nullptr) {
        return 0;
    }
    if (replace && destination == unit->GetProvinceId() && unit->IsMoving()) {
        StopUnit(*unit);
        return 0;
    }
    if (CTQCombat* combat = unit->GetCombat()) {
        // A fighting army retreats toward its own choice, not the ordered province.
        CTQCombatant& side = unit->IsAttacker() ? combat->GetAttacker() : combat->GetDefender();
        side.RequestRetreat(unit, static_cast<std::int32_t>(unit->ChooseRetreatProvince()));
        return 0;
    }
    CProvince* goal = FindProvince(static_cast<std::int32_t>(destination));
    if (goal == nullptr || goal->IsSea()) {
        return 0;
    }
    if (unit->GetProvinceId() == 0 && !unit->CanBePlacedIn(destination)) {
        return 0;
    }
    // An appended route begins where the present path ends. For an army in 3 marching through 4 to
    // 5, an appended order searches from 5 and a replacing one from 3.
    const std::uint32_t startId = unit->GetPath().IsEmpty() || replace ? unit->GetProvinceId() : unit->GetDestinationId();
    CProvince* start = FindProvince(static_cast<std::int32_t>(startId));
    CTQLandPath path;
    if (start == nullptr || !path.FindPath(unit, *start, *goal) || path.IsEmpty()) {
        return 0;
    }
    bool stepDue = true;
    if (!unit->GetPath().IsEmpty()) {
        // The step in hand keeps its dates when the order is appended or the new route begins with
        // the same province. If the path 4, 5 is replaced by 4, 9, the queued step to 4 stays; if
        // it is replaced by 7, 9, that step is detached and one to 7 is dated.
        if (!replace || unit->GetNextStepId() == static_cast<std::uint32_t>(path.GetHead()->data->GetProvinceId())) {
            stepDue = false;
        } else {
            DetachPendingStep(*unit);
        }
    }
    // Posted before the step is scheduled, because GetNextStepId below reads the path that the
    // unit takes from this event.
    PostPath(*unit, replace, path);
    if (stepDue) {
        ScheduleStep(*unit, unit->GetProvinceId(), unit->GetNextStepId(), orderDate);
    }
    return 0;
}

void CTQUnitServer::ScheduleStep(CTQUnit& unit, std::uint32_t from, std::uint32_t to, const CDate& start)
{
    const std::int32_t travel = GetTravelTime(unit, from, to);
    const CDate& today = GetCurrentDate();
    // A start in the past is raised to today. On 10 May with 4 days of travel, a start of 1 May
    // arrives on 14 May and a start of 12 May on 16 May.
    CDate departure = start > today ? start : today;
    CDate arrival = departure;
    arrival.AddDays(travel);
    PostStep(unit, to, departure, arrival);
}

int CTQUnitServer::OnStepArrival(CTQEvent* event)
{
    const CTQUnitServerMoveUpdateEvent step(*event);
    auto* unit = dynamic_cast<CTQUnit*>(FindDynamicObject(step.Get(CTQUnitServerMoveUpdateEventData::unit)));
    if (unit == nullptr) {
        return 0;
    }
    // This event is used up. Its pointer is cleared before anything below can detach it or put the
    // next step in its place.
    unit->SetPendingStep(nullptr);
    const std::uint32_t province = step.Get(CTQUnitServerMoveUpdateEventData::value);
    // Asked again on the arrival day, since entry may have been lost after the step was queued.
    if (!unit->CanEnterProvince(province)) {
        StopUnit(*unit);
        return 0;
    }
    // The next step is dated before the unit enters, so that it leaves today.
    if (const auto* head = unit->GetPath().GetHead(); head != nullptr && head->next != nullptr) {
        // The head is the province being entered, which stays in the path until the move below is
        // handled, so the step after it is the next node. The default date leaves the departure to
        // today.
        ScheduleStep(*unit, province, static_cast<std::uint32_t>(head->next->data), CDate{});
    }
    auto* move = new CTQUnitMoveEvent;
    move->SetType(CTQEVT_UNITMOVE);
    move->SetReceiver(unit->GetId());
    move->Set(CTQUnitMoveEventData::value, static_cast<std::uint16_t>(province));
    move->Set(CTQUnitMoveEventData::unit, kNullId);
    ProcessEventLocalAndNet(move);
    return 0;
}

void CTQUnitServer::StopUnit(CTQUnit& unit)
{
    if (unit.IsRetreating()) {
        // A retreat province of 0 means there is nowhere to go. The deletion is addressed to the
        // owner, while the cancel further down is addressed to the army itself.
        if (const std::uint32_t retreat = unit.ChooseRetreatProvince(); retreat != 0) {
            AddDestination(&unit, retreat, true, CDate{});
        } else {
            PostUnitEvent(CTQEVT_UNITDELETE, unit.GetOwner(), unit);
        }
        return;
    }
    // An army that stands still is sent nothing.
    if (unit.IsMoving()) {
        PostUnitEvent(CTQEVT_UNITMOVECANCEL, unit.GetId(), unit);
    }
}

void CTQUnitServer::ContinueMove(CTQUnit& unit)
{
    const std::uint32_t from = unit.GetProvinceId();
    const std::uint32_t to = unit.GetResumeProvince();
    CProvince* start = FindProvince(static_cast<std::int32_t>(from));
    CProvince* goal = FindProvince(static_cast<std::int32_t>(to));
    CTQLandPath path;
    if (start == nullptr || goal == nullptr || !path.FindPath(&unit, *start, *goal) || path.IsEmpty()) {
        return;
    }
    PostPath(unit, true, path);
    // The days marched before the battle still count.
    CDate departure = GetCurrentDate();
    // On 20 May, with 6 days already marched and a travel time of 10, the departure becomes 14 May
    // and the arrival 24 May, so 4 days remain.
    departure.AddDays(-unit.GetResumeDays());
    CDate arrival = departure;
    arrival.AddDays(GetTravelTime(unit, from, to));
    // PostStep is called directly because ScheduleStep would raise the past departure to today and
    // lose the days marched.
    PostStep(unit, to, departure, arrival);
}

void CTQUnitServer::DetachPendingStep(CTQUnit& unit)
{
    // The scheduler owns the event: re-addressed to nobody, it is dropped when due.
    if (CTQEvent* step = unit.GetPendingStep()) {
        step->SetReceiver(kNullId);
    }
    // The scheduler frees the event in its own time, so the unit must not keep the pointer.
    // Calling this with no step pending changes nothing.
    unit.SetPendingStep(nullptr);
}

std::int32_t CTQUnitServer::GetTravelTime(const CTQUnit& unit, std::uint32_t from, std::uint32_t to)
{
    CProvince* start = FindProvince(static_cast<std::int32_t>(from));
    CProvince* goal = FindProvince(static_cast<std::int32_t>(to));
    if (start == nullptr || goal == nullptr) {
        return 1;
    }
    CTQLandPath path;
    // At least one day, so that a step does not arrive on the day it leaves; an unknown province
    // also counts as one day above.
    return std::max(path.GetTravelTime(&unit, *start, *goal), 1);
}

bool CTQUnitServer::ArrivesWithin(const CTQUnit& unit, std::uint32_t from, std::uint32_t to, std::int32_t days)
{
    CProvince* start = FindProvince(static_cast<std::int32_t>(from));
    CProvince* goal = FindProvince(static_cast<std::int32_t>(to));
    if (start != nullptr && goal != nullptr) {
        CTQLandPath path;
        // The least time is a lower bound, so reaching the limit already settles the answer
        // without a full search. With a limit of 10, a least time of 12 returns false at once; one
        // of 7 goes on to the search, where 9 days pass and 10 do not.
        if (path.GetLeastTravelTime(&unit, *start, *goal, unit.GetPath()) >= days) {
            return false;
        }
    }
    return GetTravelTime(unit, from, to) < days;
}
