/** @file CTQAIEconomy.cpp A computer country's economy: its research focus, the improvements it builds and its budget sliders. */
#include "ai/CTQAI.h"

#include "core/GameState.h"
#include "countries/CountryTable.h"
#include "data/DebugLog.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"
#include "realm/CAdvanceTypeGroup.h"
#include "realm/CCharacter.h"
#include "realm/CLiegeHeirs.h"
#include "realm/CModifier.h"
#include "realm/CStandsTuple.h"
#include "realm/ReligionTable.h"
#include "world/CProvince.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

/// The advance categories: warfare, economical, culture.
constexpr int kCategoryCount = 3;
constexpr const char* kFocusTraces[kCategoryCount] = {
    "%s - switch warfare research focus to group: %s",
    "%s - switch economical research focus to group: %s",
    "%s - switch culture research focus to group: %s",
};
/// Above any count of a group's five advances.
constexpr float kNoGroupYet = 6.0F;

/// The gold a ruler keeps before he builds.
constexpr float kBuildingReserve = 120.0F;
/// The church buildings, which only Christian rulers raise.
constexpr std::array<int, 6> kChristianImprovements = {21, 25, 26, 27, 28, 29};
/// The worst worth an improvement may have and still be built.
constexpr float kWorthless = -9999.0F;

/// The monthly loyalty shift a rate of 0 or 1 gives an estate away from the middle.
constexpr float kRateSwing = 0.02F;
/// The sliders stay unless they would move by more than this in all.
constexpr float kSliderSlack = 0.001F;

/// The capital's count of the group's advances.
int CountAdvances(const CAdvanceTypeGroup& group, const CProvince& capital)
{
    int count = 0;
    for (int position = 0; position < CAdvanceTypeGroup::kPositions; ++position) {
        const CAdvanceType* advance = group.GetAdvance(position);
        count += advance != nullptr && capital.HasAdvance(*advance) ? 1 : 0;
    }
    return count;
}

bool IsChristianOnly(int type)
{
    for (const int index : kChristianImprovements) {
        if (index == type) {
            return true;
        }
    }
    return false;
}

/// The improvement would leave an estate losing loyalty each month that it lowers.
bool DrivesAnEstateDown(const CProvince& province, const CProvinceImprovementType& type)
{
    const CStandsTuple& own = province.GetModifier().GetPeriodicLoyalty();
    const CStandsTuple& added = type.GetModifiers().GetPeriodicLoyalty();
    for (int estate = 0; estate < CStandsTuple::kStandCount; ++estate) {
        if (added.GetStand(estate) < 0.0F && own.GetStand(estate) + added.GetStand(estate) < 0.0F) {
            return true;
        }
    }
    return false;
}

/// The monthly gold the improvement adds to the province for each gold it costs, by the
/// year, plus the worth the data gives it.
float GetImprovementWorth(const CProvince& province, float before, const CProvinceImprovementType& type)
{
    float net = type.GetCost().GetGold() - type.GetCompletionBonus().GetGold();
    if (net < 0.001F) {
        net = 1.0F;
    }
    CModifier combined = province.GetModifier();
    combined.Combine(type.GetModifiers());
    const float after = GetProvinceStandsScore(combined, province).GetGold();
    return (after - before) * 12.0F / net + type.GetAdditionalReturnOnInvestment();
}

struct Choice {
    CProvince* province = nullptr;
    const CProvinceImprovementType* type = nullptr;
    float worth = 0.0F;
};

/// The improvement of most worth for the province; none when it may build none.
Choice ChooseImprovement(CProvince& province)
{
    const CTQCountry* owner = province.GetOwner();
    const CCharacter* ownerRuler = owner != nullptr ? owner->GetRuler() : nullptr;
    const bool christian = ownerRuler != nullptr && IsChristian(ownerRuler->GetReligion());
    // The province's own income, the same for every type it weighs and for the rules of
    // each: worked out at the first type whose other needs it meets, as most provinces
    // meet none, and kept for the rest (nothing here changes the province).
    std::optional<float> before;
    Choice choice;
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        const CProvinceImprovementType* type = GetProvinceImprovementType(index);
        if ((!christian && IsChristianOnly(index)) || !province.CanBuildImprovement(index, before)
            || !(type->GetCost().GetGold() > 0.001F)) {
            continue;
        }
        const float worth = GetImprovementWorth(province, *before, *type);
        if ((choice.type == nullptr || worth > choice.worth) && !DrivesAnEstateDown(province, *type)) {
            choice = {&province, type, worth};
        }
    }
    return choice;
}

