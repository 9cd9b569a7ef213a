/** @file ConditionFactory.cpp The one table of condition keywords by scope kind, and the reading of a condition block. */
#include "script/ConditionFactory.h"

#include "data/Keywords.h"
#include "script/CAndCondition.h"
#include "script/CNotCondition.h"
#include "script/COrCondition.h"
#include "script/CharacterFamilyConditions.h"
#include "script/CharacterNameConditions.h"
#include "script/CharacterProvinceConditions.h"
#include "script/CharacterStateConditions.h"
#include "script/CharacterTargetConditions.h"
#include "script/CharacterValueConditions.h"
#include "script/GlobalConditions.h"
#include "script/ProvinceConditions.h"
#include "script/ProvinceOwnerConditions.h"
#include "script/ProvincePairConditions.h"
#include "script/ReadTypedBlock.h"

#include <array>

namespace {

// Makes a condition from its default constructor and ignores the scope kind. The unnamed parameter
// has to stay: it gives this function the same signature as MakeListCondition, so that pointers to
// either fit the make field of ConditionEntry.
template <typename Condition>
std::unique_ptr<CCondition> MakeCondition(std::int32_t)
{
    return std::make_unique<Condition>();
}

// Makes a condition that gets the scope kind in its constructor, as the and, or and not rows of
// kEveryScope need. Those hold conditions of their own, and ReadCondition takes a scope kind to
// choose the table for a nested block. A new condition that contains others belongs here, since
// MakeCondition would drop the kind.
template <typename Condition>
std::unique_ptr<CCondition> MakeListCondition(std::int32_t scopeKind)
{
    return std::make_unique<Condition>(scopeKind);
}

// One row of a table: a keyword and the function that builds its condition. A row holds no
// condition itself, so each lookup makes a fresh object that its caller owns alone, and two blocks
// with the same keyword share nothing through the table.
struct ConditionEntry {
    std::uint32_t keyword;
    // A plain function pointer rather than std::function keeps the row a literal type, which the
    // constexpr tables below require. A lambda without captures would fit as well, one with
    // captures would not.
    std::unique_ptr<CCondition> (*make)(std::int32_t scopeKind);
};

// Keywords that work for every scope kind. CreateCondition searches this table first, so a keyword
// added here hides a row with the same keyword in the tables below; no keyword stands both here
// and there. The three list conditions get the scope kind, the other seven are built without it.
// The array size is deduced from the rows, and each row names its type because the deduction needs
// elements of one type.
constexpr std::array kEveryScope = {
    ConditionEntry{kw_and, MakeListCondition<CAndCondition>},
    ConditionEntry{kw_or, MakeListCondition<COrCondition>},
    ConditionEntry{kw_not, MakeListCondition<CNotCondition>},
    ConditionEntry{kw_year, MakeCondition<CYearCondition>},
    ConditionEntry{kw_crusade, MakeCondition<CCrusadeCondition>},
    ConditionEntry{kw_target, MakeCondition<CCrusadeTargetCondition>},
    ConditionEntry{kw_exists, MakeCondition<CTagExistsCondition>},
    ConditionEntry{kw_title_exists, MakeCondition<CTitleExistsCondition>},
    ConditionEntry{kw_aggressiveness, MakeCondition<CAggressivenessCondition>},
    ConditionEntry{kw_difficulty, MakeCondition<CDifficultyCondition>},
};

// Keywords for a character scope. The order of the rows has no effect on the result, as no keyword
// repeats. Similar keywords are separate rows with separate classes: kw_steward makes
// CCharacterStewardCondition while kw_steward_csc makes CCharacterStewardCsc, and kw_ruler differs
// from kw_ruler_csc in the same way. The reverse also occurs: kw_any_enemy and kw_random_enemy
// both make CCharacterAnyEnemyCsc, and the make function is not told which of the two named it.
constexpr std::array kCharacterScope = {
    // the character's own state
    ConditionEntry{kw_is_alive, MakeCondition<CCharacterIsAliveCondition>},
    ConditionEntry{kw_ruler, MakeCondition<CCharacterRulerCondition>},
    ConditionEntry{kw_is_independent, MakeCondition<CCharacterIsIndependentCondition>},
    ConditionEntry{kw_is_vassal, MakeCondition<CCharacterIsVassalCondition>},
    ConditionEntry{kw_has_vassal, MakeCondition<CCharacterHasVassalCondition>},
    ConditionEntry{kw_is_married, MakeCondition<CCharacterIsMarriedCondition>},
    ConditionEntry{kw_pregnant, MakeCondition<CCharacterPregnantCondition>},
    ConditionEntry{kw_command, MakeCondition<CCharacterCommandCondition>},
    ConditionEntry{kw_combat, MakeCondition<CCharacterCombatCondition>},
    ConditionEntry{kw_siege, MakeCondition<CCharacterSiegeCondition>},
    ConditionEntry{kw_atwar, MakeCondition<CCharacterIsAtWarCondition>},
    ConditionEntry{kw_on_crusade, MakeCondition<CCharacterOnCrusadeCondition>},
    ConditionEntry{kw_ai, MakeCondition<CCharacterAICondition>},
    ConditionEntry{kw_papacy, MakeCondition<CCharacterIsPapalControllerCondition>},
    ConditionEntry{kw_county, MakeCondition<CCharacterCountyCondition>},
    ConditionEntry{kw_duchy, MakeCondition<CCharacterDuchyCondition>},
    ConditionEntry{kw_kingdom, MakeCondition<CCharacterKingdomCondition>},
    ConditionEntry{kw_chancellor, MakeCondition<CCharacterChanchellorCondition>},
    ConditionEntry{kw_steward, MakeCondition<CCharacterStewardCondition>},
    ConditionEntry{kw_marshal, MakeCondition<CCharacterMarshalCondition>},
    ConditionEntry{kw_spymaster, MakeCondition<CCharacterSpymasterCondition>},
    ConditionEntry{kw_chaplain, MakeCondition<CCharacterChaplainCondition>},
    // its values
    ConditionEntry{kw_age, MakeCondition<CCharacterAgeCondition>},
    ConditionEntry{kw_health, MakeCondition<CCharacterHealthCondition>},
    ConditionEntry{kw_fertility, MakeCondition<CCharacterFertilityCondition>},
    ConditionEntry{kw_martial, MakeCondition<CCharacterMartialCondition>},
    ConditionEntry{kw_diplomacy, MakeCondition<CCharacterDiplomacyCondition>},
    ConditionEntry{kw_intrigue, MakeCondition<CCharacterIntrigueCondition>},
    ConditionEntry{kw_stewardship, MakeCondition<CCharacterStewardshipCondition>},
    ConditionEntry{kw_loyalty, MakeCondition<CCharacterLoyaltyCondition>},
    ConditionEntry{kw_gold, MakeCondition<CCharacterGoldCondition>},
    ConditionEntry{kw_piety, MakeCondition<CCharacterPietyCondition>},
    ConditionEntry{kw_prestige, MakeCondition<CCharacterPrestigeCondition>},
    ConditionEntry{kw_efficiency, MakeCondition<CCharacterEfficiencyCondition>},
    ConditionEntry{kw_badboy, MakeCondition<CCharacterBadboyCondition>},
    ConditionEntry{kw_court, MakeCondition<CCharacterCourtSizeCondition>},
    ConditionEntry{kw_gender, MakeCondition<CCharacterGenderCondition>},
    ConditionEntry{kw_trait, MakeCondition<CCharacterTraitCondition>},
    ConditionEntry{kw_father_trait, MakeCondition<CCharacterFatherTraitCondition>},
    ConditionEntry{kw_religion, MakeCondition<CCharacterReligionCondition>},
    ConditionEntry{kw_culture, MakeCondition<CCharacterCultureCondition>},
    ConditionEntry{kw_ruler_religion, MakeCondition<CCharacterRulerReligionCondition>},
    ConditionEntry{kw_ruler_culture, MakeCondition<CCharacterRulerCultureCondition>},
    ConditionEntry{kw_title, MakeCondition<CCharacterTitleCondition>},
    ConditionEntry{kw_region, MakeCondition<CCharacterRegionCondition>},
    ConditionEntry{kw_has_advance, MakeCondition<CCharacterHasAdvanceCondition>},
    ConditionEntry{kw_has_law, MakeCondition<CCharacterHasLawCondition>},
    ConditionEntry{kw_has_province_effect, MakeCondition<CCharacterProvinceHasEffectCondition>},
    // family, realm and wars
    ConditionEntry{kw_same_religion, MakeCondition<CCharacterSameReligionCondition>},
    ConditionEntry{kw_ruler_child, MakeCondition<CCharacterRulerChildCondition>},
    ConditionEntry{kw_is_primary_heir, MakeCondition<CCharacterIsPrimaryHeirCondition>},
    ConditionEntry{kw_is_other_heir, MakeCondition<CCharacterIsOtherHeirCondition>},
    ConditionEntry{kw_enemy_has_mercenaries, MakeCondition<CCharacterEnemyHasMercsCondition>},
    ConditionEntry{kw_enemy_same_religion, MakeCondition<CCharacterEnemySameReligionCondition>},
    // moves to another character
    ConditionEntry{kw_father, MakeCondition<CCharacterFatherCondition>},
    ConditionEntry{kw_mother, MakeCondition<CCharacterMotherCondition>},
    ConditionEntry{kw_spouse, MakeCondition<CCharacterSpouseCondition>},
    ConditionEntry{kw_liege, MakeCondition<CCharacterLiegeCondition>},
    ConditionEntry{kw_ruler_csc, MakeCondition<CCharacterRulerCsc>},
    ConditionEntry{kw_realm_ruler, MakeCondition<CCharacterRealmRulerCondition>},
    ConditionEntry{kw_chancellor_csc, MakeCondition<CCharacterChancellorCsc>},
    ConditionEntry{kw_steward_csc, MakeCondition<CCharacterStewardCsc>},
    ConditionEntry{kw_marshal_csc, MakeCondition<CCharacterMarshalCsc>},
    ConditionEntry{kw_spymaster_csc, MakeCondition<CCharacterSpymasterCsc>},
    ConditionEntry{kw_chaplain_csc, MakeCondition<CCharacterChaplainCsc>},
    ConditionEntry{kw_papacy_csc, MakeCondition<CCharacterPapacyCsc>},
    ConditionEntry{kw_controller_csc, MakeCondition<CCharacterPapalControllerCsc>},
    ConditionEntry{kw_primary_heir, MakeCondition<CCharacterPrimaryHeirCsc>},
    ConditionEntry{kw_any_courtier, MakeCondition<CCharacterAnyCourtierCondition>},
    ConditionEntry{kw_any_vassal, MakeCondition<CCharacterAnyVassalCondition>},
    ConditionEntry{kw_any_child, MakeCondition<CCharacterAnyChildCondition>},
    ConditionEntry{kw_any_allied_ruler, MakeCondition<CCharacterAnyAlliedRulerCondition>},
    ConditionEntry{kw_any_ruler, MakeCondition<CCharacterAnyRulerCondition>},
    ConditionEntry{kw_any_same_religion_ruler, MakeCondition<CCharacterAnySameReligionRulerCondition>},
    ConditionEntry{kw_any_same_culture_ruler, MakeCondition<CCharacterAnySameCultureRulerCondition>},
    ConditionEntry{kw_any_enemy, MakeCondition<CCharacterAnyEnemyCsc>},
    ConditionEntry{kw_random_enemy, MakeCondition<CCharacterAnyEnemyCsc>},
    ConditionEntry{kw_any_precursor, MakeCondition<CCharacterAnyPrecursorCondition>},
    // moves to a province
    ConditionEntry{kw_province, MakeCondition<CCharacterProvinceCondition>},
    ConditionEntry{kw_capital, MakeCondition<CCharacterCapitalCondition>},
    ConditionEntry{kw_realm_capital, MakeCondition<CCharacterRealmCapitalCondition>},
    ConditionEntry{kw_location, MakeCondition<CCharacterLocationCondition>},
    ConditionEntry{kw_any_province, MakeCondition<CCharacterAnyProvinceCondition>},
    ConditionEntry{kw_any_same_religion_province, MakeCondition<CCharacterAnySameReligionProvinceCondition>},
    ConditionEntry{kw_any_same_culture_province, MakeCondition<CCharacterAnySameCultureProvinceCondition>},
    ConditionEntry{kw_any_demesne_province, MakeCondition<CCharacterAnyDemesneProvinceCondition>},
};

// Keywords for a province scope. Many of them also stand in kCharacterScope with another class, so
// the scope kind decides the meaning: kw_province makes CProvinceIDCondition here but
// CCharacterProvinceCondition there, and kw_trait makes CProvinceTitleTraitCondition here but
// CCharacterTraitCondition there. A keyword missing here is not looked up among the character
// rows, so kw_age gives null for a province.
constexpr std::array kProvinceScope = {
    // the province itself
    ConditionEntry{kw_province, MakeCondition<CProvinceIDCondition>},
    ConditionEntry{kw_terrain, MakeCondition<CProvinceTerrainCondition>},
    ConditionEntry{kw_region, MakeCondition<CProvinceRegionCondition>},
    ConditionEntry{kw_area, MakeCondition<CProvinceAreaCondition>},
    ConditionEntry{kw_religion, MakeCondition<CProvinceReligionCondition>},
    ConditionEntry{kw_culture, MakeCondition<CProvinceCultureCondition>},
    ConditionEntry{kw_is_besieged, MakeCondition<CProvinceIsBesiegedCondition>},
    ConditionEntry{kw_regiment_mobilized, MakeCondition<CProvinceMobilizedCondition>},
    ConditionEntry{kw_has_improvement, MakeCondition<CProvinceHasImprovementCondition>},
    ConditionEntry{kw_has_advance, MakeCondition<CProvinceHasAdvanceCondition>},
    ConditionEntry{kw_has_province_effect, MakeCondition<CProvinceHasEffectCondition>},
    ConditionEntry{kw_neighbor_province_effect, MakeCondition<CProvinceHasNeighborEffectCondition>},
    ConditionEntry{kw_noble_power, MakeCondition<CProvinceNoblePowerCondition>},
    ConditionEntry{kw_clergy_power, MakeCondition<CProvinceClergyPowerCondition>},
    ConditionEntry{kw_burgher_power, MakeCondition<CProvinceBurgherPowerCondition>},
    ConditionEntry{kw_peasant_power, MakeCondition<CProvincePeasantPowerCondition>},
    ConditionEntry{kw_noble_loyalty, MakeCondition<CProvinceNobleLoyaltyCondition>},
    ConditionEntry{kw_clergy_loyalty, MakeCondition<CProvinceClergyLoyaltyCondition>},
    ConditionEntry{kw_burgher_loyalty, MakeCondition<CProvinceBurgherLoyaltyCondition>},
    ConditionEntry{kw_peasant_loyalty, MakeCondition<CProvincePeasantLoyaltyCondition>},
    // its owner and the owner's ruler
    ConditionEntry{kw_demesne, MakeCondition<CProvinceDemesneCondition>},
    ConditionEntry{kw_capital, MakeCondition<CProvinceCapitalCondition>},
    ConditionEntry{kw_realm_capital, MakeCondition<CProvinceRealmCapitalCondition>},
    ConditionEntry{kw_ai, MakeCondition<CProvinceAICondition>},
    ConditionEntry{kw_has_law, MakeCondition<CProvinceHasLawCondition>},
    ConditionEntry{kw_advance_focus, MakeCondition<CProvinceAdvanceFocusCondition>},
    ConditionEntry{kw_realm_regiments, MakeCondition<CProvinceRealmRegimentsCondition>},
    ConditionEntry{kw_trait, MakeCondition<CProvinceTitleTraitCondition>},
    ConditionEntry{kw_ruler_martial, MakeCondition<CProvinceRulerMartialCondition>},
    ConditionEntry{kw_ruler_diplomacy, MakeCondition<CProvinceRulerDiplomacyCondition>},
    ConditionEntry{kw_ruler_intrigue, MakeCondition<CProvinceRulerIntrigueCondition>},
    ConditionEntry{kw_ruler_stewardship, MakeCondition<CProvinceRulerStewardshipCondition>},
    ConditionEntry{kw_ruler_piety, MakeCondition<CProvinceRulerPietyCondition>},
    ConditionEntry{kw_ruler_prestige, MakeCondition<CProvinceRulerPrestigeCondition>},
    ConditionEntry{kw_ruler_gold, MakeCondition<CProvinceRulerGoldCondition>},
    ConditionEntry{kw_ruler_religion, MakeCondition<CProvinceRulerReligionCondition>},
    ConditionEntry{kw_ruler_culture, MakeCondition<CProvinceRulerCultureCondition>},
    ConditionEntry{kw_same_religion, MakeCondition<CProvinceSameReligionCondition>},
    ConditionEntry{kw_same_culture, MakeCondition<CProvinceSameCultureCondition>},
    ConditionEntry{kw_owner, MakeCondition<CProvinceOwnerCondition>},
};

// Keywords for a pair of provinces. The rows of kProvinceScope are not searched for a pair, so
// kw_terrain gives null when it is asked for directly. kw_same_religion stands in three tables
// with three classes: CCharacterSameReligionCondition, CProvinceSameReligionCondition and
// CProvinceXProvinceSameReligionCondition.
constexpr std::array kProvincePairScope = {
    ConditionEntry{kw_from, MakeCondition<CFromProvinceCondition>},
    ConditionEntry{kw_to, MakeCondition<CToProvinceCondition>},
    ConditionEntry{kw_same_ruler, MakeCondition<CProvinceXProvinceSameRulerCondition>},
    ConditionEntry{kw_same_realm, MakeCondition<CProvinceXProvinceSameRealmCondition>},
    ConditionEntry{kw_same_culture, MakeCondition<CProvinceXProvinceSameCultureCondition>},
    ConditionEntry{kw_same_religion, MakeCondition<CProvinceXProvinceSameReligionCondition>},
};

/// The condition of the keyword in the table; null when the table has none.
template <typename Entries>
std::unique_ptr<CCondition> MakeFrom(const Entries& entries, std::int32_t scopeKind, std::uint32_t keyword)
{
    // A linear search from the first row, so the rows need no sorting. The first match wins: if a
    // keyword were entered twice in one table, the second row would stay out of reach without any
    // error. The template lets one loop serve arrays of different lengths, as each length is a
    // type of its own.
    for (const ConditionEntry& entry : entries) {
        if (entry.keyword == keyword) {
            // The scope kind is passed to every row's function alike; it matters only where the
            // row uses MakeListCondition.
            return entry.make(scopeKind);
        }
    }
    // Null is an ordinary answer here: CreateCondition takes it from kEveryScope as the sign to go
    // on to the table of the scope kind.
    return nullptr;
}

} // namespace

