/** @file CTQCountryCapital.cpp The choice of a country's capital among its ruler's demesne provinces. */
#include "countries/CTQCountry.h"

#include "core/CCompositeScore.h"
#include "realm/CCharacter.h"
#include "realm/CModifier.h"
#include "world/CProvince.h"
#include "world/ProvinceDistance.h"
#include "world/ProvinceTable.h"

#include <algorithm>

namespace {

/// The point distances are measured from while a country has no capital.
constexpr std::int32_t kDefaultCapital = 399;
/// What lying in the country's own duchy or kingdom adds, before any multiplier.
constexpr float kOwnTitleBonus = 10000.0F;

} // namespace

float CTQCountry::GetCapitalScore(const CProvince& province, bool isCapital, const CProvince* capital) const
{
    float score = province.GetEconomy() * 10.0F;
    const CSimpleScore estates = GetProvinceStandsScore(province.GetModifier(), province).GetTotal();
    score += estates.GetPrestige() + estates.GetGold();
    if (IsId(province.GetKingdomId())) {
        score += kOwnTitleBonus;
    }
    if (IsId(province.GetDuchyId())) {
        score += kOwnTitleBonus;
    }
    if (isCapital) {
        score *= 10.0F;
    }
    if (ruler_ != nullptr && province.GetCulture() == ruler_->GetCulture()) {
        score *= 5.0F;
    }
    if (ruler_ != nullptr && province.GetReligion() == ruler_->GetReligion()) {
        score *= 3.0F;
    }
    if (capital != nullptr) {
        score -= GetProvinceDistance(*capital, province);
    }
    return std::max(score, 1.0F);
}

void CTQCountry::UpdateCapital()
{
    const std::int32_t old = capitalId_;
    // Without a capital the distances run from a fixed point of the map.
    const std::int32_t current = old != 0 ? old : kDefaultCapital;
    const CList<std::int32_t> demesne(GetDemesne());
    std::int32_t best = 0;
    float bestScore = -99999.0F;
    for (const std::int32_t id : demesne) {
        const CProvince* province = FindProvince(id);
        if (province == nullptr) {
            continue;
        }
        // A later province must score more to replace the earlier one.
        const float score = GetCapitalScore(*province, id == current, FindProvince(current));
        if (score > bestScore) {
            best = id;
            bestScore = score;
        }
    }
    SetCapitalId(best > 0 ? best : old);
    fallbackCapitalId_ = capitalId_;
}
