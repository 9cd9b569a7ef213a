/** @file CDivisionCombat.cpp What a division fights with: attack, defence, shock, morale, strength, siege factor and companies from its advances and the combat data. */
#include "military/CDivision.h"

#include "military/CombatData.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"
#include "realm/CCharacter.h"
#include "realm/CCombatMultiplier.h"

#include <algorithm>
#include <cstddef>

// Works out a division's fighting values from its advances, its leader and the combat data, and
// cuts its troops into companies. Attack and defence come from the cached arms, with the base
// value of the type where no advance helps; morale and shock multiply the leader's martial factor,
// the advances' multipliers and a base value. Companies hold no losses themselves: they pass them
// to the division's pending sums through a pointer that has to be set before these methods are
// called.
bool CCompany::IsActive() const
{
    return division->GetState() == CDivision::kReady;
}

void CCompany::AddLosses(std::int32_t losses) const
{
    division->AddLosses(type, losses);
}

void CCompany::AddMoraleLoss(float points) const
{
    division->AddMoraleLoss(points);
}

// Refreshes the mutable cache even on a const division and returns a reference to it, so a later
// call after the advances change alters what an earlier reference shows.
const CDivisionArms& CDivision::Arms() const
{
    arms_.Update(advances_);
    return arms_;
}

namespace {

/// The best weapon's value for the type, or the type's own attack without one.
float AttackWith(const CDivisionArms& arms, int type)
{
    // The advance pointer decides, not the value: null means that no held advance gives this type
    // a value above 0.
    return arms.GetWeapon(type) != nullptr ? arms.GetWeaponValue(type) : GetBaseAttack(type);
}

} // namespace

float CDivision::GetAttack(int type) const
{
    return AttackWith(Arms(), type);
}

float CDivision::GetDefence(int type) const
{
    const CDivisionArms& arms = Arms();
    return arms.GetArmour(type) != nullptr ? arms.GetArmourValue(type) : GetBaseDefence(type);
}

void CDivision::GetAttackAndDefence(std::array<float, kTroopTypeCount>& attack,
                                    std::array<float, kTroopTypeCount>& defence) const
{
    // Fetched once, so the advances are compared a single time for all fourteen values instead of
    // once per value.
    const CDivisionArms& arms = Arms();
    for (int type = 0; type < kTroopTypeCount; ++type) {
        const auto slot = static_cast<std::size_t>(type);
        attack[slot] = AttackWith(arms, type);
        defence[slot] = arms.GetArmour(type) != nullptr ? arms.GetArmourValue(type) : GetBaseDefence(type);
    }
}

const char* CDivision::GetWeaponName(int type) const
{
    const CAdvanceType* best = Arms().GetWeapon(type);
    return best != nullptr ? best->GetName() : GetBaseWeaponName(type);
}

const char* CDivision::GetArmourName(int type) const
{
    const CAdvanceType* best = Arms().GetArmour(type);
    return best != nullptr ? best->GetName() : GetBaseArmorName(type);
}

float CDivision::GetWeaponModifier(int type, int target) const
{
    const CAdvanceType* best = Arms().GetWeapon(type);
    // GetWeapon cannot be null here: an advance without a weapon counts as 0 in the walk and so
    // never becomes the best.
    return best != nullptr ? best->GetWeapon()->GetMultiplier(type, target) : 1.0F;
}

float CDivision::CombatFactor(int type, bool shock) const
{
    CCombatMultiplier product;
    advances_.ForEachAdvance([&product](int index) {
        const CAdvanceType* advance = GetAdvanceType(index);
        // An advance without a multiplier leaves the product as it is, the same as multiplying by
        // one.
        if (advance != nullptr && advance->GetCombatMultiplier() != nullptr) {
            product.Multiply(*advance->GetCombatMultiplier());
        }
    });
    return shock ? product.GetShock(type) : product.GetMorale(type);
}

CAttributeTuple CDivision::LeaderAttributes() const
{
    // A leader who is gone leaves the default character's id, which resolves next time:
    // his attributes stand for the missing ones now, so that the value does not jump.
    const CCharacter* leader = GetOwner();
    if (leader == nullptr) {
        leader = CCharacter::GetDefaultCharacter();
    }
    // With neither a leader nor a default character, default attributes are used, so callers need
    // no null check.
    return leader != nullptr ? leader->GetAttributes() : CAttributeTuple();
}

float CDivision::GetMoraleValue(int type) const
{
    // The doubling is applied to a copy of the attributes before the martial factor is taken from
    // them, not to the factor, and the leader himself is unchanged.
    CAttributeTuple doubled = LeaderAttributes();
    doubled.Scale(2.0F);
    return doubled.GetMartialFactor() * CombatFactor(type, false) * GetBaseMorale(type);
}

float CDivision::GetShockValue(int type) const
{
    return LeaderAttributes().GetMartialFactor() * CombatFactor(type, true) * GetBaseShock(type);
}

float CDivision::GetStrength() const
{
    // A division that is not ready gives an empty composition here, so its strength is 0 whatever
    // troops it holds.
    const CMilitaryComposition troops = GetComposition();
    // Asked of every division many times a day: the arms are brought up to date once
    // for the seven types.
    const CDivisionArms& arms = Arms();
    float strength = 0.0F;
    for (int type = 0; type < kTroopTypeCount; ++type) {
        // Uses the untruncated counts. With 100 troops of one type at attack 0.5 the sum is 50,
        // and morale 0.8 makes the result 40.
        strength += troops.GetValues()[static_cast<std::size_t>(type)] * AttackWith(arms, type);
    }
    return morale_ * strength;
}

float CDivision::GetWeightedSize() const
{
    float size = 0.0F;
    for (int type = 0; type < kTroopTypeCount; ++type) {
        // Reads troops_ directly, so a routed division keeps its weighted size although its
        // strength is 0.
        size += troops_.GetValues()[static_cast<std::size_t>(type)] * GetUpkeepWeight(type);
    }
    return 0.01F * size;
}

float CDivision::GetSiegeFactor() const
{
    float factor = kBaseSiegeFactor;
    advances_.ForEachAdvance([&factor](int index) {
        if (const CAdvanceType* advance = GetAdvanceType(index)) {
            // Siege values do not add up: advances giving 0.8 and 1.2 result in 1.2, and one
            // giving 0.3 leaves the base of 0.5.
            factor = std::max(factor, advance->GetSiege());
        }
    });
    return factor;
}

void CDivision::MakeCompanies(std::vector<CCompany>& companies)
{
    const CMilitaryComposition troops = GetComposition();
    for (int type = 0; type < kTroopTypeCount; ++type) {
        const std::int32_t size = GetCompanySize(type);
        // Besides giving no companies, a size of 0 would keep the loop below from ever reducing
        // what is left.
        if (size <= 0) {
            continue;
        }
        // The last company takes the remainder: 250 soldiers at size 100 become 100, 100 and 50. A
        // routed division has empty troops here and adds none.
        for (std::int32_t left = troops.GetCount(type); left > 0; left -= std::min(left, size)) {
            // The company keeps a plain pointer to this division, which must outlive it.
            companies.push_back({type, std::min(left, size), this});
        }
    }
}
