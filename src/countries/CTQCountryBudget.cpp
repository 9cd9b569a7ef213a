/** @file CTQCountryBudget.cpp The bounds that laws set to a country's rates, the incomes the budget is built from, the council's attributes and the realm's power. */
#include "countries/CTQCountry.h"

#include "core/CCompositeScore.h"
#include "core/TruncateToInt.h"
#include "realm/CCharacter.h"
#include "realm/CModifier.h"
#include "realm/CStandsTuple.h"
#include "realm/LawTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

/// A bound that its laws decide: the value of the first listed law in force, else the
/// default.
float BoundByLaws(const CTQCountry& country, std::initializer_list<std::pair<int, float>> laws, float otherwise)
{
    // The order of the list is the priority, since the walk stops at the first law in force. With
    // the list in GetMaxScutage, a country that has both kRoyalPrerogativeLaw and
    // kFeudalContractLaw gets 1.0, not 0.5.
    for (const auto& [law, value] : laws) {
        if (country.HasLaw(law)) {
            return value;
        }
    }
    return otherwise;
}

/// A rate held within its bounds: lowered to the maximum first, then raised to the minimum.
float Bounded(float rate, float maximum, float minimum)
{
    if (rate > maximum) {
        rate = maximum;
    }
    // This test comes last, so the minimum would win if the bounds ever crossed: a rate of 0.9
    // with a maximum of 0.5 and a minimum of 0.7 drops to 0.5 and ends at 0.7.
    if (rate < minimum) {
        rate = minimum;
    }
    return rate;
}

/// The income score of a province by its own modifier.
CCompositeScore IncomeOf(const CProvince& province)
{
    return GetProvinceStandsScore(province.GetModifier(), province);
}

/// Sets a rate of the country for as long as a base is summed, and puts the previous
/// value back however the sum ends: the income score reads the rate while it runs.
class RateOverride {
public:
    // The old value is saved in the initialiser list, before the body overwrites the rate through
    // the reference.
    RateOverride(float& rate, float value) : rate_(rate), saved_(rate) { rate_ = value; }
    ~RateOverride() { rate_ = saved_; }
    // A copy would write the saved value back a second time when it ended, so copying is ruled
    // out.
    RateOverride(const RateOverride&) = delete;
    RateOverride& operator=(const RateOverride&) = delete;

private:
    // Refers to the country's own field, so the country must outlive the guard.
    float& rate_;
    float saved_;
};

/// The gold of one term of the income of every province the country owns.
float OwnedTermGold(const CTQCountry& country, int term)
{
    float sum = 0.0F;
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        const CProvince* province = GetProvince(id);
        // Ownership alone counts here; a province under another's control still adds its gold.
        if (province != nullptr && province->GetOwner() == &country) {
            sum += CSimpleScore::CSimpleScoreTerm(IncomeOf(*province), term).GetGold();
        }
    }
    return sum;
}

} // namespace

// kPopularLaw has no entry, so a country with that law alone keeps the default of 1.0.
// GetMaxCrownDuty takes over the same bound.
float CTQCountry::GetMaxScutage() const
{
    return BoundByLaws(*this, {{kRoyalPrerogativeLaw, 1.0F}, {kFeudalContractLaw, 0.5F}, {kTraditionalCustomLaw, 0.7F}},
                       1.0F);
}

float CTQCountry::GetMinScutage() const
{
    // The entries of 0.0 are not idle although they equal the default: they end the search before
    // kPopularLaw. With kFeudalContractLaw and kPopularLaw both in force the minimum is 0.0, not
    // 0.5.
    return BoundByLaws(*this,
                       {{kRoyalPrerogativeLaw, 0.0F}, {kFeudalContractLaw, 0.0F}, {kTraditionalCustomLaw, 0.0F},
                        {kPopularLaw, 0.5F}},
                       0.0F);
}

// The maximum is shared with scutage but the minimum is not: under kRoyalPrerogativeLaw crown duty
// runs from 0.5 to 1.0, scutage from 0.0 to 1.0.
float CTQCountry::GetMaxCrownDuty() const
{
    return GetMaxScutage();
}

float CTQCountry::GetMinCrownDuty() const
{
    return BoundByLaws(*this,
                       {{kRoyalPrerogativeLaw, 0.5F}, {kFeudalContractLaw, 0.0F}, {kTraditionalCustomLaw, 0.0F},
                        {kPopularLaw, 0.5F}},
                       0.0F);
}

float CTQCountry::GetMaxCensusTax() const
{
    return BoundByLaws(*this,
                       {{kRoyalPrerogativeLaw, 1.0F}, {kFeudalContractLaw, 1.0F}, {kTraditionalCustomLaw, 0.7F},
                        {kPopularLaw, 0.5F}},
                       1.0F);
}

