/** @file CTQUnitServer.cpp The unit server's identity, its dispatch, the return of an army to friendly land, and the names in use. */
#include "military/CTQUnitServer.h"

#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "events/CTQEvent.h"
#include "events/EventOrigin.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/ProvinceEvents.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "platform/win32/WinStrings.h"

namespace {

CTQUnitServer* g_server = nullptr;

/// The two texts are equal but for the case of their letters.
bool EqualIgnoringCase(const char* first, const char* second)
{
    return first != nullptr && second != nullptr && Windows::stricmp(first, second) == 0;
}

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

int CTQUnitServer::SendToFriendlyProvince(CTQEvent* event)
{
    auto* unit = dynamic_cast<CTQUnit*>(FindDynamicObject(CTQPhantomZoneEvent(*event).Get(CTQPhantomZoneEventData::unit)));
    if (unit == nullptr || unit->CanEnterProvince(unit->GetProvinceId())) {
        return 0;
    }
    const CTQCountry* owner = unit->GetOwnerCountry();
    if (owner == nullptr) {
        return 0;
    }
    // Only this machine runs the unit server: the placing goes to every machine, or
    // the others would keep the army where it stood.
    auto* place = new CTQProvEvent;
    place->SetType(CTQEVT_SET_IN_PROVINCE);
    place->SetReceiver(unit->GetId());
    place->Set(CTQProvEventData::province, owner->GetCapitalId());
    ProcessEventLocalAndNet(place);
    return 0;
}

bool CTQUnitServer::IsNameInUse(CTQCountry& country, const char* name)
{
    const auto same = [name](const char* other) { return EqualIgnoringCase(name, other); };
    for (const CTQUnit* unit : country.GetUnits()) {
        if (same(unit->GetName())) {
            return true;
        }
        for (const CDivision* division : *unit) {
            if (same(division->GetName())) {
                return true;
            }
        }
    }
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
