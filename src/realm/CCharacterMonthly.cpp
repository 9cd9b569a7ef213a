/** @file CCharacterMonthly.cpp The piety and prestige a character gains each month, what his grown children at court cost him, and the texts that explain both. */
#include "realm/CCharacter.h"

#include "countries/CCrusade.h"
#include "countries/CPapacy.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"

#include <array>
#include <cstddef>

namespace {

/// Yearly prestige lost for grown children who stay at court instead of being knighted
/// or married, by the court's tier (kingdom, duchy, county) and the child's place
/// among the sons or the daughters; from the sixth on nothing.
using PenaltyRow = std::array<float, 5>;
constexpr std::array<PenaltyRow, 3> kSonPenalties = {{
    {5.0F, 3.0F, 2.0F, 1.0F, 1.0F},
    {3.0F, 1.0F, 1.0F, 0.0F, 0.0F},
    {1.0F, 0.0F, 0.0F, 0.0F, 0.0F},
}};
constexpr std::array<PenaltyRow, 3> kDaughterPenalties = {{
    {5.0F, 4.0F, 3.0F, 2.0F, 1.0F},
    {4.0F, 3.0F, 2.0F, 1.0F, 0.0F},
    {3.0F, 2.0F, 1.0F, 0.0F, 0.0F},
}};

/// The table's entry for the tier and index; 0 without a tier and for an index
/// outside the row.
float Penalty(const std::array<PenaltyRow, 3>& table, const CTier* tier, int index)
{
    if (tier == nullptr || index < 0 || static_cast<std::size_t>(index) >= PenaltyRow().size()) {
        return 0.0F;
    }
    const std::size_t row = tier->IsKingdom() ? 0 : (tier->IsDuchy() ? 1 : 2);
    return table[row][static_cast<std::size_t>(index)];
}

/// A yearly amount as a monthly one, shown in a breakdown line only beyond +-0.01.
bool IsWorthALine(float monthly)
{
    return monthly < -0.01F || monthly > 0.01F;
}

/// The crusade is running.
bool IsCrusadeActive()
{
    const CCrusade* crusade = GetCrusade();
    return crusade != nullptr && crusade->IsActive();
}

/// One son or daughter at court who costs the ruler prestige this month.
struct ChildCost {
    CCharacter* child;
    bool son;
    float monthly; ///< the yearly penalty / -12
};

/// His grown sons and unmarried daughters who stay at his court, with what each costs
/// by his place among the sons or the daughters. Every son and every daughter takes a
/// place, whether he costs anything or not.
template <typename Visit>
void ForEachChildAtCourt(CCharacter& father, Visit visit)
{
    int sons = 0;
    int daughters = 0;
    for (const CRef<CCharacter>& ref : father.GetChildren()) {
        CCharacter* child = ref.Get();
        if (child == nullptr) {
            continue;
        }
        const bool atCourt = child->IsAlive() && child->GetAge() > 15 &&
                             child->GetRealmIndex() == father.GetRealmIndex();
        if (child->GetGender() == CCharacter::kMale) {
            if (atCourt && !child->IsRuler()) {
                visit(ChildCost{child, true, father.GetUnknightedSonPenalty(sons) / -12.0F});
            }
            ++sons;
        } else {
            if (atCourt && child->GetSpouses().IsEmpty()) {
                visit(ChildCost{child, false, father.GetUnmarriedDaughterPenalty(daughters) / -12.0F});
            }
            ++daughters;
        }
    }
}

/// "%s\n" of the formatted line.
void AppendLine(std::string& text, const std::string& line)
{
    text += line;
    text += '\n';
}

} // namespace

float CCharacter::GetUnknightedSonPenalty(int index) const
{
    const CTQCountry* country = GetCountry();
    return Penalty(kSonPenalties, country != nullptr ? country->GetTier() : nullptr, index);
}

float CCharacter::GetUnmarriedDaughterPenalty(int index) const
{
    const CTQCountry* country = GetCountry();
    return Penalty(kDaughterPenalties, country != nullptr ? country->GetTier() : nullptr, index);
}