float CTQCountry::GetMinCensusTax() const
{
    // The laws that GetMaxCensusTax lists beyond these two fall to the default of 0.0. Under
    // kFeudalContractLaw the rate runs from 0.5 to 1.0.
    return BoundByLaws(*this, {{kRoyalPrerogativeLaw, 0.25F}, {kFeudalContractLaw, 0.5F}}, 0.0F);
}

float CTQCountry::GetMaxTolls() const
{
    return GetMaxCensusTax();
}

float CTQCountry::GetMinTolls() const
{
    return GetMinCensusTax();
}

float CTQCountry::GetMaxChurch() const
{
    return BoundByLaws(*this,
                       {{kRegalSupremacyLaw, 0.8F}, {kMonasticSupremacyLaw, 1.0F}, {kEcclesiasticalBalanceLaw, 0.7F},
                        {kChurchSupremacyLaw, 1.0F}},
                       1.0F);
}

float CTQCountry::GetMinChurch() const
{
    // The laws stand in the same order as in GetMaxChurch, so with several in force both bounds
    // come from the same law and the minimum stays below the maximum. Keep the two lists in step.
    return BoundByLaws(*this,
                       {{kRegalSupremacyLaw, 0.0F}, {kMonasticSupremacyLaw, 0.5F}, {kEcclesiasticalBalanceLaw, 0.3F},
                        {kChurchSupremacyLaw, 0.7F}},
                       0.0F);
}

// Changes the stored rates in place by the laws now in force. A rate that was cut stays cut when
// the law later goes, as the earlier value is not kept.
void CTQCountry::ClampBudgetRates()
{
    scutage_ = Bounded(scutage_, GetMaxScutage(), GetMinScutage());
    crownDuty_ = Bounded(crownDuty_, GetMaxCrownDuty(), GetMinCrownDuty());
    censusTax_ = Bounded(censusTax_, GetMaxCensusTax(), GetMinCensusTax());
    tolls_ = Bounded(tolls_, GetMaxTolls(), GetMinTolls());
    church_ = Bounded(church_, GetMaxChurch(), GetMinChurch());
}

float CTQCountry::GetScutageIncome() const
{
    // Without a ruler nobody is his vassal.
    if (IsCounty() || ruler_ == nullptr) {
        return 0.0F;
    }
    float sum = 0.0F;
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        const CProvince* province = GetProvince(id);
        const CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
        // Skips unowned land, the country's own land and provinces whose owner has lost control of
        // them.
        if (owner == nullptr || owner == this || province->GetController() != owner) {
            continue;
        }
        // Matches the direct liege, so the vassals of a vassal add nothing.
        if (owner->ruler_ != nullptr && owner->ruler_->GetLiege() == ruler_) {
            sum += IncomeOf(*province).GetGold();
        }
    }
    return sum * 0.5F;
}

float CTQCountry::GetCrownDutyBase()
{
    // The guard needs its name: an unnamed temporary would restore the rate at the end of this
    // line, before the sum runs. The returned sum is worked out before the guard is destroyed.
    const RateOverride full(crownDuty_, 1.0F);
    return OwnedTermGold(*this, CStandsTuple::kNobles);
}

float CTQCountry::GetCensusTaxBase()
{
    // While the sum runs, whatever reads censusTax_ sees 1.0, which is why this method cannot be
    // const.
    const RateOverride full(censusTax_, 1.0F);
    return OwnedTermGold(*this, CStandsTuple::kPeasants);
}

float CTQCountry::GetTollsBase()
{
    const RateOverride full(tolls_, 1.0F);
    return OwnedTermGold(*this, CStandsTuple::kBurghers);
}

float CTQCountry::GetDemesneIncome() const
{
    // Here the rates stay as they are set. The two terms cost two walks over the province table.
    return OwnedTermGold(*this, CStandsTuple::kClergy) + OwnedTermGold(*this, CCompositeScore::kPeriodicTerm);
}

float CTQCountry::GetChurchBase() const
{
    // Improvements: 25 monastery, 26 church, 27 large church, 28 domed church, 29 cathedral.
    constexpr int kMonastery = 25;
    constexpr int kChurch = 26;
    constexpr std::pair<int, float> kGreaterChurches[] = {{kMonastery, 1.0F}, {27, 2.0F}, {28, 3.0F}, {29, 4.0F}};
    float sum = 0.0F;
    for (const std::int32_t id : GetDemesne()) {
        const CProvince* province = FindProvince(id);
        if (province == nullptr) {
            continue;
        }
        // The buildings add up rather than the greatest one counting alone. With a church, a
        // cathedral and clergy privileges of 0.5, the base is 1.25 + 4.0 = 5.25, and the factor 1
        // + 2 * 0.5 doubles it to 10.5.
        float base = province->HasImprovement(kChurch) ? 1.25F : 0.25F;
        for (const auto& [improvement, amount] : kGreaterChurches) {
            if (province->HasImprovement(improvement)) {
                base += amount;
            }
        }
        sum += base * (1.0F + 2.0F * province->GetPrivileges().GetClergy());
    }
    return sum;
}

