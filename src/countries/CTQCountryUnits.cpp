/** @file CTQCountryUnits.cpp The country's armies: raising and removing them, and the return of occupied land after a change of war. */
#include "countries/CTQCountry.h"

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "countries/CountrySubscribers.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "events/UnitEvents.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "military/UnitDisplay.h"
#include "military/UnitNotices.h"
#include "world/CProvince.h"
#include "world/ProvinceMessages.h"
#include "world/ProvinceTable.h"

#include <memory>

namespace {

/// A rebel army rises where the local player holds the land.
constexpr std::int32_t kRebelsRiseMessage = 17;
// The local player's army is gone: one that wasted away on the march, or one that
// ended anywhere else (destroyed in the field, or disbanded with no troop left).
constexpr std::int32_t kArmyWastedMessage = 20;
constexpr std::int32_t kArmyLostMessage = 19;

/// A siege that has begun but not yet taken the province.
bool IsUnderSiege(const CProvince& province)
{
    return province.GetOccupied() > 0.0F && province.GetOccupied() < 2.0F;
}

/// The slot of a country; 0 without one.
std::int32_t SlotOf(const CTQCountry* country)
{
    return country != nullptr ? country->GetId().number : 0;
}

} // namespace

CTQUnit* CTQCountry::CreateUnit(std::int32_t provinceId, CTQID unitId)
{
    CProvince* province = FindProvince(provinceId);
    if (IsId(kRebelSlot) && province != nullptr) {
        const CTQCountry* controller = province->GetController();
        const CTQCountry* owner = province->GetOwner();
        if ((controller != nullptr && controller->IsLocalPlayer())
            || (controller != nullptr && controller->IsId(kRebelSlot) && owner != nullptr && owner->IsLocalPlayer())) {
            PostProvinceMessage(kRebelsRiseMessage, SlotOf(controller), "", province->GetName(), "", provinceId);
        }
    }
    auto* unit = new CTQUnit(unitId, this);
    unit->SetInProvince(static_cast<std::uint32_t>(provinceId));
    if (province != nullptr) {
        province->AddUnit(unit);
    }
    units_.AddTail(unit);
    if (IsId(kRebelSlot) && province != nullptr) {
        NotifyCountryPairSubscribers(kRebelsRaisedTopic, kRebelsRaisedHook, 0, this, *province);
    }

    auto finished = std::make_unique<CTQUnitFinishedEvent>();
    finished->SetType(CTQEVT_UNIT_FINISH);
    finished->SetReceiver(unitId);
    finished->Set(CTQUnitFinishedEventData::flag, true);
    ProcessAndDeleteEvent(finished.release());
    return unit;
}

int CTQCountry::DeleteUnit(CTQID unitId)
{
    CTQUnit* unit = FindUnit(unitId);
    if (unit == nullptr) {
        return 0;
    }
    // The computer players hear of it once, while it still stands in its province.
    if (!unit->IsBeingDeleted()) {
        NotifyUnitDeleting(*unit);
    }
    units_.Remove(unit);
    if (!unit->IsBeingDeleted() && IsLocalPlayer() && unit->GetTotalTroops() < 1.0F) {
        const CProvince* province = unit->GetProvince();
        PostProvinceMessage(unit->IsMoving() ? kArmyWastedMessage : kArmyLostMessage, GetId().number, "", unit->GetName(),
                            province != nullptr ? province->GetName() : "", static_cast<std::int32_t>(unit->GetProvinceId()));
    }
    if (unit->IsSelected()) {
        DeselectUnit(*unit);
    }
    unit->QuitCombat();
    if (CProvince* province = unit->GetProvince()) {
        province->RemoveUnit(unit);
    }
    // A second deletion of the same unit ends here: its kill is queued already.
    if (unit->IsBeingDeleted()) {
        return 0;
    }
    // Where it stood, a frozen copy of its figure fades away.
    if (const UnitFigure* figure = unit->GetFigure()) {
        MakeFadingCopy(*figure, static_cast<std::int32_t>(unit->GetProvinceId()));
    }
    unit->SetBeingDeleted(true);
    auto kill = std::make_unique<CTQIdentityEvent>();
    kill->SetType(CTQEVT_KILL);
    kill->SetReceiver(unitId);
    kill->Set(CTQIdentityEventData::id, unitId);
    QueueEvent(kill.release());
    // The kill deletes the army through its id alone; until it runs, the army is its
    // owner's to free.
    if (CTQCountry* owner = unit->GetOwnerCountry()) {
        owner->disbandedUnits_.AddTail(unit);
    }
    return 0;
}

void CTQCountry::FreeDisbandedUnits()
{
    // Each army leaves the list as it goes: the walk is over a copy.
    const CList<CTQUnit*> disbanded(disbandedUnits_);
    disbandedUnits_.RemoveAll();
    for (CTQUnit* unit : disbanded) {
        delete unit;
    }
}

void CTQCountry::RefreshAfterWarChange(bool release)
{
    // Its armies' access changes with the war: each may now stand exiled, or no longer.
    units_.RefreshProvinceStatus();
    if (!release) {
        return;
    }
    // Giving a province back takes it out of the list walked.
    const CList<std::int32_t> controlled(controlledProvinces_);
    for (const std::int32_t id : controlled) {
        CProvince* province = FindProvince(id);
        if (province == nullptr) {
            continue;
        }
        CTQCountry* owner = province->GetOwner();
        if (IsUnderSiege(*province)) {
            if (HasHostileArmyIn(*province)) {
                continue;
            }
            province->SetOccupied(0.0F);
            if (IsServer() && owner != nullptr && province->GetController() != owner) {
                auto change = std::make_unique<CTQProvChangeEvent>();
                change->SetType(CTQEVT_PROVCHANGECONTROL);
                change->SetReceiver(owner->GetId());
                change->Set(CTQProvChangeEventData::province, id);
                ProcessEventLocalAndNet(change.release());
            }
        } else if (owner != nullptr && owner != this && !IsAtWarWith(owner->GetId().number)) {
            province->SetController(owner);
        }
    }
}

bool CTQCountry::HasHostileArmyIn(CProvince& province) const
{
    for (const CTQUnit* unit : province.GetUnits()) {
        const CTQCountry* owner = unit->GetOwnerCountry();
        if (owner != nullptr && owner != this && IsAtWarWith(owner->GetId().number) && !unit->IsRetreating()) {
            return true;
        }
    }
    return false;
}
