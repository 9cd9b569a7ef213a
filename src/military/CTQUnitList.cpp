/** @file CTQUnitList.cpp What a list of armies sums and answers, and the orders and refreshes it hands to its armies. */
#include "military/CTQUnitList.h"

#include "core/CountrySlots.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "drawing/CSpriteHandle.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"

#include <array>
#include <memory>

namespace {

/// The slot of the army's owner; -1 without one.
std::int32_t OwnerSlot(const CTQUnit& unit)
{
    const CTQCountry* owner = unit.GetOwnerCountry();
    // The -1 lets GetStrongestOwner drop armies without an owner by its range check.
    return owner != nullptr ? owner->GetId().number : -1;
}

} // namespace

float CTQUnitList::GetTotalTroops() const
{
    // An empty list sums to 0.
    float total = 0.0F;
    for (const CTQUnit* unit : *this) {
        total += unit->GetTotalTroops();
    }
    return total;
}

CMilitaryComposition CTQUnitList::GetComposition() const
{
    CMilitaryComposition total;
    for (const CTQUnit* unit : *this) {
        total.Add(unit->GetComposition());
    }
    return total;
}

std::uint32_t CTQUnitList::CountDivisions() const
{
    std::uint32_t divisions = 0;
    for (const CTQUnit* unit : *this) {
        divisions += unit->GetDivisionCount();
    }
    return divisions;
}

std::uint32_t CTQUnitList::CountDivisionsOf(const CTQCountry& country) const
{
    std::uint32_t divisions = 0;
    for (const CTQUnit* unit : *this) {
        // Countries are compared by address, so this relies on one object standing for each
        // country.
        if (unit->GetOwnerCountry() == &country) {
            divisions += unit->GetDivisionCount();
        }
    }
    return divisions;
}

std::uint32_t CTQUnitList::CountEnemyDivisions(const CTQCountry& country) const
{
    std::uint32_t divisions = 0;
    for (const CTQUnit* unit : *this) {
        const CTQCountry* owner = unit->GetOwnerCountry();
        // The war is asked from the army owner's side, whereas CountHostileDivisions asks the
        // given country. The two differ if just one side holds the war. Armies without an owner
        // are not counted.
        if (owner != nullptr && owner->IsAtWarWith(country.GetId().number)) {
            divisions += unit->GetDivisionCount();
        }
    }
    return divisions;
}

std::uint32_t CTQUnitList::CountHostileDivisions(const CTQCountry& country) const
{
    std::uint32_t divisions = 0;
    for (const CTQUnit* unit : *this) {
        const CTQCountry* owner = unit->GetOwnerCountry();
        // Here it is the given country that is asked about the war, not the owner of the army.
        if (owner != nullptr && country.IsAtWarWith(owner->GetId().number)) {
            divisions += unit->GetDivisionCount();
        }
    }
    return divisions;
}

float CTQUnitList::GetWeightedSize() const
{
    float total = 0.0F;
    for (const CTQUnit* unit : *this) {
        total += unit->GetWeightedSize();
    }
    return total;
}

CTQCountry* CTQUnitList::GetStrongestOwner() const
{
    // One running total per country slot, so a country with several armies is judged by their sum
    // after a single walk.
    std::array<std::uint32_t, kCountrySlotCount> divisions{};
    std::int32_t best = -1;
    for (const CTQUnit* unit : *this) {
        const std::int32_t slot = OwnerSlot(*unit);
        if (slot < 0 || slot >= kCountrySlotCount) {
            continue;
        }
        const auto index = static_cast<std::size_t>(slot);
        divisions[index] += unit->GetDivisionCount();
        // The lead changes only when a total goes above the leader's. With armies of A 3, B 3, B
        // 1, A leads after the second army and B takes over with 4. The first owner met leads even
        // with no divisions.
        if (best < 0 || divisions[index] > divisions[static_cast<std::size_t>(best)]) {
            best = slot;
        }
    }
    // Null also if no army in the list has an owner with a valid slot.
    return best < 0 ? nullptr : GetCountryAt(best);
}

CCharacter* CTQUnitList::GetBestCommander() const
{
    CCharacter* best = nullptr;
    // Starts below zero so that a commander whose titles weigh nothing can still be chosen. The
    // strict comparison below leaves a tie with the earlier one.
    std::int32_t bestWeight = -1;
    for (const CTQUnit* unit : *this) {
        CCharacter* commander = unit->GetBestCommander();
        if (commander == nullptr) {
            continue;
        }
        if (const std::int32_t weight = CTQUnit::GetCommanderWeight(*commander); weight > bestWeight) {
            bestWeight = weight;
            best = commander;
        }
    }
    return best;
}

CCharacter* CTQUnitList::GetFirstCommander() const
{
    for (const CTQUnit* unit : *this) {
        // Armies without a commander are passed over, so the answer may come from a later army
        // than the first.
        if (CCharacter* commander = unit->GetBestCommander()) {
            return commander;
        }
    }
    return nullptr;
}

CCharacter* CTQUnitList::GetHostileCommander(const CTQCountry& country) const
{
    for (const CTQUnit* unit : *this) {
        CCharacter* commander = unit->GetBestCommander();
        // It is the commander's own country that is tested, which need not be the owner of the
        // army he leads.
        const CTQCountry* side = commander != nullptr ? commander->GetCountry() : nullptr;
        if (side != nullptr && country.IsAtWarWith(side->GetId().number)) {
            return commander;
        }
    }
    return nullptr;
}

CTQUnit* CTQUnitList::FindByCommander(std::int32_t characterNumber) const
{
    for (CTQUnit* unit : *this) {
        const CCharacter* commander = unit->GetBestCommander();
        // Only each army's best commander is compared, so a character who is in an army but is not
        // its best is not found.
        if (commander != nullptr && commander->GetId().number == characterNumber) {
            return unit;
        }
    }
    return nullptr;
}

