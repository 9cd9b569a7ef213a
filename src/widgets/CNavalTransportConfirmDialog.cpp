/** @file CNavalTransportConfirmDialog.cpp The sea crossing's cost, its question and the orders and payment on OK. */
#include "widgets/CNavalTransportConfirmDialog.h"

#include "core/CDate.h"
#include "countries/CCrusade.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/EventTypes.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "realm/CCharacter.h"
#include "script/ScoreEffects.h"
#include "world/CProvince.h"
#include "world/CTQLandPath.h"
#include "world/ProvinceTable.h"

#include <algorithm>

// Prices a sea move when the dialog is made and carries it out on confirmation. The constructor
// fixes the cost from the troops, the path length and the faith of the destination's ruler, so
// later changes to the units do not alter what is asked or charged. Between the two steps the
// units are kept as ids, which OnConfirm turns back into units before it posts the orders and the
// payment.
CNavalTransportConfirmDialog::CNavalTransportConfirmDialog(CTQCountry& player, const CTQUnitList& units,
                                                           CProvince& destination, bool shift)
    : player_(player), destination_(destination), shift_(shift)
{
    float factor = 0.0F;
    for (const CTQUnit* unit : units) {
        unitIds_.push_back(unit->GetId());
        factor += unit->GetTotalTroops() / kTroopsPerFactor;
    }
    // A small force pays as a full one: 100 troops give 0.4, raised to 1.
    factor = std::max(factor, 1.0F);
    std::int32_t provinces = 0;
    if (!units.IsEmpty()) {
        const CTQUnit* first = units.GetHead()->data;
        CTQLandPath path;
        // The first unit's path stands for the whole group. With no unit, no start province or no
        // path, the count stays 0 and so does the cost.
        if (CProvince* start = first->GetProvince(); start != nullptr && path.FindPath(first, *start, destination)) {
            provinces = static_cast<std::int32_t>(path.GetCount());
        }
    }
    // 1000 troops over 6 provinces cost 4 * 6 = 24, or 120 with the infidel factor.
    cost_ = factor * static_cast<float>(provinces);
    if (IsInfidelLand()) {
        cost_ *= kInfidelFactor;
    }
}

CNavalTransportConfirmDialog::~CNavalTransportConfirmDialog() = default;

bool CNavalTransportConfirmDialog::IsInfidelLand() const
{
    const CTQCountry* owner = destination_.GetOwner();
    const CCharacter* theirs = owner != nullptr ? owner->GetRuler() : nullptr;
    const CCharacter* ours = player_.GetRuler();
    // An unowned province, or a missing ruler on either side, counts as no infidel land.
    if (theirs == nullptr || ours == nullptr || !theirs->IsOfOtherFaith(*ours)) {
        return false;
    }
    const CCrusade* crusade = GetCrusade();
    if (crusade != nullptr && crusade->IsActive()) {
        return false;
    }
    // Without a target there is no region to spare.
    const CProvince* target = crusade != nullptr && crusade->GetTarget() > 0 ? GetProvince(crusade->GetTarget()) : nullptr;
    return target == nullptr || target->GetRegionIndex() != destination_.GetRegionIndex();
}

std::string CNavalTransportConfirmDialog::GetText() const
{
    return FormatText(LookupText("CONFIRMNAVALTRA"), destination_.GetName(), static_cast<double>(cost_));
}

void CNavalTransportConfirmDialog::OnConfirm()
{
    CTQUnitList units;
    for (const CTQID& id : unitIds_) {
        // A unit that no longer exists is not found and drops out of the order.
        if (CTQUnit* unit = CTQCountry::FindUnit(id)) {
            units.AddTail(unit);
        }
    }
    const auto destination = static_cast<std::uint32_t>(destination_.GetProvinceId());
    if (!units.IsEmpty()) {
        if (shift_) {
            units.PostMoveOrders(destination, CDate{}, false);
        } else {
            units.PostQueuedMoveOrders(destination, CDate{});
        }
    }
    if (const CCharacter* ruler = player_.GetRuler()) {
        // The amount is negative because it is taken from the ruler; without a ruler nothing is
        // charged.
        PostCharacterAmount(CTQEVT_GOLD, -cost_, ruler->GetId());
    }
}
