/** @file ConditionKeywords.h The condition keywords of each scope kind, as the event files know them. */
#pragma once

#include <string>
#include <vector>

/// The keywords that every scope kind takes.
inline const std::vector<std::string> kEveryScopeConditions = {
    "and", "or", "not", "year", "crusade", "target", "exists", "title_exists", "aggressiveness", "difficulty",
};

/// The keywords of a character scope besides those of every scope.
inline const std::vector<std::string> kCharacterConditions = {
    "is_alive", "ruler", "is_independent", "is_vassal", "has_vassal", "is_married", "pregnant", "command",
    "combat", "siege", "atwar", "on_crusade", "ai", "papacy", "county", "duchy", "kingdom", "chancellor",
    "steward", "marshal", "spymaster", "chaplain", "age", "health", "fertility", "martial", "diplomacy",
    "intrigue", "stewardship", "loyalty", "gold", "piety", "prestige", "efficiency", "badboy", "court",
    "gender", "trait", "father_trait", "religion", "culture", "ruler_religion", "ruler_culture", "title",
    "region", "has_advance", "has_law", "has_province_effect", "same_religion", "ruler_child",
    "is_primary_heir", "is_other_heir", "enemy_has_mercenaries", "enemy_same_religion", "father", "mother",
    "spouse", "liege", "ruler_csc", "realm_ruler", "chancellor_csc", "steward_csc", "marshal_csc",
    "spymaster_csc", "chaplain_csc", "papacy_csc", "controller_csc", "primary_heir", "any_courtier",
    "any_vassal", "any_child", "any_allied_ruler", "any_ruler", "any_same_religion_ruler",
    "any_same_culture_ruler", "any_enemy", "random_enemy", "any_precursor", "province", "capital",
    "realm_capital", "location", "any_province", "any_same_religion_province", "any_same_culture_province",
    "any_demesne_province",
};

/// The keywords of a province scope besides those of every scope.
inline const std::vector<std::string> kProvinceConditions = {
    "province", "terrain", "region", "area", "religion", "culture", "is_besieged", "regiment_mobilized",
    "has_improvement", "has_advance", "has_province_effect", "neighbor_province_effect", "noble_power",
    "clergy_power", "burgher_power", "peasant_power", "noble_loyalty", "clergy_loyalty", "burgher_loyalty",
    "peasant_loyalty", "demesne", "capital", "realm_capital", "ai", "has_law", "advance_focus",
    "realm_regiments", "trait", "ruler_martial", "ruler_diplomacy", "ruler_intrigue", "ruler_stewardship",
    "ruler_piety", "ruler_prestige", "ruler_gold", "ruler_religion", "ruler_culture", "same_religion",
    "same_culture", "owner",
};

/// The keywords of a province-pair scope besides those of every scope.
inline const std::vector<std::string> kProvincePairConditions = {
    "from", "to", "same_ruler", "same_realm", "same_culture", "same_religion",
};
