/** @file CTQCountry.h A realm of the game world, as far as province incomes, the provinces and the global data's passes read it. */
#pragma once

#include "core/CTQStaticObject.h"
#include "countries/CSlotMarks.h"
#include "countries/CountryTable.h"
#include "data/CList.h"
#include "realm/CAttributeTuple.h"

#include <array>
#include <cstddef>
#include <cstdint>

class CCharacter;
class CCompositeScore;
class CDivision;
class CProvince;
class CProvinceImprovementType;
class CTier;
class CTQLandArea;
class CTQUnit;

/// Stand-in until the countries arrive: the budget rates that tax the estates, the
/// scutage, the laws, the difficulty, the demesne efficiency and the council's
/// attributes; the ruler, the court, the marshal, the units and the military strength;
/// the realm power; and the marks and totals that the global data's daily and monthly
/// passes write; its tier, capital, core provinces and the provinces it controls. The
/// real country reads its rates from its scenario block and derives the rest from its
/// demesne, its ruler, its council and its army; until then they are set directly.
/// The controlled provinces are kept by the provinces themselves.
class CTQCountry : public CTQStaticObject {
public:
    /// The id kind of countries: a country's id is (3, slot).
    static constexpr std::uint16_t kIdKind = kCountryKind;
    /// The religions a country can be at war with.
    static constexpr std::size_t kReligionCount = 5;
    /// Laws 0..14 of the law table.
    static constexpr int kLawCount = 15;

    /// A country outside the country table, with the null id.
    CTQCountry() = default;
    /// The country of a slot, with the id (3, slot).
    explicit CTQCountry(std::int32_t slot);

    float GetCrownDutyRate() const { return crownDuty_; }
    float GetCensusTaxRate() const { return censusTax_; }
    float GetTollsRate() const { return tolls_; }
    void SetCrownDutyRate(float rate) { crownDuty_ = rate; }
    void SetCensusTaxRate(float rate) { censusTax_ = rate; }
    void SetTollsRate(float rate) { tolls_ = rate; }

    /// The demesne efficiency with the bonus added. The real country clamps the sum to
    /// 0..1; this stand-in answers the factor set for it plus the bonus, unclamped.
    float GetDemesneFactor(float bonus) const { return demesneFactor_ + bonus; }
    void SetDemesneFactor(float factor) { demesneFactor_ = factor; }

    /// The ruler's attributes with the council's contributions.
    CAttributeTuple GetCouncilAttributes() const { return councilAttributes_; }
    void SetCouncilAttributes(const CAttributeTuple& attributes) { councilAttributes_ = attributes; }

    /// The ruler; null when the country has none.
    CCharacter* GetRuler() const { return ruler_; }
    void SetRuler(CCharacter* ruler) { ruler_ = ruler; }
    /// Its court, the ruler among them, in court order; it owns none of them.
    CList<CCharacter*>& GetMembers() { return members_; }
    /// The council member who commands its armies; null when the seat is empty.
    CCharacter* GetMarshal() const { return marshal_; }
    void SetMarshal(CCharacter* marshal) { marshal_ = marshal; }
    /// Has a ruler who has no liege (or is his own).
    bool IsIndependent() const;
    /// The country of the topmost ruler of the ruler's liege chain; itself when it has
    /// no liege.
    CTQCountry* GetTopLiege();

    /// County, duchy or kingdom; null until set.
    const CTier* GetTier() const { return tier_; }
    void SetTier(const CTier* tier) { tier_ = tier; }
    /// Its tier is the kingdom tier.
    bool IsKingdom() const;
    /// The id of its capital province; 0 for none.
    std::int32_t GetCapitalId() const { return capitalId_; }
    void SetCapitalId(std::int32_t provinceId) { capitalId_ = provinceId; }
    /// The ids of its core provinces.
    CList<std::int32_t>& GetCoreProvinces() { return coreProvinces_; }
    const CList<std::int32_t>& GetCoreProvinces() const { return coreProvinces_; }
    /// The ids of the provinces it controls, in the order it gained them.
    CList<std::int32_t>& GetControlledProvinces() { return controlledProvinces_; }

    /// Its land areas, which the areas own and keep up to date.
    CList<CTQLandArea*>& GetLandAreas() { return landAreas_; }
    void AddLandArea(CTQLandArea* area) { landAreas_.AddTail(area); }
    void RemoveLandArea(CTQLandArea* area) { landAreas_.Remove(area); }
    /// The land area of its capital province; null without a capital or outside a game.
    CTQLandArea* GetCapitalArea() const;

    /// The armies and fleets, which the country does not own here.
    CList<CTQUnit*>& GetUnits() { return units_; }
    /// Posts the kill-division event of one of its divisions for every machine.
    virtual void PostKillDivisionEvent(CDivision* division, std::int32_t first, std::int32_t second);

    /// 10 x the ruler's demesne provinces + his prestige + his piety + 10 x the vassals;
    /// set directly here.
    float GetRealmPower() const { return realmPower_; }
    void SetRealmPower(float power) { realmPower_ = power; }
    /// Kept by the country's daily logic; set directly here.
    float GetMilitaryStrength() const { return militaryStrength_; }
    void SetMilitaryStrength(float strength) { militaryStrength_ = strength; }
    /// Its military strength less what its wars bind, from the global data's war tables;
    /// 0 while no global data exists.
    float GetAvailableStrength() const;

