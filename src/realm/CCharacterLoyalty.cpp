/** @file CCharacterLoyalty.cpp A vassal's loyalty: the thresholds that the realm and its neighbours read, the eleven terms of its monthly change, and the texts that explain it. */
#include "realm/CCharacter.h"

#include "core/CDate.h"
#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "military/CDivision.h"
#include "realm/CLiegeHeirs.h"
#include "realm/CultureTable.h"
#include "realm/LawTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr float kHighLoyalty = 0.79F;
constexpr float kLowLoyalty = 0.3F;
constexpr float kHalfLoyalty = 0.5F;
constexpr float kVeryLowLoyalty = 0.1F;

/// The culture group whose vassals of the emperor's realm are loyal to it.
constexpr int kByzantineGroup = 40;

/// The terms in the order of the breakdown, each named by the key of its line.
enum LoyaltyTerm : std::size_t {
    kScutage,
    kGeneralOpinion,
    kFamily,
    kSuccession,
    kLaws,
    kPrestige,
    kPiety,
    kLiegeIntrigue,
    kByzantine,
    kRegiment,
    kReputation,
    kTermCount,
};

constexpr std::array<const char*, kTermCount> kTermKeys = {
    "DESC_LOY_SCUTAGE",     "DESC_LOY_GENERALOPINION", "DESC_LOY_FAMILY",    "DESC_LOY_SUCCESSION",
    "DESC_LOY_LAWS",        "DESC_LOY_PRESTIGE",       "DESC_LOY_PIETY",     "DESC_LOY_LIEGE_INTRIGUE",
    "DESC_LOY_BYZANTINE",   "DESC_LOY_REGIMENT",       "DESC_LOY_REPUTATION",
};

using LoyaltyTerms = std::array<float, kTermCount>;

/// The loyalty bands from the top, each with the least loyalty that reaches it; below
/// the last bound lies "LOYALTY_0". Band 2 reaches down to 0.2, not 0.3.
constexpr struct {
    float bound;
    const char* key;
} kLoyaltyBands[] = {
    {1.0F, "LOYALTY_9"}, {0.9F, "LOYALTY_8"}, {0.8F, "LOYALTY_7"}, {0.7F, "LOYALTY_6"}, {0.6F, "LOYALTY_5"},
    {0.5F, "LOYALTY_4"}, {0.4F, "LOYALTY_3"}, {0.2F, "LOYALTY_2"}, {0.1F, "LOYALTY_1"},
};

/// Foreign troops in the demesne of the country R: each division of another country
/// that has stayed in a demesne province for more than six months weighs by its months
/// there; the mean and the worst count half each, up to 0.05. A computer country's
/// vassals do not mind.
float RegimentTerm(const CTQCountry* realm)
{
    if (realm == nullptr || GetCountryController(realm->GetId().number) == kComputerController) {
        return 0.0F;
    }
    const CList<std::int32_t>& demesne = realm->GetDemesne();
    if (demesne.IsEmpty()) {
        return 0.0F;
    }
    float largest = 0.0F;
    float sum = 0.0F;
    for (const std::int32_t id : demesne) {
        CProvince* province = FindProvince(id);
        const CDivision* division = province != nullptr ? province->GetDivision() : nullptr;
        if (division == nullptr || division->GetCountry() == realm) {
            continue;
        }
        const CDate stay = CDate::CDateDifference(GetCurrentDate(), division->GetRaised());
        const auto months = static_cast<float>(stay.year * CDate::kMonthsPerYear + stay.month);
        const float beyond = months - 6.0F;
        if (beyond > 0.0F) {
            // Products and sums in statements of their own: no compiler may fuse them
            // into one rounding, which another machine's build might not do.
            const float scaled = (beyond / 6.0F) * 0.02F;
            const float weight = scaled + 0.002F;
            sum += weight;
            largest = std::max(largest, weight);
        }
    }
    const float halfMean = (sum / static_cast<float>(demesne.GetCount())) * 0.5F;
    const float halfLargest = largest * 0.5F;
    const float r = halfMean + halfLargest;
    return static_cast<double>(r) > 0.05 ? -0.05F : -r;
}

/// What the liege's heir list makes of him: 2.0 for the first heir, 0.8 times that for
/// each place further down; 0 when he is none of them.
float SuccessionWeight(const CCharacter& character, const CList<CRef<CCharacter>>& heirs)
{
    float weight = 2.0F;
    float found = 0.0F;
    for (const CRef<CCharacter>& heir : heirs) {
        if (heir.Get() == &character) {
            found = weight;
        }
        weight *= 0.8F;
    }
    return found;
}

/// His first spouse's father or mother is the liege.
bool IsLiegeOfSpouse(const CCharacter& character, const CCharacter& liege)
{
    const CCharacter* spouse = CRef<CCharacter>(character.GetFirstPartnerId()).Get();
    return spouse != nullptr && (spouse->GetFatherId() == liege.GetId() || spouse->GetMotherId() == liege.GetId());
}

