/** @file CAIAgentOrders.cpp The orders an agent gives its armies: halt, merge, march. */
#include "ai/CAIAgent.h"

#include "core/CDate.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "data/DebugLog.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/UnitEvents.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitServer.h"
#include "world/CProvince.h"
#include "world/CTQLandPath.h"
#include "world/CTQSafeLandPath.h"

#include <memory>

namespace {

const char* NameOf(const CTQCountry* country)
{
    return country != nullptr ? country->GetName() : "";
}

const char* NameOf(const CProvince* province)
{
    return province != nullptr ? province->GetName() : "";
}

/// The server's merge of the army into the target, as a player asks it.
void RequestMerge(const CTQUnit& target, const CTQUnit& merged)
{
    using D = CTQUnitMergeEventData;
    auto event = MakeEvent<CTQUnitMergeEvent>(CTQEVT_REQUEST_MERGE, kAllHostChannelsId);
    event->Set(D::into, target.GetId());
    event->Set(D::unit, merged.GetId());
    ProcessEventOnServer(event.release());
}

/// One order of a step of the march for the unit server: the first replaces the
/// army's earlier destinations, the others follow it.
std::unique_ptr<CTQUnitMoveAddDestEvent> MakeDestination(const CTQUnit& unit, const CProvince& province, bool first)
{
    using D = CTQUnitMoveAddDestEventData;
    auto event = MakeEvent<CTQUnitMoveAddDestEvent>(CTQEVT_UNITMOVE_ADD_DEST, kUnitServerId);
    event->Set(D::unit, unit.GetId());
    event->Set(D::destination, static_cast<std::uint16_t>(province.GetProvinceId()));
    event->Set(D::replace, first);
    return event;
}

/// Every province of the path in turn, the first replacing the army's march; the unit
/// server on this machine (the only one with agents) takes each at once.
void SendPath(const CTQUnit& unit, const CTQPath& path)
{
    bool first = true;
    for (const CProvince* province : path) {
        auto order = MakeDestination(unit, *province, first);
        order->SetProcessLocal(true);
        ProcessAndDeleteEvent(order.release());
        first = false;
    }
}

/// Drops the last provinces of the path: the march ends that many short of the goal.
void DropLast(CTQPath& path, std::int32_t skip)
{
    for (std::int32_t step = 0; step < skip && !path.IsEmpty(); ++step) {
        path.RemoveNode(CList<CProvince*>::Position(path.GetTail()));
    }
}

/// The mergeable armies of a list: another army, not fighting.
bool IsOther(const CTQUnit* candidate, const CTQUnit* unit)
{
    return candidate != nullptr && candidate != unit && candidate->GetCombat() == nullptr;
}

} // namespace

std::int32_t CAIAgent::MoveUnit(CTQUnit* unit, CProvince* goal, CTQPath* path, std::int32_t skip)
{
    CTQLandPath land;
    return OrderUnitAlongPath(unit, goal, path != nullptr ? *path : land, skip);
}

void CAIAgent::HaltUnit(CTQUnit* unit)
{
    if (!unit->IsMoving()) {
        return;
    }
    if (!unit->IsAlive()) {
        TraceLog("Check this out!");
        return;
    }
    CAIAgent* owner = unit->GetAIAgent();
    SetUnitAgent(*unit, nullptr);
    CTQUnitList* units = GetUnitList();
    const bool listed = units != nullptr && units->Remove(unit);
    TraceLog("Unit #%d (%s) is halted in %s!", unit->GetId().number, NameOf(unit->GetOwnerCountry()),
             NameOf(unit->GetProvince()));
    if (CTQUnitServer* server = GetInstalledUnitServer()) {
        server->StopUnit(*unit);
    }
    // Another agent that commands the army keeps it listed: it must hear of the army's end,
    // and keep its command, or it would read the army once freed.
    const bool othersArmy = owner != nullptr && owner != this;
    // A halt may end the army for good (a retreat with nowhere to go): it keeps no agent.
    if (unit->IsBeingDeleted()) {
        if (othersArmy) {
            owner->DropUnit(unit);
        }
        return;
    }
    if (listed) {
        units->AddTail(unit);
        SetUnitAgent(*unit, owner);
    } else if (othersArmy) {
        SetUnitAgent(*unit, owner);
    }
}

