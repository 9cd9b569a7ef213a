/** @file ConditionFactory.cpp The one table of condition keywords by scope kind, and the reading of a condition block. */
#include "script/ConditionFactory.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "script/CAndCondition.h"
#include "script/CNotCondition.h"
#include "script/COrCondition.h"
#include "script/CScopedConditionStandIn.h"
#include "script/GlobalConditions.h"

#include <algorithm>
#include <array>

namespace {

template <typename Condition>
std::unique_ptr<CCondition> MakeCondition(std::int32_t)
{
    return std::make_unique<Condition>();
}

template <typename Condition>
std::unique_ptr<CCondition> MakeListCondition(std::int32_t scopeKind)
{
    return std::make_unique<Condition>(scopeKind);
}

struct ConditionEntry {
    std::uint32_t keyword;
    std::unique_ptr<CCondition> (*make)(std::int32_t scopeKind);
};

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

// The conditions of one scope kind; each keyword is built as a stand-in until its
// condition arrives.
constexpr std::array kCharacterScope = {
    // the character's own state
    kw_is_alive, kw_ruler, kw_is_independent, kw_is_vassal, kw_has_vassal, kw_is_married, kw_pregnant,
    kw_command, kw_combat, kw_siege, kw_atwar, kw_on_crusade, kw_ai, kw_papacy, kw_county, kw_duchy,
    kw_kingdom, kw_chancellor, kw_steward, kw_marshal, kw_spymaster, kw_chaplain,
    // its values
    kw_age, kw_health, kw_fertility, kw_martial, kw_diplomacy, kw_intrigue, kw_stewardship, kw_loyalty,
    kw_gold, kw_piety, kw_prestige, kw_efficiency, kw_badboy, kw_court, kw_gender, kw_trait,
    kw_father_trait, kw_religion, kw_culture, kw_ruler_religion, kw_ruler_culture, kw_title, kw_region,
    kw_has_advance, kw_has_law, kw_has_province_effect,
    // family, realm and wars
    kw_same_religion, kw_ruler_child, kw_is_primary_heir, kw_is_other_heir, kw_enemy_has_mercenaries,
    kw_enemy_same_religion,
    // moves to another character
    kw_father, kw_mother, kw_spouse, kw_liege, kw_ruler_csc, kw_realm_ruler, kw_chancellor_csc,
    kw_steward_csc, kw_marshal_csc, kw_spymaster_csc, kw_chaplain_csc, kw_papacy_csc, kw_controller_csc,
    kw_primary_heir, kw_any_courtier, kw_any_vassal, kw_any_child, kw_any_allied_ruler, kw_any_ruler,
    kw_any_same_religion_ruler, kw_any_same_culture_ruler, kw_any_enemy, kw_random_enemy, kw_any_precursor,
    // moves to a province
    kw_province, kw_capital, kw_realm_capital, kw_location, kw_any_province, kw_any_same_religion_province,
    kw_any_same_culture_province, kw_any_demesne_province,
};

constexpr std::array kProvinceScope = {
    // the province itself
    kw_province, kw_terrain, kw_region, kw_area, kw_religion, kw_culture, kw_is_besieged,
    kw_regiment_mobilized, kw_has_improvement, kw_has_advance, kw_has_province_effect,
    kw_neighbor_province_effect, kw_noble_power, kw_clergy_power, kw_burgher_power, kw_peasant_power,
    kw_noble_loyalty, kw_clergy_loyalty, kw_burgher_loyalty, kw_peasant_loyalty,
    // its owner and the owner's ruler
    kw_demesne, kw_capital, kw_realm_capital, kw_ai, kw_has_law, kw_advance_focus, kw_realm_regiments,
    kw_trait, kw_ruler_martial, kw_ruler_diplomacy, kw_ruler_intrigue, kw_ruler_stewardship, kw_ruler_piety,
    kw_ruler_prestige, kw_ruler_gold, kw_ruler_religion, kw_ruler_culture, kw_same_religion, kw_same_culture,
    kw_owner,
};

constexpr std::array kProvincePairScope = {
    kw_from, kw_to, kw_same_ruler, kw_same_realm, kw_same_culture, kw_same_religion,
};

template <typename Keywords>
bool Lists(const Keywords& keywords, std::uint32_t keyword)
{
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

/// Whether the scope kind has a condition of its own under the keyword.
bool IsScopedKeyword(std::int32_t scopeKind, std::uint32_t keyword)
{
    switch (scopeKind) {
    case TQEventScope::kCharacter:
        return Lists(kCharacterScope, keyword);
    case TQEventScope::kProvince:
        return Lists(kProvinceScope, keyword);
    case TQEventScope::kProvincePair:
        return Lists(kProvincePairScope, keyword);
    default:
        return false;
    }
}

} // namespace

std::unique_ptr<CCondition> CreateCondition(std::int32_t scopeKind, std::uint32_t keyword)
{
    for (const ConditionEntry& entry : kEveryScope) {
        if (entry.keyword == keyword) {
            return entry.make(scopeKind);
        }
    }
    if (IsScopedKeyword(scopeKind, keyword)) {
        return std::make_unique<CScopedConditionStandIn>();
    }
    return nullptr;
}

std::unique_ptr<CCondition> ReadCondition(CScriptReader& reader, std::int32_t scopeKind)
{
    RequireBlock(reader);
    std::uint32_t keyword = 0;
    if (ReadTypeToken(reader, keyword) != 0) {
        // An empty block, or a cut file, names no condition.
        reader.ScriptError("type has to be first");
    }
    std::unique_ptr<CCondition> condition = CreateCondition(scopeKind, keyword);
    if (condition == nullptr) {
        reader.ScriptError("unknown condition type");
    }
    condition->Read(reader);
    return condition;
}
