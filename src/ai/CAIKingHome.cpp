/** @file CAIKingHome.cpp The king brings armies home: from foreign land at peace, and its idle strays from the land of its friends. */
#include "ai/CAIKing.h"

#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/UnitEvents.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/CTQLandPath.h"

// Does nothing in wartime. At peace, each exiled army that stands still is ordered to the capital,
// and one already moving is left to finish its march, so repeated calls don't interrupt it.
void CAIKing::SendArmiesHome()
{
    CTQCountry* country = GetCountry();
    if (country->IsAtWar()) {
        return;
    }
    CProvince* capital = country->GetCapital();
    // Walks a copy, so that orders or disbanding which change the country's list can't upset the
    // loop.
    for (CTQUnit* unit : CTQUnitList(country->GetUnits())) {
        if (!unit->IsExiled() || unit->IsMoving()) {
            continue;
        }
        CTQLandPath path;
        // The null tests must precede FindPath, which takes both provinces by reference. An army
        // that can't reach the capital by land gets a disband request instead of a march.
        if (capital == nullptr || unit->GetProvince() == nullptr
            || !path.FindPath(unit, *unit->GetProvince(), *capital)) {
            country->PostRequestDisbandUnitEvent(*unit);
            return;
        }
        using D = CTQUnitMoveAddDestEventData;
        auto order = MakeEvent<CTQUnitMoveAddDestEvent>(CTQEVT_UNITMOVE_ADD_DEST, kUnitServerId);
        order->Set(D::unit, unit->GetId());
        order->Set(D::destination, static_cast<std::uint16_t>(capital->GetProvinceId()));
        order->Set(D::replace, true);
        order->Set(D::date, GetCurrentDate());
        order->SetProcessLocal(true);
        // The order is carried out at once, not queued, and release hands its ownership to the
        // function that deletes it.
        ProcessAndDeleteEvent(order.release());
    }
}

// Considers only the country's own idle units under the garrison or the king; units under plans
// are left to them.
void CAIKing::SendStraysHome()
{
    CTQCountry* country = GetCountry();
    for (CTQUnit* unit : CTQUnitList(country->GetUnits())) {
        const CAIAgent* agent = unit->GetAIAgent();
        const CProvince* at = unit->GetProvince();
        if (agent == nullptr || !(agent->IsGarrison() || agent->IsKing()) || unit->GetOwnerCountry() != country
            || unit->IsMoving() || unit->IsRetreating() || unit->GetCombat() != nullptr || at == nullptr) {
            continue;
        }
        CTQCountry* controller = at->GetController();
        // Land under the same top liege counts as home, and on enemy land the unit stays, so what
        // remains is land of others with whom the country is at peace.
        if (controller == nullptr || controller->GetTopLiege() == country->GetTopLiege()
            || country->IsAtWarWith(controller->GetId().number)) {
            continue;
        }
        // Takes the first land area whose first province accepts the move, a result of 0 counting
        // as success; this is list order, not nearest first. Areas without provinces are skipped
        // because they have no head node, and if no move succeeds the unit stays where it is.
        for (CTQLandArea* area : country->GetLandAreas()) {
            if (!area->GetProvinces().IsEmpty() && MoveUnitTo(unit, area->GetProvinces().GetHead()->data, 0) == 0) {
                break;
            }
        }
    }
}
