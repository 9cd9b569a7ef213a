/** @file CTQCombatantVolley.cpp What a battle side does each round: its companies, its volleys, its morale check and its losses. */
#include "military/CTQCombatant.h"

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "military/CDivision.h"
#include "military/CTQCombat.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "military/TroopTypes.h"
#include "realm/CAttributeTuple.h"
#include "realm/CCharacter.h"

#include <algorithm>
#include <array>
#include <vector>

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

/// What the firing division strikes with, asked once per division of a volley: its
/// companies follow each other, and each value scans every advance.
struct FiringValues {
    const CDivision* division = nullptr;
    float attack = 0.0F;
    float shock = 0.0F;
    std::array<float, kTroopTypeCount> modifiers{};
    std::array<bool, kTroopTypeCount> known{};

    void Take(const CDivision& firing, std::int32_t type)
    {
        if (division == &firing) {
            return;
        }
        division = &firing;
        attack = firing.GetAttack(type);
        shock = firing.GetShockValue(type);
        known.fill(false);
    }

    float Modifier(const CDivision& firing, std::int32_t type, std::int32_t target)
    {
        const auto index = static_cast<std::size_t>(target);
        if (!known[index]) {
            modifiers[index] = firing.GetWeaponModifier(type, target);
            known[index] = true;
        }
        return modifiers[index];
    }
};

/// The defence of each company against a blow, in company order; a division's
/// companies follow each other, so its values are asked once per troop type.
std::vector<float> DefencesOf(const std::vector<CCompany>& companies)
{
    std::vector<float> defences;
    defences.reserve(companies.size());
    const CDivision* division = nullptr;
    std::array<float, kTroopTypeCount> ofType{};
    std::array<bool, kTroopTypeCount> known{};
    for (const CCompany& company : companies) {
        if (company.GetDivision() != division) {
            division = company.GetDivision();
            known.fill(false);
        }
        const auto index = static_cast<std::size_t>(company.type);
        if (!known[index]) {
            const float defence = division->GetDefence(company.type);
            // Troops without armour in the data still stand up to a blow.
            ofType[index] = defence == 0.0F ? 1.0F : defence;
            known[index] = true;
        }
        defences.push_back(ofType[index]);
    }
    return defences;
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
    // Nothing that shapes a volley changes while it lasts: kills and morale damage only
    // wait in the divisions, and no division routs before the morale check. So the
    // enemy's companies, the leader and what each division fights with are taken once,
    // and every company fires with the same draws as if they were asked anew each time.
    enemy.BuildCompanies();
    const std::vector<CCompany>& targets = enemy.companies_;
    if (targets.empty()) {
        return;
    }
    const std::vector<float> defences = DefencesOf(targets);
    const CCharacter* leader = GetLeader();
    const float martial = (leader != nullptr ? leader->GetAttributes() : CAttributeTuple()).GetMartialFactor();
    CMilitaryComposition& enemyLosses = combat_->GetLossesOfEnemyOf(*this);
    FiringValues values;
    for (const CCompany& company : companies_) {
        if (company.type != type || !company.IsActive()) {
            continue;
        }
        const CCompany* target = enemy.PickTargetCompany();
        const CDivision& firing = *company.GetDivision();
        values.Take(firing, type);
        const float bonus = CrusadingBonus(firing, *target->GetDivision());
        const float attack = values.attack * values.Modifier(firing, type, target->type);
        const float defence = defences[static_cast<std::size_t>(target - targets.data())];
        const auto roll = static_cast<float>(8 * (GameRand() % 100));
        const float hits = static_cast<float>(static_cast<std::int32_t>(bonus * attack * roll * factor)) / defence;
        std::int32_t kills = static_cast<std::int32_t>(hits / 100.0F);
        if (hits < 100.0F) {
            kills = hits > static_cast<float>(GameRand() % 100) ? 1 : 0;
        }
        kills = std::min(kills, target->GetCount());
        target->AddMoraleLoss(martial * values.shock * roll / 100.0F);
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
