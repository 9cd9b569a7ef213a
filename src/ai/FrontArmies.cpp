/** @file FrontArmies.cpp What a front asks of an army and its country. */
#include "ai/FrontArmies.h"

#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"

namespace {

/// A division moves only between armies standing together; a refused move changes nothing.
bool MoveDivision(CTQCountry& country, const CTQUnit& from, const CTQUnit& into, const CDivision* division)
{
    // The event reports no result here, so success is read from the source army's count, which
    // must have dropped by the time the call returns.
    const std::uint32_t before = from.GetDivisionCount();
    country.PostAddDivisionEventToUnit(into, division);
    return from.GetDivisionCount() < before;
}

} // namespace

std::int32_t CountrySlot(const CTQCountry* country)
{
    return country != nullptr ? country->GetId().number : 0;
}

std::int32_t DivisionsOf(const CTQUnit* army)
{
    return static_cast<std::int32_t>(army->GetDivisionCount());
}

bool IsIdleArmy(const CTQUnit* army)
{
    return !army->IsMoving() && !army->IsRetreating() && army->GetCombat() == nullptr;
}

bool HasHostileArmy(const CProvince& province, const CTQCountry& country)
{
    for (const CTQUnit* army : province.GetUnits()) {
        // An army without an owner country is asked about as slot 0, so it can count as hostile.
        if (country.IsAtWarWith(CountrySlot(army->GetOwnerCountry()))) {
            return true;
        }
    }
    return false;
}

bool IsControllerAtWar(const CProvince& province, const CTQCountry& country)
{
    const CTQCountry* controller = province.GetController();
    // Unlike an army without an owner, a province without a controller is never asked about as
    // slot 0: the null check answers false first.
    return controller != nullptr && country.IsAtWarWith(CountrySlot(controller));
}

CTQUnit* CreateArmyAt(CTQCountry& country, std::int32_t provinceId)
{
    // The id is drawn before the event so that the new army can be looked up by it afterwards. If
    // the lookup finds nothing, the cast passes the null on.
    const CTQID id = NewDynamicId();
    country.PostCreateArmyEvent(id, provinceId);
    return dynamic_cast<CTQUnit*>(FindDynamicObject(id));
}

bool MoveLastDivision(CTQCountry& country, const CTQUnit& from, const CTQUnit& into)
{
    // The tail is checked first because an empty army has no node to read a division from.
    return from.GetTail() != nullptr && MoveDivision(country, from, into, from.GetTail()->data);
}

bool MoveFirstDivision(CTQCountry& country, const CTQUnit& from, const CTQUnit& into)
{
    return from.GetHead() != nullptr && MoveDivision(country, from, into, from.GetHead()->data);
}
