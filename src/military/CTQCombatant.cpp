/** @file CTQCombatant.cpp A battle side: armies joining and leaving, its countries, its queries and the end of its part. */
#include "military/CTQCombatant.h"

#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/DebugLog.h"
#include "military/CDivision.h"
#include "military/CTQCombat.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "military/CTQUnitServer.h"
#include "realm/CCharacter.h"

namespace {

/// The religions whose rulers fight on the crusade's side.
constexpr std::int32_t kCatholic = 0;
constexpr std::int32_t kOrthodox = 1;

/// The division states in which its troops no longer count for the side.
constexpr std::int32_t kLostState = 1;

/// The country slot of the army's owner; 0 for none.
std::int32_t OwnerSlot(const CTQUnit& army)
{
    // Slot 0 stands for no owner; the callers test for it so that it never enters the country
    // list.
    return army.GetOwnerCountry() != nullptr ? army.GetOwnerCountry()->GetId().number : 0;
}

} // namespace

// combat_ stays null until SetCombat is called. That must happen before armies are added or
// removed, the enemy is asked for or the combat is ended, since those use combat_ without a test.
CTQCombatant::CTQCombatant(bool attacker) : attacker_(attacker ? 1 : 0) {}

CTQCombatant::~CTQCombatant() = default;

std::vector<CTQUnit*> CTQCombatant::CopyUnits() const
{
    // Copies the pointers only; the armies themselves are shared with the list.
    std::vector<CTQUnit*> armies;
    armies.reserve(GetUnits().GetCount());
    for (CTQUnit* army : GetUnits()) {
        armies.push_back(army);
    }
    return armies;
}

const char* CTQCombatant::TraceName() const
{
    return combat_ != nullptr ? combat_->GetName() : "";
}

CTQCombatant& CTQCombatant::GetEnemy() const
{
    return attacker_ != 0 ? combat_->GetDefender() : combat_->GetAttacker();
}

// ---------------------------------------------------------------- joining and leaving

void CTQCombatant::AddUnit(CTQUnit& army, bool attacker)
{
    if (attacker == IsAttacker()) {
        DebugMessage("%s: Unit #%d (%s) joined the %s!\n", TraceName(), army.GetId().number, army.GetName(),
                     IsAttacker() ? "Attackers" : "Defenders");
        const std::int32_t owner = OwnerSlot(army);
        if (owner != 0 && !countries_.Contains(owner)) {
            countries_.AddTail(owner);
        }
        // Only ever added to here, and RemoveFromList does not lower it: armies of 3 and 2
        // divisions give 5, and it stays 5 after one of them leaves.
        startingSize_ += static_cast<std::int32_t>(army.GetDivisionCount());
        GetUnits().AddTail(&army);
        army.EnterCombat(combat_->GetId(), IsAttacker());
        // An army that joins a side already in retreat takes over the same target province, so the
        // side keeps moving as one.
        if (retreating_ != 0) {
            army.SetRetreatMode(static_cast<std::uint32_t>(retreatProvince_));
        }
    }
    PrepareDay(GetEnemy());
    // Called for its side effect: it stores the best commander in leader_, which GetKeptLeader
    // then returns.
    GetLeader();
}

bool CTQCombatant::RemoveFromList(CTQUnit& army)
{
    if (!GetUnits().Remove(&army)) {
        return false;
    }
    DebugMessage("%s: Found unit #%d (%s)! Removed it.\n", TraceName(), army.GetId().number, army.GetName());
    army.LeaveCombat(combat_->GetId());
    // Only the army list is updated here. The country list may still name the owner of the army
    // that left until RebuildCountries runs.
    if (GetUnits().IsEmpty()) {
        gone_ = 1;
    }
    return true;
}

void CTQCombatant::NotifyUnitDeleted(CTQUnit& army)
{
    // An army without an owner country is left alone, as the deletion goes through the owner.
    if (CTQCountry* owner = army.GetOwnerCountry()) {
        owner->DeleteUnit(army.GetId());
    }
}

