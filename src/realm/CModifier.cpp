/** @file CModifier.cpp Reading, combining and describing modifiers, and the province incomes they shape. */
#include "realm/CModifier.h"

#include "core/TruncateToInt.h"
#include "countries/CTQCountry.h"
#include "data/CLexer.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/FormatText.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "world/CProvince.h"
#include "world/CProvinceImprovementType.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

/// Score and estate values are blocks; one read from a plain value would take the
/// statements after it, and the modifier's own "}", for its fields.
constexpr const char* kNotABlock = "modifier value is not a block";
/// A factor or term given a block or a word would otherwise become 0 without a word.
constexpr const char* kNotANumber = "modifier value is not a number";

/// The right side read as a decimal number, which it must be as a whole.
float ReadNumber(const CScriptReader& reader)
{
    const char* text = reader.GetRhs().text;
    char* end = nullptr;
    // Only the digits, points and signs that the lexer reads as a number: the C
    // library would also take "nan", "inf" and hexadecimal.
    std::strtof(text, &end);
    if (!IsNumberText(text) || end == text || *end != '\0') {
        reader.ScriptError(kNotANumber);
    }
    return reader.ScannedFloatOf(text);
}

/// The line of a factor that differs from 1 by more than a rounding: its change in
/// percent, followed by a backslash and a percent sign.
void DescribeFactor(std::string& text, const char* key, float factor)
{
    if (std::fabs(factor - 1.0F) > 0.001F) {
        text += FormatText("%s %+.0f\\%%\n", LookupText(key), static_cast<double>((factor - 1.0F) * 100.0F));
    }
}

/// The line of a term that is not 0, shown times the scale in the given format.
void DescribeTerm(std::string& text, const char* format, const char* key, float term, float scale)
{
    if (term != 0.0F) {
        text += FormatText(format, LookupText(key), static_cast<double>(term * scale));
    }
}

void DescribeScore(std::string& text, const CSimpleScore& score, const char* goldKey, const char* prestigeKey,
                   const char* pietyKey)
{
    DescribeTerm(text, "%s %+.0f\n", goldKey, score.GetGold(), 1.0F);
    DescribeTerm(text, "%s %+.0f\n", prestigeKey, score.GetPrestige(), 1.0F);
    DescribeTerm(text, "%s %+.0f\n", pietyKey, score.GetPiety(), 1.0F);
}

void DescribeStands(std::string& text, const char* format, const CStandsTuple& stands,
                    const char* const (&keys)[CStandsTuple::kStandCount], float scale)
{
    for (int stand = 0; stand < CStandsTuple::kStandCount; ++stand) {
        DescribeTerm(text, format, keys[stand], stands.GetStand(stand), scale);
    }
}

/// The estates' shares of the province's income, terms 0..3 in gold: the estate
/// weights times their loyalty times the economic value, taxed at the owner's rates.
/// The nobles' crown duty is the one rate a caller may leave out.
CCompositeScore EstateIncome(const CModifier& modifier, const CProvince& province, const CTQCountry& owner,
                             bool withCrownDuty)
{
    const CStandsTuple shares(CStandsTuple(province.GetStandsWeights(), province.GetLoyalty()), province.GetEconomy());
    const float nobles = withCrownDuty ? shares.GetNobles() * owner.GetCrownDutyRate() : shares.GetNobles();
    CCompositeScore income;
    income.AddTerm(CStandsTuple::kPeasants, CSimpleScore(shares.GetPeasants() * owner.GetCensusTaxRate(), 0.0F, 0.0F));
    income.AddTerm(CStandsTuple::kBurghers,
                   CSimpleScore(shares.GetBurghers() * owner.GetTollsRate() * modifier.GetTollFactor(), 0.0F, 0.0F));
    income.AddTerm(CStandsTuple::kClergy, CSimpleScore(shares.GetClergy(), 0.0F, 0.0F));
    income.AddTerm(CStandsTuple::kNobles, CSimpleScore(nobles, 0.0F, 0.0F));
    return income;
}

} // namespace

int CModifier::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a modifier block")) {
        switch (reader.GetLhs().id) {
        case kw_percentage_score:
            RequireBlock(reader, kNotABlock);
            scoreFactors_.Read(reader);
            break;
        case kw_percentage_build_time:
            buildTimeFactor_ = ReadNumber(reader);
            break;
        case kw_percentage_speed:
            speedFactor_ = ReadNumber(reader);
            break;
        case kw_percentage_assasination_success:
            assassinationFactor_ = ReadNumber(reader);
            break;
        case kw_percentage_transportation_cost:
            transportCostFactor_ = ReadNumber(reader);
            break;
        case kw_demesne:
            demesneTerm_ = ReadNumber(reader);
            break;
        case kw_tolls:
            tollFactor_ = ReadNumber(reader);
            break;
        case kw_speed:
            recruitFactor_ = ReadNumber(reader);
            break;
        case kw_attrition:
        case kw_percentage_attrition:
            attritionTerm_ = ReadNumber(reader);
            break;
        case kw_supportable:
            supportTerm_ = ReadNumber(reader);
            break;
        case kw_periodic_score:
            RequireBlock(reader, kNotABlock);
            periodicScore_.Read(reader);
            break;
        case kw_periodic_loyalty:
            RequireBlock(reader, kNotABlock);
            periodicLoyalty_.Read(reader);
            break;
        case kw_pillage_score:
            RequireBlock(reader, kNotABlock);
            pillageBonus_.Read(reader);
            break;
        case kw_loyalty:
            RequireBlock(reader, kNotABlock);
            loyalty_.Read(reader);
            break;
        case kw_regiment_skill_bonus:
        case kw_research_bonus:
        case kw_character_skill_bonus:
            break;
        default:
            reader.ScriptError("unknown lhs in CModifier");
        }
    }
    return 0;
}

