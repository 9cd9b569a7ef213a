/** @file CProvinceMonth.cpp The month of a province: its modifier, income, levy, loyalty drift, threat and value. */
#include "world/CProvince.h"

#include "core/CCompositeScore.h"
#include "core/TruncateToInt.h"
#include "countries/CTQCountry.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"
#include "realm/CCharacter.h"
#include "realm/LawTable.h"
#include "realm/ReligionTable.h"
#include "world/CTQOwnerArea.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace {

constexpr float kOneTwelfth = 0.083333336F;
/// The one religion whose faithful rally to a ruler of their own faith.
constexpr float kFaithfulRecruitFactor = 2.5F;

using EstateMixes = std::array<CMilitaryComposition, CStandsTuple::kStandCount>;

/// A troop mix from (troop type, count) pairs; the types left out are 0.
CMilitaryComposition Mix(std::initializer_list<std::pair<TroopType, float>> troops)
{
    // Starts from zeros and writes by troop type, so the pairs may come in any order. A type named
    // twice keeps its last count; the counts are not added up.
    std::array<float, kTroopTypeCount> values = {};
    for (const auto& [type, count] : troops) {
        values[static_cast<std::size_t>(type)] = count;
    }
    return CMilitaryComposition::FromValues(values);
}

/// What each estate owes per unit of its weight under a service law; none for other laws.
EstateMixes ObligationMixes(int law)
{
    // The four mixes stand in the order of the estate index with which ComputeMaximumLevy reads
    // them, side by side with CStandsTuple::GetStand. Changing the order would hand one estate's
    // duty to another.
    switch (law) {
    case kRoyalPrerogativeLaw:
        return {Mix({{PIKEMEN, 1}, {ARCHERS, 1}}), Mix({{HEAVY_INF, 1}, {ARCHERS, 1}}),
                Mix({{LIGHT_CAV, 1}, {HEAVY_INF, 1}}), Mix({{HEAVY_CAV, 1}, {MILITIA, 2}})};
    case kFeudalContractLaw:
        return {Mix({{PIKEMEN, 1}, {MILITIA, 1}}), Mix({{HEAVY_INF, 1}, {ARCHERS, 1}}),
                Mix({{LIGHT_CAV, 1}, {MILITIA, 2}}), Mix({{HEAVY_CAV, 1}, {LIGHT_CAV, 1}, {MILITIA, 2}})};
    case kTraditionalCustomLaw:
        return {Mix({{PIKEMEN, 1}, {HEAVY_INF, 1}}), Mix({{HEAVY_INF, 1}, {ARCHERS, 1}}),
                Mix({{LIGHT_CAV, 1}, {MILITIA, 1}}), Mix({{HEAVY_INF, 1}, {MILITIA, 1}})};
    case kPopularLaw:
        return {Mix({{PIKEMEN, 1}, {ARCHERS, 1}}), Mix({{PIKEMEN, 1}, {ARCHERS, 1}}),
                Mix({{LIGHT_CAV, 1}, {HEAVY_INF, 1}}), Mix({{LIGHT_CAV, 1}, {HEAVY_INF, 1}})};
    default:
        return {Mix({}), Mix({}), Mix({}), Mix({})};
    }
}

/// What each estate adds per unit of its weight for the lay of the land; none elsewhere.
EstateMixes TerrainMixes(std::int32_t terrain)
{
    switch (terrain) {
    case kTerrainForest:
        return {Mix({{ARCHERS, 1}}), Mix({}), Mix({}), Mix({{LIGHT_CAV, 1}})};
    case kTerrainHill:
        return {Mix({}), Mix({}), Mix({{HEAVY_INF, 1}}), Mix({{HEAVY_INF, 1}})};
    case kTerrainMarsh:
        return {Mix({{PIKEMEN, 1}}), Mix({{PIKEMEN, 1}}), Mix({}), Mix({})};
    case kTerrainMountain:
        return {Mix({}), Mix({{ARCHERS, 1}}), Mix({{HEAVY_INF, 1}}), Mix({})};
    case kTerrainPlains:
        return {Mix({}), Mix({}), Mix({{LIGHT_CAV, 1}}), Mix({{HEAVY_CAV, 1}})};
    default:
        return {Mix({}), Mix({}), Mix({}), Mix({})};
    }
}

/// The first service law the country has; 0 for none.
int ServiceLawOf(const CTQCountry& country)
{
    // The order of this list decides when a country has more than one of these laws.
    for (int law : {kRoyalPrerogativeLaw, kFeudalContractLaw, kTraditionalCustomLaw, kPopularLaw}) {
        if (country.HasLaw(law)) {
            return law;
        }
    }
    return 0;
}