void CTQCombatant::EndCombat()
{
    // The copy keeps the armies reachable after RemoveAll has emptied the list.
    const std::vector<CTQUnit*> armies = CopyUnits();
    // Whether this side won is judged before its own armies leave the list.
    const bool won = gone_ == 0 && GetEnemy().IsGone();
    // Clears the list without going through RemoveFromList, so gone_ is not set here and the other
    // side still judges its own victory correctly when it ends after this one.
    GetUnits().RemoveAll();
    for (CTQUnit* army : armies) {
        army->LeaveCombat(combat_->GetId());
        // Leaving the combat happens on every machine, but only the host resumes a march. Resume
        // province 0 means there is none to carry on.
        if (IsServer() && won && army->GetResumeProvince() != 0) {
            if (CTQUnitServer* server = GetInstalledUnitServer()) {
                server->ContinueMove(*army);
            }
        }
    }
}

void CTQCombatant::RebuildCountries()
{
    if (!IsServer()) {
        return;
    }
    // Starting from empty drops countries whose last army has left; AddUnit alone only ever adds.
    countries_.RemoveAll();
    for (const CTQUnit* army : GetUnits()) {
        const std::int32_t owner = OwnerSlot(*army);
        if (owner != 0 && !countries_.Contains(owner)) {
            countries_.AddTail(owner);
        }
    }
}

void CTQCombatant::ReplaceCountry(std::int32_t oldSlot, std::int32_t newSlot)
{
    if (countries_.Remove(oldSlot)) {
        countries_.AddTail(newSlot);
    }
}

// ---------------------------------------------------------------- queries

CCharacter* CTQCombatant::GetLeader()
{
    // When the armies offer no commander the earlier leader is kept, so a side that has lost its
    // armies can still name one.
    if (CCharacter* best = GetUnits().GetBestCommander()) {
        leader_ = best;
    }
    return leader_;
}

CTQCountry* CTQCombatant::GetLeadingCountry()
{
    const CCharacter* leader = GetLeader();
    // The default character counts as no leader, so the country then comes from the first army in
    // the list and not from a realm.
    if (leader == nullptr || leader == CCharacter::GetDefaultCharacter()) {
        const CTQUnitList& armies = GetUnits();
        return armies.IsEmpty() ? GetCountryAt(kRebelSlot) : armies.GetHead()->data->GetOwnerCountry();
    }
    return leader->GetCountry();
}

CMilitaryComposition CTQCombatant::GetComposition() const
{
    CMilitaryComposition troops;
    for (const CTQUnit* army : GetUnits()) {
        troops.Add(army->GetComposition());
    }
    return troops;
}

const std::vector<CDivision*>& CTQCombatant::GetDivisions()
{
    // The result refers to a member that every call clears and refills. GetTotalTroops and
    // GetAverageMorale call this too, so do not call them while walking an earlier result.
    divisions_.clear();
    for (CTQUnit* army : GetUnits()) {
        for (CDivision* division : *army) {
            divisions_.push_back(division);
        }
    }
    return divisions_;
}

float CTQCombatant::GetTotalTroops()
{
    float troops = 0.0F;
    for (const CDivision* division : GetDivisions()) {
        if (division->GetState() != kLostState && division->GetState() != CDivision::kRouted) {
            troops += static_cast<float>(division->GetTotalTroops());
        }
    }
    return troops;
}

float CTQCombatant::GetAverageMorale()
{
    const std::vector<CDivision*>& divisions = GetDivisions();
    // Keeps the division below from dividing by zero. Routed divisions count in this mean, unlike
    // in GetTotalTroops: morale 0.6 and 0 gives 0.3.
    if (divisions.empty()) {
        return 0.0F;
    }
    float morale = 0.0F;
    for (const CDivision* division : divisions) {
        morale += division->GetMorale();
    }
    return morale / static_cast<float>(divisions.size());
}

bool CTQCombatant::AllNonChristian(const CTQCombatCountryList& countries)
{
    // A single Catholic or Orthodox ruler decides the answer: religions 4 and 1 give false, 4 and
    // 5 give true.
    for (const std::int32_t slot : countries) {
        const CTQCountry* country = GetCountryAt(slot);
        // A country without a ruler has no faith to tell: it is not counted as heathen.
        if (country == nullptr || country->GetRuler() == nullptr) {
            return false;
        }
        const std::int32_t religion = country->GetRuler()->GetReligion();
        if (religion == kCatholic || religion == kOrthodox) {
            return false;
        }
    }
    return true;
}
