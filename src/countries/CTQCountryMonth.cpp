/** @file CTQCountryMonth.cpp The country's month: borders and court, reputation, rank, the ruler's dues, the armies' recovery and the capital. */
#include "countries/CTQCountry.h"

#include "core/TagTable.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"

#include <algorithm>
#include <cmath>

namespace {

/// The most reputation a month's piety can mend, before the division by 12.
constexpr float kMostYearlyDecay = 5.0F;

} // namespace

int CTQCountry::TimerMonth(CTQEvent*)
{
    ResetMonthlyFactors();
    UpdateBorders();
    RebuildCourtiers();
    const float decay = ruler_ != nullptr ? GetBadboyDecay(ruler_->GetScore().GetPiety(), GetDifficultySetting()) : 0.0F;
    badboy_ = std::max(badboy_ - decay, 0.0F);
    UpdateVictoryPointRank();
    PayRulerMonth();
    for (CTQUnit* unit : units_) {
        for (CDivision* division : *unit) {
            division->RecoverMorale();
            division->ForgetVanishedLeader();
        }
    }
    CheckCapital();
    return 0;
}

void CTQCountry::ResetMonthlyFactors()
{
    factorA_ = 1.0F;
    factorB_ = 1.0F;
}

float CTQCountry::GetBadboyDecay(float piety, std::int32_t difficulty)
{
    // The square root of a debt of piety is no number: it would carry NaN into the
    // reputation and from there into every vassal's loyalty.
    if (!(piety > 0.0F)) {
        return 0.0F;
    }
    const float decay = std::sqrt(piety) / 10.0F / static_cast<float>(difficulty + 1);
    return std::min(decay, kMostYearlyDecay) / 12.0F;
}

void CTQCountry::UpdateVictoryPointRank()
{
    std::int32_t rank = 1;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        const CTQCountry* other = GetCountryAt(slot);
        if (other != nullptr && other->initialVictoryPoints_ > initialVictoryPoints_) {
            ++rank;
        }
    }
    victoryPointRank_ = rank;
}

void CTQCountry::PayRulerMonth()
{
    if (ruler_ == nullptr) {
        return;
    }
    if (ruler_->HasLiege()) {
        ruler_->SetLoyalty(ruler_->GetLoyalty() + ruler_->GetLoyaltyChange());
    }
    if (!ruler_->IsAlive()) {
        return;
    }
    const float gold = -(GetUpkeepCost() * upkeep_ + GetChurchBase() * church_);
    const float prestige = ruler_->GetMonthlyPrestige();
    const float piety = ruler_->GetMonthlyPiety();
    ruler_->AddScore(CSimpleScore(gold, prestige, piety));
}

void CTQCountry::CheckCapital()
{
    const CProvince* capital = capitalId_ != 0 ? GetCapital() : nullptr;
    if (capital != nullptr) {
        if ((IsKingdom() && !IsId(capital->GetKingdomId())) || (IsDuchy() && !IsId(capital->GetDuchyId()))) {
            SetCapitalId(0);
            fallbackCapitalId_ = 0;
        }
    }
    if (capitalId_ == 0 && IsRealCountryId(GetId().number)) {
        UpdateCapital();
    }
}