bool CTQUnitList::ContainsOwner(const CTQCountry* country) const
{
    for (const CTQUnit* unit : *this) {
        // A null country matches an army that has no owner.
        if (unit->GetOwnerCountry() == country) {
            return true;
        }
    }
    return false;
}

bool CTQUnitList::AllInSameProvince() const
{
    const auto* head = GetHead();
    // An empty list has no province to compare with, so it answers false, though no two armies
    // disagree.
    if (head == nullptr) {
        return false;
    }
    const std::uint32_t province = head->data->GetProvinceId();
    for (const CTQUnit* unit : *this) {
        if (unit->GetProvinceId() != province) {
            return false;
        }
    }
    return true;
}

bool CTQUnitList::AllHostileTo(const CTQCountry* country) const
{
    if (country == nullptr || IsEmpty()) {
        return false;
    }
    for (const CTQUnit* unit : *this) {
        const CTQCountry* owner = unit->GetOwnerCountry();
        // A single army without an owner, or whose owner is not at war with the country, makes the
        // whole answer false.
        if (owner == nullptr || !owner->IsAtWarWith(country->GetId().number)) {
            return false;
        }
    }
    return true;
}

bool CTQUnitList::CanFight(const CTQUnit* unit) const
{
    if (unit == nullptr || IsEmpty()) {
        return false;
    }
    for (const CTQUnit* listed : *this) {
        // Each listed army is asked about the given one, not the other way round, and the first
        // refusal decides.
        if (!listed->CanFight(*unit)) {
            return false;
        }
    }
    return true;
}

bool CTQUnitList::AnyHostileTo(const CTQUnit* unit) const
{
    if (unit == nullptr) {
        return false;
    }
    for (const CTQUnit* listed : *this) {
        // One hostile army is enough, where CanFight needs all of them to agree. An empty list
        // gives false.
        if (listed->AreHostile(*unit)) {
            return true;
        }
    }
    return false;
}

bool CTQUnitList::AllCanEnter(const CProvince& province) const
{
    for (const CTQUnit* unit : *this) {
        // The first army that may not enter stops the whole group.
        if (!unit->CanEnterProvince(province)) {
            return false;
        }
    }
    return true;
}

bool CTQUnitList::AnyInCombat() const
{
    for (const CTQUnit* unit : *this) {
        if (unit->GetCombat() != nullptr) {
            return true;
        }
    }
    return false;
}

bool CTQUnitList::AnyRetreating() const
{
    for (const CTQUnit* unit : *this) {
        if (unit->IsRetreating()) {
            return true;
        }
    }
    return false;
}

void CTQUnitList::Append(CTQUnit* unit)
{
    AddTail(unit);
    unit->ShowArrow();
}

// The other list must not be this one, since this list is walked while the other grows. The order
// is kept, and the armies themselves are not touched.
void CTQUnitList::MoveAllTo(CTQUnitList& other)
{
    for (CTQUnit* unit : *this) {
        other.AddTail(unit);
    }
    RemoveAll();
}

void CTQUnitList::SetFiguresPosition(std::int32_t x, std::int32_t y)
{
    for (CTQUnit* unit : *this) {
        if (UnitFigure* figure = unit->GetFigure()) {
            figure->SetPosition(x, y);
        }
    }
}

void CTQUnitList::AnimateAll()
{
    for (const CTQUnit* unit : *this) {
        // An army has no flag if its picture could not be made into a sprite.
        if (CSpriteHandle* flag = unit->GetFlag()) {
            flag->Animate();
        }
    }
}

void CTQUnitList::RefreshProvinceStatus()
{
    for (CTQUnit* unit : *this) {
        const CProvince* province = unit->GetProvince();
        // An army in no province keeps the exile mark and the flag it had.
        if (unit->GetProvinceId() == 0 || province == nullptr) {
            continue;
        }
        const CTQCountry* owner = unit->GetOwnerCountry();
        // An army without an owner counts as exiled. The mark is set before the flag is shown,
        // because the flag's picture depends on it.
        unit->SetExiled(owner == nullptr || !owner->HasProvinceAccess(*province));
        // ShowNormalFlag would clear the retreat, so a retreating army gets its new exile mark but
        // keeps its flag.
        if (!unit->IsRetreating()) {
            unit->ShowNormalFlag();
        }
    }
}

void CTQUnitList::PostMoveOrders(std::uint32_t destination, const CDate& date, bool replace) const
{
    for (const CTQUnit* unit : *this) {
        // A retreating army is left out without notice while the rest of the list still gets its
        // orders.
        if (unit->IsRetreating()) {
            continue;
        }
        // Each army gets an event of its own, which the pointer owns until release hands it over
        // below.
        auto order = std::make_unique<CTQUnitMoveAddDestEvent>();
        order->SetType(CTQEVT_UNITMOVE_ADD_DEST);
        order->SetReceiver(kUnitServerId);
        order->Set(CTQUnitMoveAddDestEventData::unit, unit->GetId());
        // The event carries the province in 16 bits, so the destination must be below 65,536.
        order->Set(CTQUnitMoveAddDestEventData::destination, static_cast<std::uint16_t>(destination));
        order->Set(CTQUnitMoveAddDestEventData::replace, replace);
        order->Set(CTQUnitMoveAddDestEventData::date, date);
        ProcessEventOnServer(order.release());
    }
}

void CTQUnitList::PostQueuedMoveOrders(std::uint32_t destination, const CDate& date) const
{
    // Despite the name nothing is added behind the present path: the flag passed here is the one
    // that replaces it.
    PostMoveOrders(destination, date, true);
}
