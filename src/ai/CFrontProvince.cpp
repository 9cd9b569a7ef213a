/** @file CFrontProvince.cpp The strengths a front's province record weighs, and its reset before each assessment. */
#include "ai/CFrontProvince.h"

#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

namespace {

/// An army must cross a river to strike from beyond one: its blow is weaker.
constexpr float kAcrossRiverWeight = 0.6F;

} // namespace

float CFrontProvince::GetOwnStrength() const
{
    float strength = 0.0F;
    for (const CTQUnit* army : ownArmies) {
        if (!army->IsRetreating()) {
            strength += army->GetStrength();
        }
    }
    return strength;
}

float CFrontProvince::GetHostileStrength() const
{
    const CProvince* province = FindProvince(provinceId);
    float strength = 0.0F;
    for (const CTQUnit* army : engagedArmies) {
        if (army->IsRetreating()) {
            continue;
        }
        std::uint32_t position = army->GetProvinceId();
        if (position == static_cast<std::uint32_t>(provinceId) && army->GetPreviousProvince() != 0) {
            position = army->GetPreviousProvince();
        }
        const bool acrossRiver =
            province != nullptr && province->IsRiverNeighbour(static_cast<std::int32_t>(position));
        strength += army->GetStrength() * (acrossRiver ? kAcrossRiverWeight : 1.0F);
    }
    return strength;
}

void CFrontProvince::Reset()
{
    ownStrength = 0.0F;
    attackPriority = 0;
    hostileStrength = 0.0F;
    ownArmies.RemoveAll();
    engagedArmies.RemoveAll();
    satisfied = 0;
    odds = 0.0F;
}
