/** @file CProvinceHoldings.cpp What a province holds: improvements, effects, advances, the construction in progress and the levy. */
#include "world/CProvince.h"

#include "core/CCompositeScore.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "platform/sound/PlaySample.h"
#include "realm/CAdvanceType.h"
#include "realm/CCharacter.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceMessages.h"

#include <algorithm>

namespace {

/// The sound samples of a province's news.
constexpr int kAdvanceSample = 14;
constexpr int kConstructionSample = 16;
constexpr int kEffectSample = 23;
/// The effects whose arrival the local player hears.
constexpr int kFirstHeardEffect = 2;
constexpr int kLastHeardEffect = 9;

/// The province's owner when the local player plays it; else null.
const CTQCountry* LocalOwner(const CProvince& province)
{
    const CTQCountry* owner = province.GetOwner();
    return owner != nullptr && owner->IsLocalPlayer() ? owner : nullptr;
}

} // namespace

// Serves both a finished construction and an improvement given outright. Only when the type is the
// one under construction does it end the build, tell the local player and pay the completion
// bonus; any other type just gets its flag, and a running construction goes on untouched.
void CProvince::CreateImprovement(const CProvinceImprovementType& type)
{
    if (type.GetIndex() == underConstruction_) {
        underConstruction_ = kNoProvinceImprovement;
        if (const CTQCountry* local = LocalOwner(*this)) {
            PlaySample(kConstructionSample);
            PostProvinceMessage(kConstructionCompleteMessage, local->GetId().number, "", type.GetName(), GetName(),
                                provinceId_);
        }
        // Paid to the ruler of any owner, local player or not. A province without an owner, or an
        // owner without a ruler, gains the improvement but no bonus.
        const CTQCountry* owner = GetOwner();
        if (owner != nullptr && owner->GetRuler() != nullptr) {
            owner->GetRuler()->AddScore(type.GetCompletionBonus());
        }
    }
    improvements_.Set(type.GetIndex());
    // Recomputed after the flag has changed, so that the new set is what counts; the other changes
    // to improvements, effects and advances keep the same order.
    RecomputeModifier();
}

void CProvince::DestroyImprovement(const CProvinceImprovementType& type)
{
    improvements_.Clear(type.GetIndex());
    RecomputeModifier();
}

void CProvince::AddEffect(const CProvinceEffectType& type)
{
    const int index = type.GetIndex();
    // Both ends count: effects 2 and 9 are heard, 1 and 10 are silent. The test governs the sound
    // alone; the effect is set either way.
    if (index >= kFirstHeardEffect && index <= kLastHeardEffect && LocalOwner(*this) != nullptr) {
        PlaySample(kEffectSample);
    }
    effects_.Set(index);
    RecomputeModifier();
}

void CProvince::RemoveEffect(const CProvinceEffectType& type)
{
    effects_.Clear(type.GetIndex());
    RecomputeModifier();
}

void CProvince::AddAdvance(const CAdvanceType& type)
{
    if (LocalOwner(*this) != nullptr) {
        PlaySample(kAdvanceSample);
    }
    advances_.AddAdvance(type.GetIndex());
    RecomputeModifier();
}

void CProvince::RemoveAdvance(const CAdvanceType& type)
{
    advances_.RemoveAdvance(type.GetIndex());
    RecomputeModifier();
}

// Expects no construction in progress, since the type, cost and dates of one would be overwritten
// here without a refund.
void CProvince::StartConstruction(const CProvinceImprovementType& type)
{
    const CCompositeScore cost = modifier_.GetImprovementCost(type);
    // The price is fixed at the start, so that CancelConstruction repays a share of what was
    // charged even if the modifier has changed since.
    constructionCost_ = cost.GetTotal();
    underConstruction_ = type.GetIndex();
    startConstructionDate_ = GetCurrentDate();
    completionDate_ = GetCurrentDate();
    completionDate_.AddMonths(modifier_.GetBuildTime(type));
    if (CTQCountry* owner = GetOwner()) {
        // The ruler pays by having the negated cost added to the score; in a province without an
        // owner nobody is charged.
        owner->AddRulerScore(CCompositeScore::CCompositeScoreNegated(cost));
    }
}

void CProvince::CancelConstruction()
{
    // A second cancel would pay the last cost back again.
    if (!IsConstructing()) {
        return;
    }
    const std::int32_t start = startConstructionDate_.GetOrdinal();
    const std::int32_t length = completionDate_.GetOrdinal() - start;
    // A construction meant to take no time is all unspent; one past its completion
    // day (waiting for its completion to be carried out) is all spent.
    float unspent = 1.0F;
    if (length != 0) {
        // Started on day 1000 and due on day 1200, a construction cancelled on day 1050 has spent
        // 50 / 200 = 0.25. The unspent 0.75 of a cost of 80 pays back 60.
        const float spent = static_cast<float>(GetCurrentDate().GetOrdinal() - start) / static_cast<float>(length);
        unspent = std::clamp(1.0F - spent, 0.0F, 1.0F);
    }
    // The refund goes to whoever owns the province now, even if another owner paid for the start.
    if (CTQCountry* owner = GetOwner()) {
        owner->AddRulerScore(CCompositeScore::CCompositeScoreTerm(
            CCompositeScore::kImprovementCostTerm, CSimpleScore::CSimpleScoreScaled(constructionCost_, unspent)));
    }
    underConstruction_ = kNoProvinceImprovement;
}

void CProvince::AddLevy(const CMilitaryComposition& levy)
{
    // Added first and cut afterwards, so whatever exceeds the maximum is lost rather than kept for
    // later.
    currentRegimentSize_.Add(levy);
    currentRegimentSize_.LimitTo(maximumRegimentSize_);
}

void CProvince::ClearLevy()
{
    currentRegimentSize_ = CMilitaryComposition();
}

CMilitaryComposition CProvince::TakeLevy()
{
    // Copied before the clearing, which would otherwise leave nothing to return.
    const CMilitaryComposition levy = currentRegimentSize_;
    ClearLevy();
    return levy;
}
