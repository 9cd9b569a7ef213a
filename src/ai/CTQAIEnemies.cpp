/** @file CTQAIEnemies.cpp How a computer country measures the others' strength and chooses its weakest and its worst enemy. */
#include "ai/CTQAI.h"

#include "core/CountrySlots.h"
#include "core/TagTable.h"
#include "countries/CCrusade.h"
#include "countries/SlotIndexes.h"
#include "realm/CCharacter.h"
#include "realm/ReligionTable.h"
#include "world/CProvince.h"
#include "world/ProvinceDistance.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

/// Candidates this far apart or farther are no enemies, unless the crusade calls.
constexpr float kFarAway = 50.0F;
/// The region "germany", whose kings take the cross wherever it is preached.
constexpr std::int32_t kGermany = 6;

float AllyFactor(CCharacter& ruler)
{
    return 1.0F + 0.5F * static_cast<float>(ruler.GetAllies().GetCount());
}

/// Whether a capital in the region (0..16) goes crusading against a target in the other;
/// a capital outside the regions never does.
bool CrusadesFrom(std::int32_t region, std::int32_t target)
{
    constexpr std::array<std::int32_t, 8> south = {1, 2, 3, 5, 7, 8, 10, 16};
    constexpr std::array<std::int32_t, 4> north = {4, 9, 14, 15};
    constexpr std::array<std::int32_t, 5> northTargets = {4, 6, 9, 14, 15};
    const auto in = [](const auto& set, std::int32_t value) {
        return std::find(set.begin(), set.end(), value) != set.end();
    };
    if (in(south, region)) {
        return in(south, target);
    }
    if (in(north, region)) {
        return in(northTargets, target);
    }
    return region == kGermany;
}

/// The maniac's and the schizophrenic's whims.
float Whim(const CCharacter& ruler, float score, int (*draw)(int))
{
    if (ruler.HasTrait(CCharacter::kTraitManiac)) {
        return score * static_cast<float>(1 + draw(10));
    }
    if (ruler.HasTrait(CCharacter::kTraitSchizophrenic)) {
        return score * static_cast<float>(1 + draw(5));
    }
    return score;
}

} // namespace

float CTQAI::GetEnemyStrengthRatio(const CCharacter& ruler)
{
    CCharacter& other = const_cast<CCharacter&>(ruler);
    const float own = std::max(1.0F, GetLevyTotal());
    const CTQCountry* country = other.GetCountry();
    float theirs = std::max(1.0F, (country != nullptr ? country->GetRealmLevyTotal() : 0.0F) * AllyFactor(other));
    if (country != nullptr && country->IsAtWar()) {
        theirs /= 2.5F;
    }
    return theirs / own;
}

float CTQAI::GetOwnStrengthRatio(const CCharacter& ruler)
{
    CCharacter& other = const_cast<CCharacter&>(ruler);
    const float own = std::max(1.0F, GetRealmLevyTotal());
    const CTQCountry* country = other.GetCountry();
    const float theirs = std::max(1.0F, (country != nullptr ? country->GetLevyTotal() : 0.0F) * AllyFactor(other));
    return theirs / own;
}

