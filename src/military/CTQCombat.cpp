/** @file CTQCombat.cpp A battle's life: its events, sides, start, end and bookkeeping. */
#include "military/CTQCombat.h"

#include "military/CTQCombatant.h"
#include "world/CProvince.h"

#include <string>

CTQCombat::CTQCombat(CProvince& province, CTQID id, std::unique_ptr<CTQCombatant> attacker,
                     std::unique_ptr<CTQCombatant> defender)
    : CTQDynamicObject(id),
      province_(&province),
      attacker_(std::move(attacker)),
      defender_(std::move(defender)),
      provinceId_(province.GetProvinceId())
{
    attacker_->SetCombat(this);
    defender_->SetCombat(this);
}

CTQCombat::~CTQCombat() = default;

int CTQCombat::HandleEvent(CTQEvent*) { return 0; }
const char* CTQCombat::GetTypeName() const { return "Combat"; }
void CTQCombat::CheckDecisive(CTQCombatant&, CTQCombatant&) {}
bool CTQCombat::IsValid() const { return true; }
void CTQCombat::AddUnit(CTQUnit&, bool) {}
bool CTQCombat::RemoveUnit(CTQUnit&, bool) { return false; }
void CTQCombat::DeleteUnit(CTQUnit&, bool) {}
void CTQCombat::OnRetreat(CTQUnit*, std::int32_t, bool) {}
void CTQCombat::End() {}
int CTQCombat::TryJoin(CTQUnit&) { return 0; }
void CTQCombat::JoinAttackers(CTQUnit*) {}
void CTQCombat::JoinDefenders(CTQUnit*) {}
void CTQCombat::OnStarted() {}
void CTQCombat::Finish() {}
void CTQCombat::ScheduleNextRound() {}
void CTQCombat::PrepareStart() {}
void CTQCombat::PrepareDay() {}
void CTQCombat::FightRound() {}
bool CTQCombat::IsOver() const { return phase_ == kOver || attacker_->IsGone() || defender_->IsGone(); }
const char* CTQCombat::GetPhaseName() const { return ""; }
const char* CTQCombat::GetBattleName() const { return ""; }
void CTQCombat::ReplaceCountry(std::int32_t, std::int32_t) {}
void CTQCombat::RebuildCountries() {}

CMilitaryComposition& CTQCombat::GetLossesOfEnemyOf(const CTQCombatant& side)
{
    return side.IsAttacker() ? defenderLosses_ : attackerLosses_;
}