bool CAIAgent::MergeUnits(CTQUnitList* list, CTQUnit* unit)
{
    CProvince* province = unit->GetProvince();
    if (list == nullptr || province == nullptr || province->HasCombat() || unit->GetCombat() != nullptr) {
        return false;
    }
    const std::uint32_t next = unit->GetNextProvinceId();
    bool merged = false;
    // A copy: each merge takes an army out of the province.
    const CTQUnitList standing(province->GetUnits());
    for (CTQUnit* other : standing) {
        if (!IsOther(other, unit) || other->GetAIAgent() != this || other->GetNextProvinceId() != next
            || other->GetOwnerCountry() != unit->GetOwnerCountry()) {
            continue;
        }
        SetUnitAgent(*other, nullptr);
        list->Remove(other);
        RequestMerge(*unit, *other);
        merged = true;
    }
    return merged;
}

bool CAIAgent::MergeOwnedUnits(CTQUnit* unit)
{
    return MergeUnits(GetUnitList(), unit);
}

bool CAIAgent::MergeUnitsInto(CTQUnitList* list, CTQUnit* unit)
{
    CProvince* province = unit->GetProvince();
    if (list == nullptr || province == nullptr || province->HasCombat() || unit->GetCombat() != nullptr) {
        return false;
    }
    bool merged = false;
    const CTQUnitList candidates(*list);
    for (CTQUnit* other : candidates) {
        if (other == unit || other->GetProvince() != province) {
            continue;
        }
        if (CAIAgent* owner = other->GetAIAgent()) {
            if (owner->IsFront()) {
                DropUnit(other);
            }
            // The merge deletes the army: an agent of another kind (the garrison minister,
            // a plan) would keep it listed, and read it once freed.
            if (owner != this) {
                owner->DropUnit(other);
            }
        }
        SetUnitAgent(*other, nullptr);
        list->Remove(other);
        TraceLog("%s (#%d, %s) merges unit #%d into unit #%d!", NameOf(GetCountry()), GetId().number, GetName(),
                 other->GetId().number, unit->GetId().number);
        RequestMerge(*unit, *other);
        merged = true;
    }
    return merged;
}

std::int32_t CAIAgent::OrderUnitAlongPath(CTQUnit* unit, CProvince* goal, CTQPath& path, std::int32_t skip)
{
    CProvince* start = unit->GetProvince();
    if (start == goal) {
        return 1;
    }
    if (!unit->IsAlive()) {
        return 3;
    }
    if (start == nullptr || goal == nullptr || !path.FindPath(unit, *start, *goal)) {
        return 2;
    }
    DropLast(path, skip);
    if (path.IsEmpty()) {
        HaltUnit(unit);
        return 1;
    }
    SendPath(*unit, path);
    return 0;
}

std::int32_t CAIAgent::MoveUnitTo(CTQUnit* unit, CProvince* goal, std::int32_t skip)
{
    CTQSafeLandPath path;
    return OrderUnitAlongPath(unit, goal, path, skip);
}

bool CAIAgent::SendUnitTo(CTQUnit* unit, CProvince* goal, CTQPath& path, std::int32_t skip)
{
    if (IsTutorial()) {
        return true;
    }
    CProvince* start = unit->GetProvince();
    if (start == goal) {
        CTQUnit* moving = ResolveMovingUnit(unit);
        if (IsCanceled() || IsFinished()) {
            return false;
        }
        HaltUnit(moving);
        AdoptUnit(moving);
        return true;
    }
    if (!unit->IsAlive() || start == nullptr || goal == nullptr || !path.FindPath(unit, *start, *goal)) {
        return false;
    }
    CTQUnit* moving = ResolveMovingUnit(unit);
    if (IsCanceled() || IsFinished()) {
        return false;
    }
    AdoptUnit(moving);
    DropLast(path, skip);
    if (!path.IsEmpty()) {
        SendPath(*moving, path);
    }
    return true;
}

bool CAIAgent::SendUnitToSafely(CTQUnit* unit, CProvince* goal, std::int32_t skip)
{
    CTQSafeLandPath path;
    return SendUnitTo(unit, goal, path, skip);
}

std::int32_t CAIAgent::MoveUnitToArriveBy(CTQUnit* unit, CProvince* goal, const CDate& arrival)
{
    CProvince* start = unit->GetProvince();
    if (start == goal) {
        return 1;
    }
    if (!unit->IsAlive()) {
        return 3;
    }
    CTQLandPath path;
    if (start == nullptr || goal == nullptr || !path.FindPath(unit, *start, *goal)) {
        return 2;
    }
    const std::int32_t days = CTQUnitServer::GetTravelTime(*unit, start->GetProvinceId(), goal->GetProvinceId());
    CDate leave = arrival;
    leave.AddDays(-days);
    auto order = MakeDestination(*unit, *goal, true);
    order->Set(CTQUnitMoveAddDestEventData::date, leave);
    ProcessEventOnServer(order.release());
    return 0;
}