void CTQAI::ChooseEnemies()
{
    weakestEnemy_ = nullptr;
    worstEnemy_ = nullptr;
    CCharacter* ruler = GetRuler();
    const CProvince* capital = GetCapital();
    if (ruler == nullptr || capital == nullptr) {
        return;
    }
    const std::int32_t self = GetId().number;
    // Enemies are sought in the wide regions of the map ("france", "italy" ...) and,
    // nearer still, in its areas.
    const std::int32_t region = capital->GetRegionIndex();
    const CCrusade* crusade = GetCrusade();
    const CProvince* target = crusade != nullptr && crusade->GetTarget() != 0 ? GetProvince(crusade->GetTarget()) : nullptr;
    const bool crusading = target != nullptr && ruler->GetReligion() == kReligionCatholic && IsKingdom()
        && CrusadesFrom(region, target->GetRegionIndex());
    CTQCountry* top = GetTopLiege();
    float bestWorst = 0.0F;
    float bestWeakest = 0.0F;
    // Only a country that borders us, keeps its capital in our region or the crusade's,
    // or is played by no computer can be wanted or a candidate: the others are never
    // walked, and those that are come in slot order as before.
    CSlotSet visit = GetBorderSlots();
    visit |= GetCapitalRegionSlots(region);
    if (crusading) {
        visit |= GetCapitalRegionSlots(target->GetRegionIndex());
    }
    visit |= GetUnplayedSlots();
    // Our claims are walked once, where the first candidate asks for them, instead of
    // once for every candidate: nothing here changes whom they are on.
    std::optional<CSlotSet> claimed;
    visit.ForEach([&](std::int32_t slot) {
        CTQCountry* country = GetCountryAt(slot);
        CCharacter* other = country != nullptr ? country->GetRuler() : nullptr;
        const CProvince* theirCapital = other != nullptr ? country->GetCapital() : nullptr;
        if (other == nullptr || country == this || !IsRealCountryId(slot) || theirCapital == nullptr) {
            return;
        }
        const bool borders = BordersOn(slot);
        const bool sameRegion = theirCapital->GetRegionIndex() == region;
        const bool candidate = crusading && theirCapital->GetRegionIndex() == target->GetRegionIndex();
        const bool wanted = (!country->IsAI() && country->GetBadboy() >= GetBadboyLimit()) || sameRegion || borders;
        // The far and unwanted go before their liege chain is walked: for every
        // country against every other, that walk was most of the day's cost.
        if (!candidate && !wanted) {
            return;
        }
        const bool sameTop = country->GetTopLiege() == top;
        if (!candidate && !borders && !sameTop && !(IsRealmCoastal() && country->IsRealmCoastal())) {
            return;
        }
        const bool sameFaith = other->GetReligion() == ruler->GetReligion();
        float affinity = (sameFaith ? 0.2F : 0.0F) + (sameTop ? 0.3F : 0.0F);
        affinity = std::max(affinity, 0.01F);
        if (affinity >= 0.5F && country->IsAI()) {
            return;
        }
        float distance = GetProvinceDistance(*capital, *theirCapital);
        if (distance >= kFarAway && !candidate) {
            return;
        }
        // Two countries sharing a capital would stand no distance apart: they count as
        // neighbours a step away, not as infinitely near.
        if (distance <= 0.0F) {
            distance = 1.0F;
        }
        const bool truce = HasTruceWith(slot);

        float worst = std::max(GetOwnStrengthRatio(*other) / distance, 0.001F) / affinity / distance;
        worst /= borders ? 1.0F : 1000000.0F;
        worst *= country->HasClaimOn(self) ? 5.0F : 1.0F;
        worst *= sameRegion ? 10.0F : 1.0F;
        worst /= truce ? 10.0F : 1.0F;
        worst = Whim(*ruler, worst, &CTQAI::Draw);
        if (worst > bestWorst) {
            bestWorst = worst;
            worstEnemy_ = other;
        }

        const float ratio = GetEnemyStrengthRatio(*other) / distance;
        const float base = ratio < 0.001F ? 99999.99F : 100.0F / ratio;
        const int range = ruler->HasTrait(CCharacter::kTraitWise)   ? 1
            : ruler->HasTrait(CCharacter::kTraitReckless)           ? 100
                                                                    : 30;
        float weakest = (static_cast<float>(Draw(range)) + base) * capital->GetEconomy() / distance;
        weakest /= borders ? 1.0F : 1000000.0F;
        weakest *= sameRegion ? 10.0F : 1.0F;
        weakest *= theirCapital->GetAreaIndex() == capital->GetAreaIndex() ? 5.0F : 1.0F;
        if (!sameFaith) {
            weakest *= ruler->HasTrait(CCrusade::kCrusaderTrait) ? 1000.0F
                : ruler->HasTrait(CCharacter::kTraitZealous)      ? 100.0F
                : ruler->HasTrait(CCharacter::kTraitSceptical)    ? 1.0F
                                                                  : 2.0F;
        }
        if (candidate) {
            weakest = weakest * 500.0F + 10000.0F;
        }
        if (!claimed) {
            claimed = GetClaimedSlots();
        }
#ifndef NDEBUG
        if (claimed->Test(slot) != HasClaimOn(slot)) {
            std::fprintf(stderr, "enemies: the claims walked once differ on slot %d from a fresh walk\n", slot);
            std::abort();
        }
#endif
        weakest *= claimed->Test(slot) ? 5.0F : 1.0F;
        if (IsMongol()) {
            weakest = std::max(weakest, 1.0F);
        }
        weakest /= truce ? 1000.0F : 1.0F;
        if ((ruler->GetReligion() == kReligionPagan || IsMongol()) && !borders) {
            weakest = -1.0F;
        }
        weakest = Whim(*ruler, weakest, &CTQAI::Draw);
        if (weakest > bestWeakest && !sameTop) {
            bestWeakest = weakest;
            weakestEnemy_ = other;
        }
    });
}
