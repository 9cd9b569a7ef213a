/** @file CCountryDivisionEffect.cpp Regiments lost by a scripted event: killed, or gone over to the enemy. */
#include "script/CCountryDivisionEffect.h"

#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/DivisionEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "script/RealmRelations.h"
#include "world/CProvince.h"

#include <memory>
#include <vector>

// Takes one regiment, drawn at random, from a country's armies, either killing it or sending it
// over to another country. Prepare must run first: it draws the division and keeps only its id.
// Describe and Execute look that id up again through FindDivisionInArmy, and do nothing if the
// division has gone or no longer stands in an army.
CTQID CCountryDivisionEffect::DrawDivision(CTQCountry& country, bool mercenariesOnly)
{
    std::vector<CTQID> candidates;
    for (const CTQUnit* army : country.GetUnits()) {
        for (const CDivision* division : *army) {
            if (!mercenariesOnly || division->IsMercenary()) {
                candidates.push_back(division->GetId());
            }
        }
    }
    // Must come before the remainder below, which would divide by zero on an empty list.
    if (candidates.empty()) {
        return CTQID{};
    }
    // The remainder brings the draw into the list's range: a draw of 17 among 5 candidates picks
    // index 2.
    return candidates[static_cast<std::size_t>(GameRand()) % candidates.size()];
}

CDivision* CCountryDivisionEffect::FindDivisionInArmy(CTQID id)
{
    // The cast gives null both for an id that finds nothing and for an object that is not a
    // division.
    auto* division = dynamic_cast<CDivision*>(FindDynamicObject(id));
    return division != nullptr && division->GetUnit() != nullptr ? division : nullptr;
}

const char* CCountryDivisionEffect::ArmyProvinceName(const CDivision& division)
{
    const CProvince* province = division.GetUnit() != nullptr ? division.GetUnit()->GetProvince() : nullptr;
    return province != nullptr ? province->GetName() : nullptr;
}

void CCharacterRemoveRegimentEffect::Prepare(const TQEventScope& scope)
{
    // Cleared first, so that a repeated Prepare without a country does not leave the previous draw
    // in place.
    divisionId_ = CTQID{};
    if (CTQCountry* country = GetCountry(scope)) {
        divisionId_ = DrawDivision(*country, false);
    }
}

void CCharacterRemoveRegimentEffect::Execute(const TQEventScope& scope)
{
    const CTQCountry* country = GetCountry(scope);
    const CDivision* division = FindDivisionInArmy(divisionId_);
    const CTQCountry* holder = division != nullptr ? division->GetCountry() : nullptr;
    // The server alone goes on to post the kill. The holder is asked for now, not in Prepare,
    // because the division may have changed country since.
    if (!IsServer() || country == nullptr || holder == nullptr) {
        return;
    }
    // The country that holds the division takes it out of its army; armies leave
    // the killing of their divisions to it.
    using D = CTQKillDivisionEventData;
    auto kill = std::make_unique<CTQKillDivisionEvent>();
    kill->SetType(CTQEVT_KILL_DIVISION);
    kill->SetReceiver(holder->GetId());
    kill->Set(D::division, division->GetId());
    kill->Set(D::flag1, 1U);
    kill->Set(D::flag2, 0U);
    // The scope's country travels as the value, apart from the receiver, which is the division's
    // present holder.
    kill->Set(D::value, country->GetId().number);
    QueueEventLocalAndNet(kill.release());
}

void CCharacterRemoveRegimentEffect::Describe(CEffectDescription& text, const TQEventScope&)
{
    const CDivision* division = FindDivisionInArmy(divisionId_);
    const char* place = division != nullptr ? ArmyProvinceName(*division) : nullptr;
    if (place != nullptr) {
        AppendEffectText(text, "EE_CHAR_REMOVE_REGIMENT", place);
    }
}

void CMercenaryDefectionEffect::Prepare(const TQEventScope& scope)
{
    divisionId_ = CTQID{};
    // The rebels are the fallback; they stay the receiver unless an enemy with a country is found
    // below.
    receiverSlot_ = kRebelSlot;
    const CCharacter* character = GetCharacter(scope);
    CTQCountry* country = character != nullptr ? character->GetCountry() : nullptr;
    if (country == nullptr) {
        return;
    }
    const std::vector<CCharacter*> enemies = GetWarEnemies(*character);
    // Only the first enemy counts. If he has no country, the later ones are not tried and the
    // rebels remain.
    if (const CTQCountry* enemyCountry = !enemies.empty() ? enemies.front()->GetCountry() : nullptr) {
        receiverSlot_ = enemyCountry->GetId().number;
    }
    divisionId_ = DrawDivision(*country, true);
}

void CMercenaryDefectionEffect::Execute(const TQEventScope&)
{
    CDivision* division = FindDivisionInArmy(divisionId_);
    CTQCountry* receiver = GetCountryAt(receiverSlot_);
    if (division == nullptr || receiver == nullptr) {
        return;
    }
    // FindDivisionInArmy returns only divisions that have an army, so this dereference cannot meet
    // null.
    const CTQUnit& army = *division->GetUnit();
    // In an army of 3, the drawn division first moves to a new army in the same province, so the
    // other 2 keep their side. An army of 1 skips this and changes sides as it is.
    if (army.GetDivisionCount() > 1) {
        const CTQID newArmy = NewDynamicId();
        const CProvince* province = army.GetProvince();
        receiver->PostCreateArmyEvent(newArmy, province != nullptr ? province->GetProvinceId() : 0);
        // Comes after the creation, since it refers to the new army by its id.
        receiver->PostAddDivisionEvent(newArmy, division);
    }
    // The army that holds the division now: its own, when it has just left a larger one.
    if (division->GetUnit() == nullptr) {
        return;
    }
    using D = CTQUnitEventData;
    auto defect = std::make_unique<CTQUnitEvent>();
    defect->SetType(CTQEVT_SWITCH_ALLEGIANCE);
    defect->SetReceiver(receiver->GetId());
    // Asks the division for its army again: the reference above still means the army it was drawn
    // from, and using that after a split would send the remaining divisions over instead.
    defect->Set(D::unit, division->GetUnit()->GetId());
    defect->Set(D::flag, 1U);
    QueueEventLocalAndNet(defect.release());
}

void CMercenaryDefectionEffect::Describe(CEffectDescription& text, const TQEventScope&)
{
    const CDivision* division = FindDivisionInArmy(divisionId_);
    const char* place = division != nullptr ? ArmyProvinceName(*division) : nullptr;
    if (place != nullptr) {
        AppendEffectText(text, "EE_CHAR_MERCENARIES_DEFECT", place, GetIdName(receiverSlot_));
    }
}
