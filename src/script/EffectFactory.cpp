/** @file EffectFactory.cpp The one table of effect keywords by scope kind, and the reading of an effect block. */
#include "script/EffectFactory.h"

#include "data/Keywords.h"
#include "script/CRandomEventEffect.h"
#include "script/CourtEffectFactory.h"
#include "script/ProvinceEffectFactory.h"
#include "script/CScopedEffectStandIn.h"
#include "script/CToProvinceEffect.h"
#include "script/ReadTypedBlock.h"

#include <algorithm>
#include <array>

namespace {

// The effects of each scope kind but "random" and "to"; each keyword that has no
// effect of its own yet is built as a stand-in until it arrives.
constexpr std::array kCharacterEffects = {
    kw_add_advance, kw_add_improvement, kw_add_next_advance, kw_add_province_effect, kw_add_regiment,
    kw_add_title_claim, kw_add_trait, kw_badboy, kw_chancellor, kw_chaplain, kw_courtier_defect,
    kw_create_courtier, kw_crusade, kw_death, kw_declare_war, kw_diplomacy, kw_fertility, kw_gold, kw_health,
    kw_independence, kw_intrigue, kw_loyalty, kw_marshal, kw_martial, kw_mercenaries_defect, kw_peace,
    kw_piety, kw_prestige, kw_remove_advance, kw_remove_improvement, kw_remove_next_advance,
    kw_remove_province_effect, kw_remove_regiment, kw_remove_trait, kw_set_law, kw_set_to_realm_religion,
    kw_spymaster, kw_steward, kw_stewardship, kw_trigger, kw_win_siege,
};

template <typename Keywords>
std::unique_ptr<CEventEffect> StandInFrom(const Keywords& keywords, std::uint32_t keyword)
{
    if (std::find(keywords.begin(), keywords.end(), keyword) == keywords.end()) {
        return nullptr;
    }
    return std::make_unique<CScopedEffectStandIn>();
}

} // namespace

std::unique_ptr<CEventEffect> CreateEventEffect(std::int32_t scopeKind, std::uint32_t keyword)
{
    switch (scopeKind) {
    case TQEventScope::kCharacter:
        if (keyword == kw_random) {
            return std::make_unique<CRandomCharacterEffect>();
        }
        if (std::unique_ptr<CEventEffect> effect = CreateCourtEffect(keyword)) {
            return effect;
        }
        return StandInFrom(kCharacterEffects, keyword);
    case TQEventScope::kProvince:
        if (keyword == kw_random) {
            return std::make_unique<CRandomProvinceEffect>();
        }
        return CreateProvinceEffect(keyword);
    case TQEventScope::kProvincePair:
        if (keyword == kw_to) {
            return std::make_unique<CToProvinceEffect>();
        }
        return nullptr;
    default:
        return nullptr;
    }
}

std::unique_ptr<CEventEffect> ReadEventEffect(CScriptReader& reader, std::int32_t scopeKind)
{
    return ReadTypedBlock(reader, scopeKind, &CreateEventEffect, "unknown effect in event file");
}