// Looks the keyword up in at most two tables: the shared one, then the one of the scope kind. For
// a character scope, kw_year is found in kEveryScope and the switch is not reached, while kw_gold
// misses there and is found in kCharacterScope. The signature has to suit ReadTypedBlock, since
// ReadCondition passes this function's address to it.
std::unique_ptr<CCondition> CreateCondition(std::int32_t scopeKind, std::uint32_t keyword)
{
    // The pointer declared here lives only for this if: a hit is moved out to the caller, a miss
    // leaves null and control goes on to the switch.
    if (std::unique_ptr<CCondition> condition = MakeFrom(kEveryScope, scopeKind, keyword)) {
        return condition;
    }
    // Each scope kind sees one table besides the shared one. A new kind with keywords of its own
    // needs both a table and a case here, or those keywords give null.
    switch (scopeKind) {
    case TQEventScope::kCharacter:
        return MakeFrom(kCharacterScope, scopeKind, keyword);
    case TQEventScope::kProvince:
        return MakeFrom(kProvinceScope, scopeKind, keyword);
    case TQEventScope::kProvincePair:
        return MakeFrom(kProvincePairScope, scopeKind, keyword);
    // Reached by a kind without a table of its own, such as 2, after the shared keywords have had
    // their turn: kind 2 with kw_or has already returned a condition above, kind 2 with kw_age
    // ends here.
    default:
        return nullptr;
    }
}

// Joins the general block reader to the table lookup: ReadTypedBlock gets the scope kind and
// CreateCondition as the factory, and the caller owns the condition that comes back.
// ReadEventEffect uses the same reader with CreateEventEffect, so a change to how blocks are read
// touches conditions and effects alike.
std::unique_ptr<CCondition> ReadCondition(CScriptReader& reader, std::int32_t scopeKind)
{
    return ReadTypedBlock(reader, scopeKind, &CreateCondition, "unknown condition type");
}
