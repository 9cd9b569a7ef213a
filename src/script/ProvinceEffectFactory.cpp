/** @file ProvinceEffectFactory.cpp The keywords of the province effects. */
#include "script/ProvinceEffectFactory.h"

#include "data/Keywords.h"
#include "script/CProvinceAddRegimentEffect.h"
#include "script/CProvinceCreateTagEffect.h"
#include "script/CProvinceEstateEffect.h"
#include "script/CProvinceFeatureEffect.h"
#include "script/CProvincePopulationEffect.h"
#include "script/CProvinceProsperityEffect.h"
#include "script/CProvinceRulerEffect.h"

// Maps a keyword to a new effect object through a single switch. Every matching case builds a
// separate object without arguments and hands its ownership to the caller, so two statements with
// the same keyword never share state. The switch sees the keyword alone: neither the statement's
// value nor a scope plays a part in the choice.
std::unique_ptr<CEventEffect> CreateProvinceEffect(std::uint32_t keyword)
{
    switch (keyword) {
    case kw_religion:
        // The pointer converts to one of the base class on return, so each class listed must
        // derive from CEventEffect.
        return std::make_unique<CProvinceSetReligionEffect>();
    case kw_culture:
        return std::make_unique<CProvinceSetCultureEffect>();
    case kw_set_to_realm_religion:
        return std::make_unique<CProvinceSetToRealmReligionEffect>();
    case kw_set_to_realm_culture:
        return std::make_unique<CProvinceSetToRealmCultureEffect>();
    // Words such as noble_power and noble_loyalty also name province conditions; what is made here
    // is the effect of that name.
    case kw_noble_power:
        return std::make_unique<CProvinceNoblePowerEffect>();
    case kw_noble_loyalty:
        return std::make_unique<CProvinceNobleLoyaltyEffect>();
    case kw_clergy_power:
        return std::make_unique<CProvinceClergyPowerEffect>();
    case kw_clergy_loyalty:
        return std::make_unique<CProvinceClergyLoyaltyEffect>();
    case kw_burgher_power:
        return std::make_unique<CProvinceBurgherPowerEffect>();
    case kw_burgher_loyalty:
        return std::make_unique<CProvinceBurgherLoyaltyEffect>();
    case kw_peasant_power:
        return std::make_unique<CProvincePeasantPowerEffect>();
    case kw_peasant_loyalty:
        return std::make_unique<CProvincePeasantLoyaltyEffect>();
    case kw_prosperity:
        return std::make_unique<CProvinceProsperityEffect>();
    // Improvements, advances and province effects each have one class for adding and one for
    // removing, the same six combinations that PostFeatureChange tells apart.
    case kw_add_improvement:
        return std::make_unique<CProvinceAddImprovementEffect>();
    case kw_remove_improvement:
        return std::make_unique<CProvinceRemoveImprovementEffect>();
    case kw_add_advance:
        return std::make_unique<CProvinceAddAdvanceEffect>();
    case kw_remove_advance:
        return std::make_unique<CProvinceRemoveAdvanceEffect>();
    case kw_add_province_effect:
        return std::make_unique<CProvinceAddEffectEffect>();
    case kw_remove_province_effect:
        return std::make_unique<CProvinceRemoveEffectEffect>();
    case kw_ruler_piety:
        return std::make_unique<CProvinceRulerPietyEffect>();
    case kw_ruler_prestige:
        return std::make_unique<CProvinceRulerPrestigeEffect>();
    case kw_ruler_gold:
        return std::make_unique<CProvinceRulerGoldEffect>();
    case kw_add_regiment:
        return std::make_unique<CProvinceAddRegimentEffect>();
    case kw_create_tag:
        return std::make_unique<CProvinceCreateTagEffect>();
    // Null is the only sign of an unknown keyword, so the caller must test the result before using
    // it. A new effect class needs its own case above, or its keyword ends here.
    default:
        return nullptr;
    }
}