float CTQCountry::GetLiegeDuty() const
{
    const CCharacter* liege = ruler_ != nullptr ? ruler_->GetLiege() : nullptr;
    const CTQCountry* liegeCountry = liege != nullptr ? liege->GetCountry() : nullptr;
    if (liegeCountry == nullptr) {
        return 0.0F;
    }
    float sum = 0.0F;
    for (const std::int32_t id : GetDemesne()) {
        if (const CProvince* province = FindProvince(id)) {
            sum += IncomeOf(*province).GetGold();
        }
    }
    // The rate is the liege's, not this country's own: at 0.5, a demesne yielding 60 gold owes 30.
    return liegeCountry->GetScutageRate() * sum;
}

float CTQCountry::GetTaxRateEffect(int estate) const
{
    switch (estate) {
    case CStandsTuple::kPeasants:
        return GetRateEffectPreview(estate, censusTax_);
    case CStandsTuple::kBurghers:
        return GetRateEffectPreview(estate, tolls_);
    case CStandsTuple::kClergy:
        return GetRateEffectPreview(estate, church_);
    case CStandsTuple::kNobles:
        return GetRateEffectPreview(estate, crownDuty_);
    default:
        return 0.0F;
    }
}

// Takes the rate as a parameter, so an effect can be shown for a rate that is not set. Peasants at
// a rate of 0.75 give (0.5 - 0.75) * 0.02 = -0.005.
float CTQCountry::GetRateEffectPreview(int estate, float rate)
{
    switch (estate) {
    // Written as the distance below half, not its negation: a rate of half gives +0,
    // which the budget window's tooltips show as 0 rather than -0.
    case CStandsTuple::kPeasants:
    case CStandsTuple::kBurghers:
        return (0.5F - rate) * 0.02F;
    case CStandsTuple::kClergy:
        // The sign is turned round for the clergy, who gain from a higher rate: 0.75 gives +0.005.
        return (rate - 0.5F) * 0.02F;
    case CStandsTuple::kNobles:
        // Nobles react half as strongly as peasants and burghers.
        return (0.5F - rate) * 0.01F;
    default:
        return 0.0F;
    }
}

CAttributeTuple CTQCountry::GetCouncilAttributes() const
{
    // The ruler brings his whole tuple, while a councillor adds just the attribute of his office.
    // Without a ruler the councillors' shares are added to a default tuple.
    CAttributeTuple sum;
    if (ruler_ != nullptr) {
        sum = ruler_->GetAttributes();
    }
    if (const CCharacter* marshal = GetCouncillor(CCharacter::kMarshal)) {
        sum.AddMartial(marshal->GetAttributes().GetMartial());
    }
    if (const CCharacter* steward = GetCouncillor(CCharacter::kSteward)) {
        sum.AddStewardship(steward->GetAttributes().GetStewardship());
    }
    if (const CCharacter* chancellor = GetCouncillor(CCharacter::kChancellor)) {
        sum.AddDiplomacy(chancellor->GetAttributes().GetDiplomacy());
    }
    if (const CCharacter* spymaster = GetCouncillor(CCharacter::kSpymaster)) {
        sum.AddIntrigue(spymaster->GetAttributes().GetIntrigue());
    }
    return sum;
}

std::int32_t CTQCountry::GetMessageDelay(const CTQCountry& a, const CTQCountry& b)
{
    // Equal diplomacy factors give 30 days. A higher factor of a lengthens the delay and a higher
    // one of b shortens it: 1.0 against 1.6 gives 18.75, cut to 18.
    const float days = 30.0F * a.GetCouncilAttributes().GetDiplomacyFactor() / b.GetCouncilAttributes().GetDiplomacyFactor();
    return TruncateToInt(days);
}

float CTQCountry::GetRealmPower()
{
    const CSimpleScore score = ruler_ != nullptr ? ruler_->GetScore() : CSimpleScore();
    // Gold is left out. Three demesne provinces, two vassals, 40 prestige and 15 piety make 30 +
    // 40 + 15 + 20 = 105.
    return 10.0F * static_cast<float>(GetDemesne().GetCount()) + score.GetPrestige() + score.GetPiety() +
           10.0F * static_cast<float>(GetVassals().GetCount());
}
