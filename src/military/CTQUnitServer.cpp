/** @file CTQUnitServer.cpp The unit server's identity, its dispatch, the return of an army to friendly land, and the names in use. */
#include "military/CTQUnitServer.h"

#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "events/CTQEvent.h"
#include "events/EventOrigin.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"
#include "military/CTQUnit.h"

namespace {

CTQUnitServer* g_server = nullptr;

} // namespace

CTQUnitServer::CTQUnitServer()
{
    SetId(kUnitServerId);
}

int CTQUnitServer::HandleEvent(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_UNITMOVE_ADD_DEST:
        return TakeOrder(*event);
    case CTQEVT_TIMER_MONTH:
        ApplyMonthlyAttrition();
        return 0;
    case CTQEVT_UNITSERVERUPDATE:
        return OnStepArrival(event);
    case CTQEVT_GOTO_FRIENDLY_PROVINCE:
        return SendToFriendlyProvince(event);
    default:
        return 0;
    }
}

int CTQUnitServer::TakeOrder(const CTQEvent& event)
{
    const CTQUnitMoveAddDestEvent order(event);
    auto* unit = dynamic_cast<CTQUnit*>(FindDynamicObject(order.Get(CTQUnitMoveAddDestEventData::unit)));
    // A client names the army: it may order only its own country's.
    if (unit == nullptr || !IsFromLocalOrOwner(event, unit->GetOwner().number)) {
        return 0;
    }
    return AddDestination(unit, order.Get(CTQUnitMoveAddDestEventData::destination),
                          order.Get(CTQUnitMoveAddDestEventData::replace), order.Get(CTQUnitMoveAddDestEventData::date));
}

int CTQUnitServer::SendToFriendlyProvince(CTQEvent*)
{
    return 0;
}

bool CTQUnitServer::IsNameInUse(const CTQCountry&, const char*)
{
    return false;
}

void SetInstalledUnitServer(CTQUnitServer* server)
{
    g_server = server;
}

CTQUnitServer* GetInstalledUnitServer()
{
    return g_server;
}