float CCharacter::GetMonthlyPiety()
{
    float a = 0.0F;
    if (IsRuler()) {
        CTQCountry* country = GetCountry();
        const float crusade = IsCrusadeActive() ? 0.0F - country->GetCrusadeBonus() : 0.0F;
        a = crusade + country->GetChurchRate();
    }
    return a + traits_.GetPeriodicScore().GetPiety() / 12.0F;
}

float CCharacter::GetMonthlyPrestige()
{
    float r = 0.0F;
    if (IsRuler()) {
        ForEachChildAtCourt(*this, [&r](const ChildCost& cost) { r = r + cost.monthly; });
        r = r + GetRankValue() / 12.0F;
        // The pope shares in the fame of the ruler who protects the see.
        CPapacy* papacy = GetPapacy();
        if (papacy != nullptr && papacy->GetPope() == this) {
            CCharacter* controller = papacy->GetController();
            if (controller != nullptr && controller != this) {
                r = r + controller->GetMonthlyPrestige();
            }
        }
    }
    return r + traits_.GetPeriodicScore().GetPrestige() / 12.0F;
}

std::string CCharacter::GetPietyChangeText()
{
    return FormatText(LookupText("DESC_PIETY_CHANGE"), static_cast<double>(GetMonthlyPiety()));
}

std::string CCharacter::GetPrestigeChangeText()
{
    return FormatText(LookupText("DESC_PRESTIGE_CHANGE"), static_cast<double>(GetMonthlyPrestige()));
}

std::string CCharacter::GetPietyBreakdownText()
{
    std::string text;
    if (IsRuler()) {
        CTQCountry* country = GetCountry();
        if (IsCrusadeActive()) {
            const float crusade = -country->GetCrusadeBonus();
            if (IsWorthALine(crusade)) {
                AppendLine(text, FormatText(LookupText("DESC_PIETY_CRUSADES"), static_cast<double>(crusade)));
            }
        }
        const float church = country->GetChurchRate();
        if (IsWorthALine(church)) {
            AppendLine(text, FormatText(LookupText("DESC_PIETY_CHURCH_DONATIONS"), static_cast<double>(church)));
        }
    }
    const float traits = traits_.GetPeriodicScore().GetPiety() / 12.0F;
    if (traits != 0.0F) {
        AppendLine(text, FormatText(LookupText("DESC_PIETY_TRAITS"), static_cast<double>(traits)));
    }
    return text;
}

std::string CCharacter::GetPrestigeBreakdownText()
{
    std::string text;
    if (IsRuler()) {
        ForEachChildAtCourt(*this, [&text](const ChildCost& cost) {
            if (IsWorthALine(cost.monthly)) {
                const char* key = cost.son ? "DESC_PRESTIGE_UNKNIGHTED" : "DESC_PRESTIGE_UNMARRIED";
                AppendLine(text, FormatText(LookupText(key), cost.child->GetName(), static_cast<double>(cost.monthly)));
            }
        });
        const CTitle* primary = GetPrimaryTitle();
        const auto titleLine = [&text](const char* key, int count, int weight) {
            AppendLine(text, FormatText(LookupText(key), count, static_cast<double>(weight * count) / 12.0));
        };
        if (primary != nullptr && primary->IsKingdom()) {
            titleLine("DESC_PRESTIGE_KINGDOMS", GetKingdomCount(), 5);
            titleLine("DESC_PRESTIGE_DUKES", GetDukeVassalCount(), 3);
        } else if (primary != nullptr && primary->IsDuchy()) {
            titleLine("DESC_PRESTIGE_DUCHIES", GetDuchyCount(), 3);
            titleLine("DESC_PRESTIGE_COUNTS", GetCountVassalCount(), 1);
        } else if (primary != nullptr && primary->IsCounty()) {
            AppendLine(text, FormatText(LookupText("DESC_PRESTIGE_COUNT"), 0));
        }
    }
    const float traits = traits_.GetPeriodicScore().GetPrestige() / 12.0F;
    if (traits != 0.0F) {
        AppendLine(text, FormatText(LookupText("DESC_PRESTIGE_TRAITS"), static_cast<double>(traits)));
    }
    return text;
}
