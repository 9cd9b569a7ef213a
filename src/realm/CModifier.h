/** @file CModifier.h The bundle of bonuses that advances, province effects and improvements give. */
#pragma once

#include "core/CCompositeScore.h"
#include "core/CSimpleScore.h"
#include "data/CLScripter.h"
#include "realm/CStandsTuple.h"

class CProvince;
class CProvinceImprovementType;
class CScriptReader;

/// Factors start at 1 and combine by multiplication, terms start at 0 and combine by
/// addition; a province combines the modifiers that apply to it into one and reads
/// its values for build times, movement, assassinations, tolls, recruitment,
/// attrition, supply, demesne efficiency, income, pillage and estate loyalty.
/// Modifiers come from data files only and are never saved. Copied by value.
class CModifier : public CLScripter {
public:
    /// The neutral modifier: every factor 1, every term 0.
    CModifier() = default;

    /// Modifiers are not saved: no tree.
    CLScript* Write() override { return nullptr; }

    /// Reads the statements of a modifier block and takes its "}"; 0. A later
    /// statement for a key wins. "regiment_skill_bonus", "research_bonus" and
    /// "character_skill_bonus" are accepted and ignored; any other unknown key, a
    /// score or estate key without a block, and the end of the file are script errors.
    int Read(CScriptReader& reader);

    /// Multiplies the factors and adds the terms of the other modifier into this one.
    CModifier& Combine(const CModifier& other);

    /// The improvement's construction time under the build time factor, in whole
    /// months (truncated).
    int GetBuildTime(const CProvinceImprovementType& type) const;
    /// The improvement's cost as term 8 of a composite score; no modifier changes it.
    CCompositeScore GetImprovementCost(const CProvinceImprovementType& type) const;
    /// What pillaging the province yields, in term 6: its economic value as gold plus
    /// this modifier's pillage bonus.
    CCompositeScore GetPillageScore(const CProvince& province) const;
    /// The estates' shares of the province's income at the owner's rates, in terms
    /// 0..3, before score factors, demesne and stewardship; the nobles pay no crown
    /// duty here. Empty for a province without an owner.
    CCompositeScore GetProvinceBaseIncome(const CProvince& province) const;

    /// One line per value that differs from neutral, in a buffer shared by all
    /// modifiers that is overwritten by the next call.
    const char* GetDescription() const;

    /// Gold, prestige and piety factors of income ("percentage_score").
    const CSimpleScore& GetScoreModifier() const { return scoreFactors_; }
    float GetBuildTimeFactor() const { return buildTimeFactor_; }
    /// Movement ("percentage_speed").
    float GetSpeedFactor() const { return speedFactor_; }
    float GetAssassinationFactor() const { return assassinationFactor_; }
    float GetTransportCostFactor() const { return transportCostFactor_; }
    float GetDemesneTerm() const { return demesneTerm_; }
    float GetTollFactor() const { return tollFactor_; }
    /// Monthly recruitment (the key "speed").
    float GetRecruitFactor() const { return recruitFactor_; }
    float GetAttritionTerm() const { return attritionTerm_; }
    /// Supply ("supportable").
    float GetSupportTerm() const { return supportTerm_; }
    /// Gold, prestige and piety added each month.
    const CSimpleScore& GetPeriodicScore() const { return periodicScore_; }
    /// Loyalty the estates gain each month.
    const CStandsTuple& GetPeriodicLoyalty() const { return periodicLoyalty_; }
    /// Gold, prestige and piety added to a pillage ("pillage_score").
    const CSimpleScore& GetPillageBonus() const { return pillageBonus_; }
    const CStandsTuple& GetLoyalty() const { return loyalty_; }

private:
    CSimpleScore scoreFactors_{1.0F, 1.0F, 1.0F};
    float buildTimeFactor_ = 1.0F;
    float speedFactor_ = 1.0F;
    float assassinationFactor_ = 1.0F;
    float transportCostFactor_ = 1.0F;
    float demesneTerm_ = 0.0F;
    float tollFactor_ = 1.0F;
    float recruitFactor_ = 1.0F;
    float attritionTerm_ = 0.0F;
    float supportTerm_ = 0.0F;
    CSimpleScore periodicScore_;
    CStandsTuple periodicLoyalty_;
    CSimpleScore pillageBonus_;
    CStandsTuple loyalty_;
};

/// The province's monthly income under the modifier: the estates' shares of its
/// economic value taxed at the owner's rates (terms 0..3), scaled by the score factors,
/// the demesne efficiency and the council's stewardship, and the periodic score in
/// term 5. A province without an owner yields term 5 alone.
CCompositeScore GetProvinceStandsScore(const CModifier& modifier, const CProvince& province);