/// The country of the liege of a vassal country's ruler; null for an independent
/// country and where the chain names no country.
CTQCountry* LiegeCountryOf(const CTQCountry& country)
{
    // Each link of the chain is tested before the next is followed. The last one, GetCountry, is
    // passed on as it is, so callers must test the result for null.
    if (country.IsIndependent() || country.GetRuler() == nullptr || country.GetRuler()->GetLiege() == nullptr) {
        return nullptr;
    }
    return country.GetRuler()->GetLiege()->GetCountry();
}

/// How the difficulty setting speeds or slows a human player's levy.
float DifficultyFactor(std::int32_t modifier)
{
    // Negative settings help the player and positive ones hinder: -2 doubles the growth of the
    // levy and 2 halves it. A value outside -2 to 2 counts as 0.
    switch (modifier) {
    case -2:
        return 2.0F;
    case -1:
        return 1.5F;
    case 1:
        return 0.66F;
    case 2:
        return 0.5F;
    default:
        return 1.0F;
    }
}

} // namespace

// Starts from an empty modifier each time, so repeated calls don't count a holding twice. Income,
// levy, growth, loyalty and support all read the stored result, so it must be rebuilt after
// improvements, effects or advances change.
void CProvince::RecomputeModifier()
{
    modifier_ = CModifier();
    modifier_.Combine(improvements_.GetModifiers());
    modifier_.Combine(effects_.GetModifiers());
    advances_.ForEachAdvance([this](int index) {
        if (const CAdvanceType* advance = GetAdvanceType(index)) {
            modifier_.Combine(advance->GetLastingEffects());
        }
    });
}

// Income and the maximum levy come first: the growth further down is a share of the new maximum
// and is capped by it. The modifier is used as last rebuilt; it is not recomputed here.
void CProvince::MonthlyUpdate()
{
    PayMonthlyIncome();
    ComputeMaximumLevy();
    // Without an owner the maximum has just been emptied, while the current levy and the loyalty
    // stay as they were.
    const CTQCountry* owner = GetOwner();
    if (owner == nullptr) {
        return;
    }

    // The council's martial skill is the percentage of a twelfth of the maximum that grows back
    // each month. With a maximum of 1200 pikemen, a skill of 50 and the other factors at 1, that
    // is 1200 / 12 * 0.5 = 50 pikemen.
    float regeneration = owner->GetCouncilAttributes().GetMartial() * 0.01F;
    regeneration *= DifficultyFactor(owner->GetDifficultyModifier());
    regeneration *= modifier_.GetRecruitFactor();
    const CCharacter* ruler = owner->GetRuler();
    if (ruler != nullptr && static_cast<std::int32_t>(ruler->GetReligion()) == religion_ &&
        religion_ == kReligionMuslim) {
        regeneration *= kFaithfulRecruitFactor;
    }
    currentRegimentSize_.Add(CMilitaryComposition::MakeScaled(
        CMilitaryComposition::MakeScaled(maximumRegimentSize_, kOneTwelfth), regeneration));
    // Also brings down a levy that was full before the maximum fell.
    currentRegimentSize_.LimitTo(maximumRegimentSize_);

    // The drift from the tax rates and the loyalty from the modifier are summed per estate first
    // and then reach the province as a single change.
    CStandsTuple drift(owner->GetTaxRateEffect(CStandsTuple::kPeasants), owner->GetTaxRateEffect(CStandsTuple::kBurghers),
                       owner->GetTaxRateEffect(CStandsTuple::kClergy), owner->GetTaxRateEffect(CStandsTuple::kNobles));
    drift.Add(modifier_.GetPeriodicLoyalty());
    AddLoyalty(drift);
}

// An occupied province pays nobody: the owner must also be the controller.
void CProvince::PayMonthlyIncome()
{
    CTQCountry* const owner = GetOwner();
    if (owner == nullptr || owner != controller_) {
        return;
    }
    // Hands over a copy of the modifier, so the province's own stays as it is.
    CCompositeScore score = GetProvinceStandsScore(CModifier(modifier_), *this);
    float ownerShare = 1.0F;
    if (CTQCountry* liege = LiegeCountryOf(*owner)) {
        const float gold = score.GetGold();
        // A liege shares only in a gain. With no gold or a loss, the owner keeps the whole sum.
        if (gold > 0.0F) {
            // Half the scutage rate goes to the liege. At a rate of 0.4 and 120 gold, the liege
            // gets 120 * 0.2 = 24 and the owner's share falls to 0.8, which leaves 96.
            const float rate = liege->GetScutageRate() * 0.5F;
            liege->AddRulerScore(
                CCompositeScore::CCompositeScoreTerm(CCompositeScore::kLiegeShareTerm, CSimpleScore(gold * rate, 0.0F, 0.0F)));
            ownerShare = 1.0F - rate;
        }
    }
    score.MultiplyBy(CSimpleScore(ownerShare, kOneTwelfth, kOneTwelfth));
    owner->AddRulerScore(score);
}

