/** @file CTQUnitServerAttrition.cpp The monthly attrition of the armies, decided by the host and sent to every machine as losses. */
#include "military/CTQUnitServer.h"

#include "core/CountrySlots.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/DivisionEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"

#include <vector>

namespace {

/// Each division of a Mongol horde loses a third of its army's rate.
constexpr float kMongolShare = 1.0F / 3.0F;

/// Queues the division's losses, here and on every machine, with no loss of morale.
void PostAttritionLosses(const CDivision& division, const CMilitaryComposition& losses)
{
    using D = CTQDivisionLossesEventData;
    auto* event = new CTQDivisionLossesEvent;
    event->SetType(CTQEVT_DIVISION_LOSSES);
    event->SetReceiver(division.GetId());
    event->Set(D::losses, losses.GetValues());
    event->Set(D::value3, 0.0F);
    QueueEventLocalAndNet(event);
}

/// The month's losses of one army of the country; it is disbanded when none of its
/// divisions keeps a troop.
void ApplyAttrition(CTQCountry& country, CTQUnit& unit, bool mongol)
{
    if (unit.GetCombat() != nullptr) {
        return;
    }
    const CProvince* province = unit.GetProvince();
    if (province == nullptr) {
        return;
    }
    const float rate = unit.GetAttrition(*province);
    if (rate <= 0.0F) {
        return;
    }
    std::uint32_t count = unit.GetDivisionCount();
    // A division killed below is taken out of the army at once: walk a copy.
    std::vector<CDivision*> divisions;
    for (CDivision* division : unit) {
        divisions.push_back(division);
    }
    for (CDivision* division : divisions) {
        CMilitaryComposition losses = division->GetComposition();
        losses.Scale(mongol ? rate * kMongolShare : rate);
        PostAttritionLosses(*division, losses);
        if (division->GetTroops().GetTotal() - losses.GetTotal() < 1) {
            --count;
            CTQCountry* owner = division->GetCountry() != nullptr ? division->GetCountry() : &country;
            owner->PostKillDivisionEvent(division, 0, 0);
        }
    }
    if (count == 0) {
        country.PostRequestDisbandUnitEvent(unit);
    }
}

} // namespace

void CTQUnitServer::ApplyMonthlyAttrition()
{
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr) {
            continue;
        }
        const bool mongol = country->IsMongol();
        CTQUnitList& units = country->GetUnits();
        // Armies deleted by what the pass processes are only marked until it ends.
        units.Lock();
        for (auto* node = units.GetHead(); node != nullptr; node = node->next) {
            if (node->deleted == 0 && node->data != nullptr) {
                ApplyAttrition(*country, *node->data, mongol);
            }
        }
        units.Unlock();
    }
}
