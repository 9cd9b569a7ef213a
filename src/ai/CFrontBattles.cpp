/** @file CFrontBattles.cpp The odds of a front's battles, and its withdrawal from the battles it is losing. */
#include "ai/CFront.h"

#include "ai/FrontArmies.h"
#include "countries/CTQCountry.h"
#include "countries/CTQPreferences.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatant.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <vector>

namespace {

/// The odds of an attack on no defence at all.
constexpr float kUncontested = 1000000.0F;
/// Enemy odds at which a defence is given up.
constexpr float kHopelessDefence = 2.0F;
/// A defence behind a fortress above this level, like the capital's, is never given up.
constexpr std::int32_t kHeldFortress = 3;

/// The armies of the province's battle that fight it: not leaving, not going, and at
/// war with its controller when it has one.
void CollectFighters(const CProvince& province, bool computerOnly, CTQUnitList& into)
{
    const CTQCountry* controller = province.GetController();
    for (CTQUnit* army : province.GetUnits()) {
        const CTQCountry* owner = army->GetOwnerCountry();
        if (army->IsRetreating() || army->GetCombat() == nullptr || army->IsBeingDeleted()) {
            continue;
        }
        if (computerOnly && (owner == nullptr || !owner->IsAI())) {
            continue;
        }
        if (controller != nullptr && (owner == nullptr || !owner->IsAtWarWith(CountrySlot(controller)))) {
            continue;
        }
        into.AddTail(army);
    }
}

/// The number of distinct provinces the armies came from.
std::int32_t CountOrigins(const CTQUnitList& armies)
{
    std::vector<std::uint32_t> origins;
    for (const CTQUnit* army : armies) {
        const std::uint32_t origin = army->GetPreviousProvince();
        if (origin != 0 && std::find(origins.begin(), origins.end(), origin) == origins.end()) {
            origins.push_back(origin);
        }
    }
    return static_cast<std::int32_t>(origins.size());
}

} // namespace

float CFront::GetOdds(float attack, float defence, const CProvince& province)
{
    if (attack == 0.0F) {
        return 0.0F;
    }
    if (defence == 0.0F) {
        return kUncontested;
    }
    const auto level = static_cast<float>(province.GetFortressLevel());
    float fortress = 1.0F;
    if (province.GetFortressLevel() > 3) {
        fortress = 1.0F + 0.5F * level;
    } else if (province.GetFortressLevel() > 0) {
        fortress = 1.0F + 0.25F * level;
    }
    return attack / (defence * fortress);
}

float CFront::OriginFactor(std::int32_t origins)
{
    // From eleven origins on the defence counts for nothing; it never counts against.
    return static_cast<float>(std::max(0, 1 - (origins - 1) / 10));
}

void CFront::ReviewBattles()
{
    const CTQCountry& country = *GetCountry();
    if (country.IsMongol()) {
        return;
    }
    const float retreatOdds = Prefs().retreatOdds;
    for (CFrontProvince* target : targets_) {
        const CProvince* province = ::FindProvince(target->provinceId);
        if (province == nullptr || !province->HasCombat()) {
            continue;
        }
        CollectFighters(*province, true, target->engagedArmies);
        const float defence = target->GetOwnStrength() * OriginFactor(CountOrigins(target->engagedArmies));
        const float odds = GetOdds(target->GetHostileStrength(), defence, *province);
        if (odds > retreatOdds) {
            if (!target->engagedArmies.IsEmpty()) {
                target->odds = odds;
            }
            continue;
        }
        Withdraw(target->engagedArmies);
        target->engagedArmies.RemoveAll();
    }
    const CProvince* capital = country.GetCapital();
    for (CFrontProvince* record : *this) {
        const CProvince* province = ::FindProvince(record->provinceId);
        if (province == nullptr || province == capital || province->GetFortressLevel() > kHeldFortress
            || !province->HasCombat()) {
            continue;
        }
        CollectFighters(*province, false, record->engagedArmies);
        const float defence = record->GetOwnStrength() * OriginFactor(CountOrigins(record->engagedArmies));
        if (GetOdds(record->GetHostileStrength(), defence, *province) >= kHopelessDefence) {
            Withdraw(record->ownArmies);
        }
        record->engagedArmies.RemoveAll();
    }
}

void CFront::Withdraw(const CTQUnitList& armies)
{
    for (CTQUnit* army : armies) {
        CTQCombat* combat = army->GetCombat();
        if (combat == nullptr) {
            continue;
        }
        const auto retreat = static_cast<std::int32_t>(army->ChooseRetreatProvince());
        if (retreat != 0) {
            CTQCombatant& side = army->IsAttacker() ? combat->GetAttacker() : combat->GetDefender();
            side.RequestRetreat(army, retreat);
        }
        return;
    }
}
