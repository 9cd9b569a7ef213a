/** @file CTQCombatantVolley.cpp What a battle side does each round: its companies, its volleys, its morale check and its losses. */
#include "military/CTQCombatant.h"

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "military/CDivision.h"
#include "military/CTQCombat.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "realm/CAttributeTuple.h"
#include "realm/CCharacter.h"

#include <algorithm>

namespace {

/// The cultures of the three knightly orders, which strike harder at the Muslims.
constexpr std::int32_t kFirstKnightlyOrderCulture = 47;
constexpr std::int32_t kLastKnightlyOrderCulture = 49;
constexpr std::int32_t kMuslimCulture = 34;
constexpr float kCrusadingBonus = 1.25F;

/// A division at or below this morale can no longer stand.
constexpr float kBrokenMorale = 0.001F;

float CrusadingBonus(const CDivision& firing, const CDivision& target)
{
    const bool knights =
        firing.GetCulture() >= kFirstKnightlyOrderCulture && firing.GetCulture() <= kLastKnightlyOrderCulture;
    return knights && target.GetCulture() == kMuslimCulture ? kCrusadingBonus : 1.0F;
}

} // namespace

void CTQCombatant::PrepareDay(CTQCombatant& enemy)
{
    dayCounters_[0] = 0;
    dayCounters_[1] = 0;
    for (CTQUnit* army : GetUnits()) {
        PrepareUnit(*army, enemy);
    }
}

void CTQCombatant::PrepareUnit(CTQUnit&, CTQCombatant&) {}

void CTQCombatant::BuildCompanies()
{
    companies_.clear();
    activeDivisions_.clear();
    for (CDivision* division : GetDivisions()) {
        if (division->GetState() == CDivision::kReady) {
            activeDivisions_.push_back(division);
        }
    }
    for (CDivision* division : activeDivisions_) {
        division->MakeCompanies(companies_);
    }
}

const CCompany* CTQCombatant::PickTargetCompany() const
{
    if (companies_.empty()) {
        return nullptr;
    }
    const auto position = static_cast<std::size_t>(GameRand()) % companies_.size();
    return &companies_[position];
}

void CTQCombatant::Fire(CTQCombatant& enemy, std::int32_t type, float factor)
{
    CMilitaryComposition& enemyLosses = combat_->GetLossesOfEnemyOf(*this);
    for (const CCompany& company : companies_) {
        if (company.type != type || !company.IsActive()) {
            continue;
        }
        // The enemy's companies follow its divisions' states as this volley routs them.
        enemy.BuildCompanies();
        const CCompany* target = enemy.PickTargetCompany();
        if (target == nullptr) {
            continue;
        }
        const CDivision& firing = *company.GetDivision();
        const CDivision& struck = *target->GetDivision();
        const float bonus = CrusadingBonus(firing, struck);
        const float attack = firing.GetAttack(type) * firing.GetWeaponModifier(type, target->type);
        float defence = struck.GetDefence(target->type);
        // Troops without armour in the data still stand up to a blow.
        if (defence == 0.0F) {
            defence = 1.0F;
        }
        const CCharacter* leader = GetLeader();
        const float martial = (leader != nullptr ? leader->GetAttributes() : CAttributeTuple()).GetMartialFactor();
        const float shock = firing.GetShockValue(type);
        const auto roll = static_cast<float>(8 * (GameRand() % 100));
        const float hits = static_cast<float>(static_cast<std::int32_t>(bonus * attack * roll * factor)) / defence;
        std::int32_t kills = static_cast<std::int32_t>(hits / 100.0F);
        if (hits < 100.0F) {
            kills = hits > static_cast<float>(GameRand() % 100) ? 1 : 0;
        }
        kills = std::min(kills, target->GetCount());
        target->AddMoraleLoss(martial * shock * roll / 100.0F);
        target->AddLosses(kills);
        enemyLosses.AddToType(target->type, static_cast<float>(kills));
    }
}

void CTQCombatant::CheckMorale()
{
    bool anyReady = false;
    for (CDivision* division : GetDivisions()) {
        if (division->GetState() != CDivision::kReady) {
            continue;
        }
        if (division->GetMorale() > kBrokenMorale) {
            anyReady = true;
        } else {
            division->SetRouted();
        }
    }
    if (!anyReady) {
        RequestRetreat(nullptr, combat_->GetProvinceId());
    }
}

void CTQCombatant::ApplyLosses()
{
    bool anyDivision = false;
    for (CTQUnit* army : CopyUnits()) {
        std::vector<CDivision*> divisions;
        for (CDivision* division : *army) {
            divisions.push_back(division);
        }
        for (CDivision* division : divisions) {
            // The troops as they stand now: today's losses reach them with their event.
            const bool dead = division->GetTotalTroops() < 1;
            division->PostLosses();
            if (dead && division->GetCountry() != nullptr) {
                division->GetCountry()->PostKillDivisionEvent(division, 1, 0);
            }
        }
        if (army->GetDivisionCount() == 0) {
            DestroyUnit(*army);
        } else {
            anyDivision = true;
        }
    }
    const bool won = gone_ == 0 && GetEnemy().IsGone();
    if (!anyDivision && !won) {
        RequestRetreat(nullptr, combat_->GetProvinceId());
    }
}
