/** @file RaiseRegiment.cpp Creating an effect's regiment and its army. */
#include "script/RaiseRegiment.h"

#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "events/DivisionEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "realm/CAdvanceTuple.h"

// Builds a division creation request, has it processed on the spot, then posts a new army and the
// division's move into it. The division's id is drawn beforehand, because it is the only link
// between the request and the finished object. The request must be processed before the last call,
// which looks the division up by that id.
void RaiseRegiment(CTQCountry& country, const RegimentOrder& order)
{
    using D = CTQDivisionEventData;
    const CTQID divisionId = NewDynamicId();
    auto* create = new CTQDivisionEvent;
    create->SetType(CTQEVT_CREATE_DIVISION);
    create->SetReceiver(kRealmRequestId);
    create->Set(D::division, divisionId);
    create->Set(D::value, static_cast<std::uint32_t>(order.provinceId));
    create->Set(D::second, order.commander);
    create->Set(D::value1, order.culture);
    create->Set(D::advances, order.advances.GetWords());
    create->Set(D::troops, order.strength.GetValues());
    create->Set(D::flag1, 0U);
    create->Set(D::flag2, 0U);
    create->Set(D::flag3, order.mercenaries ? 1U : 0U);
    create->Set(D::value2, static_cast<std::uint32_t>(country.GetId().number));
    ProcessAndDeleteEvent(create);

    // The army also gets its id in advance, so that both posts can name it; the army's creation
    // has to be posted before the division is added to it.
    const CTQID armyId = NewDynamicId();
    country.PostCreateArmyEvent(armyId, order.provinceId);
    country.PostAddDivisionEvent(armyId, dynamic_cast<CDivision*>(FindDynamicObject(divisionId)));
}