/// The terms that read the liege and his country; all 0 without a liege, and those of
/// the liege's country 0 when his slot holds none.
void AddLiegeTerms(const CCharacter& character, LoyaltyTerms& terms, CLiegeHeirs* heirs)
{
    const CCharacter* liege = character.GetLiege();
    if (liege == nullptr) {
        return;
    }
    const CTQCountry* liegeCountry = liege->GetCountry();
    if (liegeCountry != nullptr) {
        terms[kScutage] = (1.0F - liegeCountry->GetScutageRate()) * 0.01F;
        if (liegeCountry->HasLaw(kRoyalPrerogativeLaw)) {
            terms[kLaws] = -0.01F;
        } else if (liegeCountry->HasLaw(kFeudalContractLaw)) {
            terms[kLaws] = 0.01F;
        }
        terms[kLiegeIntrigue] = liegeCountry->GetCouncilAttributes().GetDiplomacyLoyaltyTerm();
        if (GetCountryController(liegeCountry->GetId().number) != kComputerController) {
            terms[kReputation] = -(liegeCountry->GetBadboy() / liegeCountry->GetBadboyLimit() * 0.1F);
        }
    }

    const double opinion = static_cast<double>(character.GetTraitOpinionOf(*liege));
    terms[kGeneralOpinion] = static_cast<float>((opinion - 0.5) * 2.0 * 0.05);

    int family = 0;
    if (character.GetFather() == liege || character.GetMother() == liege) {
        family += 2;
    }
    if (IsLiegeOfSpouse(character, *liege)) {
        family += 2;
    }
    terms[kFamily] = static_cast<float>(family) * 0.01F;

    terms[kSuccession] =
        (heirs != nullptr ? SuccessionWeight(character, heirs->Of(*liege)) : SuccessionWeight(character, liege->GetHeirs())) *
        0.01F;

    const float prestige = liege->GetScore().GetPrestige() / 1000.0F * 0.01F;
    terms[kPrestige] = prestige < -0.02F ? -0.02F : std::min(prestige, 0.01F);

    // A churchman's see answers to his liege's piety as well as to his fame.
    if (character.IsEcclesiasticalRuler()) {
        const float piety = liege->GetScore().GetPiety() / 100.0F * 0.01F;
        terms[kPiety] = std::clamp(piety, -0.02F, 0.02F);
    }
}

/// The eleven terms of his monthly loyalty change.
LoyaltyTerms ComputeLoyaltyTerms(const CCharacter& character, CLiegeHeirs* heirs)
{
    LoyaltyTerms terms = {};
    AddLiegeTerms(character, terms, heirs);
    CTQCountry* own = character.GetCountry();
    const CTQCountry* top = own != nullptr ? own->GetTopLiege() : nullptr;
    if (top != nullptr && top->GetId().number == kEmpireSlot &&
        GetCultureGroup(character.GetCulture()) == kByzantineGroup) {
        terms[kByzantine] = 0.01F;
    }
    terms[kRegiment] = RegimentTerm(own);
    return terms;
}

} // namespace

bool CCharacter::IsHighLoyalty() const
{
    return GetLiege() != nullptr && GetLoyalty() > kHighLoyalty;
}

bool CCharacter::IsLowLoyalty() const
{
    return GetLiege() == nullptr || GetLoyalty() < kLowLoyalty;
}

bool CCharacter::IsLoyaltyBelowHalf() const
{
    return GetLiege() == nullptr || GetLoyalty() < kHalfLoyalty;
}

bool CCharacter::IsVeryLowLoyalty() const
{
    return GetLiege() != nullptr && GetLoyalty() < kVeryLowLoyalty;
}

float CCharacter::GetLoyaltyChange(CLiegeHeirs* heirs)
{
    const LoyaltyTerms t = ComputeLoyaltyTerms(*this, heirs);
    // Summed in this grouping so that every machine of a game rounds alike.
    float a = t[kScutage] + t[kGeneralOpinion];
    a = a + t[kFamily];
    a = a + t[kSuccession];
    float b = t[kLaws] + a;
    b = b + t[kPrestige];
    b = b + t[kPiety];
    b = b + t[kByzantine];
    b = b + t[kRegiment];
    b = b + t[kReputation];
    return t[kLiegeIntrigue] + b;
}

const char* GetLoyaltyText(const CCharacter& character)
{
    const float loyalty = character.GetLoyalty();
    for (const auto& band : kLoyaltyBands) {
        if (loyalty >= band.bound) {
            return LookupText(band.key);
        }
    }
    return LookupText("LOYALTY_0");
}

std::string CCharacter::GetLoyaltyBreakdownText() const
{
    const LoyaltyTerms terms = ComputeLoyaltyTerms(*this, nullptr);
    std::string text;
    for (std::size_t i = 0; i < kTermCount; ++i) {
        const float term = terms[i];
        if (static_cast<double>(term) < -0.001 || static_cast<double>(term) > 0.001) {
            text += FormatText(LookupText(kTermKeys[i]), static_cast<double>(term * 100.0F));
            text += '\n';
        }
    }
    return text;
}

std::string CCharacter::GetLoyaltyChangeText()
{
    return FormatText(LookupText("DESC_LOY_CHANGE"), static_cast<double>(GetLoyaltyChange() * 100.0F));
}

std::string CCharacter::GetLoyaltyEffectsText() const
{
    std::string text;
    const auto line = [&text](bool shown, const char* key) {
        if (shown) {
            text += LookupText(key);
            text += '\n';
        }
    };
    line(IsLoyaltyBelowHalf(), "DESC_MAYACCEPTOFFERVASSALIZATION");
    line(IsLowLoyalty(), "DESC_MAYPLESGEALLEGIENCE");
    line(IsVeryLowLoyalty(), "DESC_MAYDOWLIEGE");
    line(IsHighLoyalty(), "DESC_MAYRECRUIT");
    return text;
}
