/** @file CTQCombatant.cpp A battle side: joining, leaving, queries and the end of its part. */
#include "military/CTQCombatant.h"

#include "military/CTQCombat.h"
#include "military/CTQUnitList.h"

CTQCombatant::CTQCombatant(bool attacker) : attacker_(attacker ? 1 : 0) {}
CTQCombatant::~CTQCombatant() = default;
void CTQCombatant::PrepareDay(CTQCombatant&) {}
void CTQCombatant::PrepareUnit(CTQUnit&, CTQCombatant&) {}
void CTQCombatant::Fire(CTQCombatant&, std::int32_t, float) {}
bool CTQCombatant::RemoveFromList(CTQUnit&) { return false; }
void CTQCombatant::NotifyUnitDeleted(CTQUnit&) {}
void CTQCombatant::RemoveAllUnits() {}
void CTQCombatant::EndCombat() {}
void CTQCombatant::RebuildCountries() {}
void CTQCombatant::RequestRetreat(CTQUnit*, std::int32_t) {}
void CTQCombatant::SetRetreat(CTQUnit*, std::int32_t) {}
void CTQCombatant::BeginPursuit() {}
void CTQCombatant::RetreatNow(CTQUnit*) {}
void CTQCombatant::AddUnit(CTQUnit&, bool) {}
void CTQCombatant::DestroyUnit(CTQUnit&) {}
void CTQCombatant::BuildCompanies() {}
const CCompany* CTQCombatant::PickTargetCompany() const { return nullptr; }
void CTQCombatant::CheckMorale() {}
void CTQCombatant::ApplyLosses() {}
CCharacter* CTQCombatant::GetLeader() { return leader_; }
CTQCountry* CTQCombatant::GetLeadingCountry() { return nullptr; }
CMilitaryComposition CTQCombatant::GetComposition() const { return CMilitaryComposition(); }
const std::vector<CDivision*>& CTQCombatant::GetDivisions() { return divisions_; }
float CTQCombatant::GetTotalTroops() { return 0.0F; }
float CTQCombatant::GetAverageMorale() { return 0.0F; }
bool CTQCombatant::AllNonChristian(const CTQCombatCountryList&) { return true; }
void CTQCombatant::ReplaceCountry(std::int32_t, std::int32_t) {}

CTQCombatant& CTQCombatant::GetEnemy() const
{
    return attacker_ != 0 ? combat_->GetDefender() : combat_->GetAttacker();
}