void CProvince::ComputeMaximumLevy()
{
    const CTQCountry* owner = GetOwner();
    if (owner == nullptr) {
        maximumRegimentSize_ = CMilitaryComposition();
        return;
    }
    const float demesne = owner->GetDemesneFactor(modifier_.GetDemesneTerm());
    const float stewardship = owner->GetCouncilAttributes().GetStewardshipFactor();
    // The bonus gold is added after the factors, so they don't scale it. Economy 2, demesne 0.5,
    // the other factors 1 and a bonus of 0.3 give (1 + 0.3) * 10 = 13. The floor of 1 keeps a
    // ruined province from a zero or negative value.
    const float value = std::max(
        (economy_ * (demesne * stewardship) * modifier_.GetScoreModifier().GetGold() + modifier_.GetPeriodicScore().GetGold()) *
            10.0F,
        1.0F);
    const CStandsTuple weights(GetPrivileges(), 10.0F);

    const EstateMixes service = ObligationMixes(ServiceLawOf(*owner));
    const EstateMixes land = TerrainMixes(terrain_);
    CMilitaryComposition levy;
    for (int estate = 0; estate < CStandsTuple::kStandCount; ++estate) {
        // Each share is cut to a whole number before the mixes are scaled: a value of 13 and a
        // weight of 0.3 give 3, not 3.9. Under the royal prerogative on plains, a share of 3 for
        // the last estate makes 3 + 3 heavy cavalry and 6 militia.
        const auto share = static_cast<float>(TruncateToInt(value * weights.GetStand(estate)));
        levy.Add(CMilitaryComposition::MakeScaled(service[static_cast<std::size_t>(estate)], share));
        levy.Add(CMilitaryComposition::MakeScaled(land[static_cast<std::size_t>(estate)], share));
    }
    // A negative weight makes a negative share, which may take troops from the other estates' sum
    // but must not leave a count below 0.
    for (int type = 0; type < kTroopTypeCount; ++type) {
        if (levy.GetCount(type) < 0) {
            levy.SetCount(type, 0);
        }
    }
    maximumRegimentSize_ = levy;
    if (const CTQCountry* liege = LiegeCountryOf(*owner)) {
        // The more scutage a vassal pays, the fewer troops it raises: a rate of 0 keeps the whole
        // levy, 0.4 keeps 0.8 of it and 1 keeps half.
        maximumRegimentSize_.Scale((1.0F - liege->GetScutageRate()) * 0.5F + 0.5F);
    }
}

// Counts from zero on each call; water and unowned land stay at 0. Five neighbour records give 5 /
// 2 = 2, being alone in its area adds 2, and two unfortified neighbours under foreign control add
// 1 each, 6 in all.
void CProvince::UpdateThreatValue()
{
    threatValue_ = 0;
    if (IsWaterTerrain(terrain_) || GetOwner() == nullptr) {
        return;
    }
    const auto entries = static_cast<std::int32_t>(neighbours_.size());
    threatValue_ += entries / 2;
    if (area_ != nullptr && area_->GetProvinces().GetCount() <= 1) {
        threatValue_ += entries > 0 ? 2 : 1;
    }
    for (const AdjacencyRecord& record : neighbours_) {
        // Must come before the lookup: a number past the last slot names no province. A slot
        // within range may still be empty, hence the null test after it.
        if (record.neighbour >= static_cast<std::uint32_t>(kProvinceSlotCount)) {
            continue;
        }
        const CProvince* neighbour = GetProvince(static_cast<std::int32_t>(record.neighbour));
        const CTQCountry* held = neighbour != nullptr ? neighbour->GetController() : nullptr;
        // Compared with the controller and not the owner, so an occupier's own lands next door
        // don't count as a threat.
        if (held != nullptr && held != controller_) {
            threatValue_ = TruncateToInt(static_cast<float>(threatValue_) + 1.0F +
                                         0.02F * static_cast<float>(neighbour->GetFortressLevel()));
        }
    }
}

// Rises by 5 per gold and levels off at 20: 1 gold gives 30, 20 gold gives 125, and so does 50.
// Below 1 gold the province has the least value.
float CProvince::GetValue() const
{
    const float gold = GetProvinceStandsScore(CModifier(modifier_), *this).GetGold();
    if (gold < 1.0F) {
        return kLeastValue;
    }
    return 25.0F + (gold <= 20.0F ? 5.0F * gold : 100.0F);
}