/// The rate that holds the estate's loyalty where it is, given the least monthly change
/// the modifiers of the provinces give it; the clergy's rate runs the other way.
float GetRateTarget(int estate, float floor)
{
    if (estate == CStandsTuple::kClergy) {
        return floor < 0.0F ? 1.0F : 1.0F - (floor / kRateSwing + 0.5F);
    }
    return floor < -0.5F * kRateSwing ? 0.0F : floor / kRateSwing + 0.5F;
}

} // namespace

void CTQAI::DecideResearch()
{
    const CProvince* capital = GetCapital();
    const CCharacter* ruler = GetRuler();
    if (capital == nullptr || ruler == nullptr) {
        return;
    }
    // The ruler's own offset settles ties, so that countries do not all study alike.
    const float offset = static_cast<float>(static_cast<std::uint32_t>(ruler->GetId().number) % 100U) / 100.0F - 0.3F;
    std::array<float, kCategoryCount> best = {kNoGroupYet, kNoGroupYet, kNoGroupYet};
    std::array<const CAdvanceTypeGroup*, kCategoryCount> chosen = {};
    for (const CAdvanceTypeGroup* group : GetAdvanceTypeGroups()) {
        const int category = group->GetCategory();
        if (category < 0 || category >= kCategoryCount) {
            continue;
        }
        const int count = CountAdvances(*group, *capital);
        if (static_cast<float>(count) < best[category]) {
            chosen[category] = group;
            best[category] = static_cast<float>(count) + offset;
        }
    }
    for (int category = 0; category < kCategoryCount; ++category) {
        const CAdvanceTypeGroup* group = chosen[category];
        if (group != nullptr && !IsFocusAdvance(group)) {
            TraceLog(kFocusTraces[category], GetName(), group->GetName());
            PostSetDevelopmentFocusEvent(*group);
        }
    }
}

void CTQAI::DecideImprovements()
{
    if (GetRulerScore().GetGold() < kBuildingReserve) {
        return;
    }
    Choice best;
    for (const std::int32_t id : GetDemesne()) {
        CProvince* province = FindProvince(id);
        if (province == nullptr || province->IsConstructing()) {
            continue;
        }
        const Choice choice = ChooseImprovement(*province);
        if (choice.type != nullptr && (best.type == nullptr || choice.worth > best.worth)) {
            best = choice;
        }
    }
    if (best.type == nullptr || !(best.worth > kWorthless) || !CanBuildImprovement(*best.province, best.type->GetIndex())) {
        return;
    }
    TraceLog("%s - BUILD PROVINCE IMPROVEMENT - start building %s in %s.", GetName(), best.type->GetName(),
             best.province->GetName());
    PostStartBuildingProvinceImprovementEvent(*best.province, *best.type);
}

void CTQAI::DecideSliders()
{
    if ((GetCurrentDate().GetOrdinal() + GetId().number) % 20 != 17) {
        return;
    }
    // The vassals' loyalty is judged as if the liege took no scutage; upkeep does not
    // enter it.
    const float scutage = GetScutageRate();
    SetScutageRate(0.0F);
    float least = 0.01F;
    CLiegeHeirs heirs;
    for (const std::int32_t slot : GetVassals()) {
        const CTQCountry* vassal = GetCountryAt(slot);
        CCharacter* ruler = vassal != nullptr ? vassal->GetRuler() : nullptr;
        if (ruler != nullptr && ruler->HasLiege()) {
            least = std::min(least, ruler->GetLoyaltyChange(&heirs));
        }
    }
    SetScutageRate(scutage);
    const float scutageTarget = least > 0.0F && least < 0.01F ? least / 0.01F : 0.0F;

    const CStandsTuple rates(GetCensusTaxRate(), GetTollsRate(), GetChurchRate(), GetCrownDutyRate());
    CStandsTuple floor(0.5F * kRateSwing, 0.5F * kRateSwing, 0.5F * kRateSwing, 0.5F * kRateSwing);
    for (const std::int32_t id : GetDemesne()) {
        const CProvince* province = FindProvince(id);
        if (province == nullptr) {
            continue;
        }
        const CStandsTuple& drift = province->GetModifier().GetPeriodicLoyalty();
        for (int estate = 0; estate < CStandsTuple::kStandCount; ++estate) {
            floor.SetStand(estate, std::min(floor.GetStand(estate), drift.GetStand(estate)));
        }
    }
    CStandsTuple targets;
    float change = std::fabs(scutageTarget - scutage);
    for (int estate = 0; estate < CStandsTuple::kStandCount; ++estate) {
        targets.SetStand(estate, GetRateTarget(estate, floor.GetStand(estate)));
        change += std::fabs(targets.GetStand(estate) - rates.GetStand(estate));
    }
    if (change > kSliderSlack) {
        TraceLog("%s determines it has to change its sliders", GetName());
        PostChangeBudgetEvent({scutageTarget, targets.GetNobles(), targets.GetPeasants(), targets.GetBurghers(), 1.0F,
                               targets.GetClergy()});
    }
}
