/** @file RegimentRaising.cpp Creating a regiment at once and its army. */
#include "countries/RegimentRaising.h"

#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "events/DivisionEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "realm/CAdvanceTuple.h"

// Raises a regiment in two steps joined by the division's id. The creation event is processed
// before the first function returns; the second looks the id up and posts the division into a new
// army.
CTQID CreateDivisionAtOnce(const RegimentOrder& order)
{
    using D = CTQDivisionEventData;
    const CTQID divisionId = NewDynamicId();
    auto* create = new CTQDivisionEvent;
    create->SetType(CTQEVT_CREATE_DIVISION);
    create->SetReceiver(kRealmRequestId);
    // Drawn here, not by the receiver, so the id can be returned after the event is deleted.
    create->Set(D::division, divisionId);
    create->Set(D::value, static_cast<std::uint32_t>(order.provinceId));
    create->Set(D::second, order.commander);
    create->Set(D::value1, order.culture);
    create->Set(D::advances, order.advances.GetWords());
    create->Set(D::troops, order.troops.GetValues());
    create->Set(D::flag1, 0U);
    create->Set(D::flag2, 0U);
    create->Set(D::flag3, order.mercenaries ? 1U : 0U);
    create->Set(D::value2, static_cast<std::uint32_t>(order.countrySlot));
    ProcessAndDeleteEvent(create);
    return divisionId;
}

void PostArmyOfDivision(CTQCountry& country, std::int32_t provinceId, CTQID division)
{
    const CTQID army = NewDynamicId();
    // Posted before the division's event, which names this army.
    country.PostCreateArmyEvent(army, provinceId);
    // Looked up at posting time, so call this only after the division is registered; an object of
    // another class becomes null.
    country.PostAddDivisionEvent(army, dynamic_cast<CDivision*>(FindDynamicObject(division)));
}