    // The marks of the global data's daily passes, one per country slot or religion. A
    // slot or religion out of range reads as unmarked and is never written.
    bool IsAtWar() const { return atWar_ != 0; }
    void SetAtWar(bool atWar) { atWar_ = atWar ? 1 : 0; }
    /// Never with itself; the rebels fight every other country and every other country
    /// fights them; else the mark of the slot.
    bool IsAtWarWith(std::int32_t slot) const;
    void SetAtWarWith(std::int32_t slot, bool atWar) { atWarWith_.Set(slot, atWar); }
    bool IsAtWarWithReligion(std::uint32_t religion) const
    {
        return religion < kReligionCount && atWarWithReligion_[religion] != 0;
    }
    void SetAtWarWithReligion(std::uint32_t religion, bool atWar);
    /// Clears the at-war mark, the at-war-with marks and the religion marks.
    void ClearWarMarks();
    bool HasTruceWith(std::int32_t slot) const { return truces_.IsSet(slot); }
    void SetTruceWith(std::int32_t slot) { truces_.Set(slot, true); }
    bool IsAlliedWith(std::int32_t slot) const { return alliances_.IsSet(slot); }
    void SetAlliedWith(std::int32_t slot) { alliances_.Set(slot, true); }
    /// Clears the truce and alliance marks.
    void ClearTruceAndAllianceMarks();
    /// No country counts another as a friend.
    bool IsFriendOf(std::int32_t) const { return false; }
    /// Every country may reach every province.
    bool HasProvinceAccess(const CProvince&) const { return true; }
    /// Its slot is the one given.
    bool IsId(std::int32_t slot) const;
    /// The player at this machine plays it.
    bool IsLocalPlayer() const;

    /// The levy of the provinces of its own realm: its own and its vassals'.
    float GetLevyTotal() const { return levyTotal_; }
    void SetLevyTotal(float total) { levyTotal_ = total; }
    /// The levy of the whole realm it belongs to, shared by every country in it.
    float GetRealmLevyTotal() const { return realmLevyTotal_; }
    void SetRealmLevyTotal(float total) { realmLevyTotal_ = total; }

    // ------------------------------------------------ what the provinces' days and months read

    /// The church rate of the budget, beside the three taxes above.
    float GetChurchRate() const { return church_; }
    void SetChurchRate(float rate) { church_ = rate; }
    /// How the budget's rates move an estate's loyalty each month (estate 0..3; any
    /// other reads 0): the peasants lose by the census tax, the burghers by the tolls,
    /// the nobles by the crown duty, each above half; the clergy gain by the church rate.
    float GetTaxRateEffect(int estate) const;
    /// What a liege asks of his vassals instead of their service, 0..1.
    float GetScutageRate() const { return scutage_; }
    void SetScutageRate(float rate) { scutage_ = rate; }
    /// The difficulty setting minus 2 for a human player's country, 0 for the others;
    /// set directly here.
    std::int32_t GetDifficultyModifier() const { return difficultyModifier_; }
    void SetDifficultyModifier(std::int32_t modifier) { difficultyModifier_ = modifier; }
    /// Whether the country's laws include law 0..14; set directly here.
    bool HasLaw(int law) const;
    void SetLaw(int law, bool has);
    /// The province that stands in for the capital while the capital is not controlled.
    std::int32_t GetFallbackCapitalId() const { return fallbackCapitalId_; }
    void SetFallbackCapitalId(std::int32_t provinceId) { fallbackCapitalId_ = provinceId; }
    /// Adds the score's total to the ruler's score; without a ruler nobody gains.
    void AddRulerScore(const CCompositeScore& score);
    /// Asks the realm-command server to complete the improvement in the province
    /// (449); any machine may ask, the authoritative one answers. No country is needed.
    static void PostCreateProvinceImprovementEvent(const CProvince& province, const CProvinceImprovementType& type);
    /// Creates an army of the country in the province, here and on every machine (100).
    void PostCreateArmyEvent(CTQID army, std::int32_t provinceId);
    /// Moves the division (null: nothing named) into the army, here and on every machine (105).
    void PostAddDivisionEvent(CTQID army, const CDivision* division);

private:
    float crownDuty_ = 0.5F;
    float censusTax_ = 0.5F;
    float tolls_ = 0.5F;
    float demesneFactor_ = 1.0F;
    CAttributeTuple councilAttributes_;

    CCharacter* ruler_ = nullptr;
    CCharacter* marshal_ = nullptr;
    CList<CCharacter*> members_;
    const CTier* tier_ = nullptr;
    std::int32_t capitalId_ = 0;
    CList<std::int32_t> coreProvinces_;
    CList<std::int32_t> controlledProvinces_;
    CList<CTQLandArea*> landAreas_;
    CList<CTQUnit*> units_;
    float realmPower_ = 0.0F;
    // What the global data's daily passes read and write, side by side.
    float militaryStrength_ = 0.0F;
    std::uint8_t atWar_ = 0;
    std::array<std::uint32_t, kReligionCount> atWarWithReligion_ = {};
    CSlotMarks atWarWith_;
    CSlotMarks truces_;
    CSlotMarks alliances_;

    float levyTotal_ = 0.0F;
    float realmLevyTotal_ = 0.0F;
    float church_ = 0.5F;
    float scutage_ = 0.0F;
    std::int32_t difficultyModifier_ = 0;
    std::array<bool, kLawCount> laws_ = {};
    std::int32_t fallbackCapitalId_ = 0;
};