CModifier& CModifier::Combine(const CModifier& other)
{
    scoreFactors_.MultiplyBy(other.scoreFactors_);
    buildTimeFactor_ *= other.buildTimeFactor_;
    speedFactor_ *= other.speedFactor_;
    assassinationFactor_ *= other.assassinationFactor_;
    transportCostFactor_ *= other.transportCostFactor_;
    tollFactor_ *= other.tollFactor_;
    recruitFactor_ *= other.recruitFactor_;
    demesneTerm_ += other.demesneTerm_;
    attritionTerm_ += other.attritionTerm_;
    supportTerm_ += other.supportTerm_;
    periodicScore_.Add(other.periodicScore_);
    periodicLoyalty_.Add(other.periodicLoyalty_);
    pillageBonus_.Add(other.pillageBonus_);
    loyalty_.Add(other.loyalty_);
    return *this;
}

int CModifier::GetBuildTime(const CProvinceImprovementType& type) const
{
    // A data file may give any number; an int cannot hold every float.
    return TruncateToInt(type.GetConstructionTime() * buildTimeFactor_);
}

CCompositeScore CModifier::GetImprovementCost(const CProvinceImprovementType& type) const
{
    return CCompositeScore::CCompositeScoreTerm(CCompositeScore::kImprovementCostTerm, type.GetCost());
}

CCompositeScore CModifier::GetPillageScore(const CProvince& province) const
{
    CCompositeScore score;
    score.AddTerm(CCompositeScore::kPillageTerm, CSimpleScore(province.GetEconomy(), 0.0F, 0.0F));
    score.AddTerm(CCompositeScore::kPillageTerm, pillageBonus_);
    return score;
}

CCompositeScore CModifier::GetProvinceBaseIncome(const CProvince& province) const
{
    const CTQCountry* owner = province.GetOwner();
    return owner != nullptr ? EstateIncome(*this, province, *owner, false) : CCompositeScore();
}

const char* CModifier::GetDescription() const
{
    static const char* const kPeriodicLoyaltyKeys[] = {
        "PEASANTS_PERIODIC_LOYALTY_BONUS", "BURGHERS_PERIODIC_LOYALTY_BONUS",
        "CLERGY_PERIODIC_LOYALTY_BONUS", "NOBLES_PERIODIC_LOYALTY_BONUS",
    };
    static const char* const kLoyaltyKeys[] = {
        "PEASANTS_LOYALTY_BONUS", "BURGHERS_LOYALTY_BONUS", "CLERGY_LOYALTY_BONUS", "NOBLES_LOYALTY_BONUS",
    };
    static std::string text;

    text.clear();
    DescribeFactor(text, "GOLD_BONUS", scoreFactors_.GetGold());
    DescribeFactor(text, "PIETY_BONUS", scoreFactors_.GetPiety());
    DescribeFactor(text, "PRESTIGE_BONUS", scoreFactors_.GetPrestige());
    DescribeFactor(text, "BUILDTIME_BONUS", buildTimeFactor_);
    DescribeFactor(text, "SPEED_BONUS", speedFactor_);
    DescribeFactor(text, "ASSASINATION_BONUS", assassinationFactor_);
    DescribeFactor(text, "TOLL_MODIFIER", tollFactor_);
    DescribeFactor(text, "RECRUIT_MODIFIER", recruitFactor_);
    DescribeTerm(text, "%s %+.0f\n", "ATTRITION_MODIFIER", attritionTerm_, 100.0F);
    DescribeTerm(text, "%s %+.0f\n", "SUPPORT_MODIFIER", supportTerm_, 1.0F);
    DescribeTerm(text, "%s %+.0f\n", "DEMESNE_MODIFIER", demesneTerm_, -100.0F);
    DescribeScore(text, periodicScore_, "ABSOLUTE_GOLD_BONUS", "ABSOLUTE_PRESTIGE_BONUS", "ABSOLUTE_PIETY_BONUS");
    DescribeStands(text, "%s %+.1f\n", periodicLoyalty_, kPeriodicLoyaltyKeys, 100.0F);
    DescribeScore(text, pillageBonus_, "ABSOLUTE_PILLAGE_GOLD_BONUS", "ABSOLUTE_PILLAGE_PRESTIGE_BONUS",
                  "ABSOLUTE_PILLAGE_PIETY_BONUS");
    DescribeStands(text, "%s %+.0f\n", loyalty_, kLoyaltyKeys, 1.0F);
    return text.c_str();
}

CCompositeScore GetProvinceStandsScore(const CModifier& modifier, const CProvince& province)
{
    const CTQCountry* owner = province.GetOwner();
    CCompositeScore income;
    if (owner != nullptr) {
        income = EstateIncome(modifier, province, *owner, true);
        income.MultiplyBy(modifier.GetScoreModifier());
        const float demesne = owner->GetDemesneFactor(modifier.GetDemesneTerm());
        const float efficiency = demesne * owner->GetCouncilAttributes().GetStewardshipFactor();
        income.MultiplyBy(CSimpleScore(efficiency, 1.0F, 1.0F));
    }
    income.AddTerm(CCompositeScore::kPeriodicTerm, modifier.GetPeriodicScore());
    return income;
}
