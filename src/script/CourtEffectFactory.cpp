/** @file CourtEffectFactory.cpp The keywords of the character effects on the character and his court. */
#include "script/CourtEffectFactory.h"

#include "data/Keywords.h"
#include "script/CCharacterClaimEffects.h"
#include "script/CCharacterCourtOfficeEffects.h"
#include "script/CCharacterCourtierDefectEffect.h"
#include "script/CCharacterCreateCourtierEffect.h"
#include "script/CCharacterDeathEffect.h"
#include "script/CCharacterScoreEffects.h"
#include "script/CCharacterSetToRealmReligionEffect.h"
#include "script/CCharacterTraitEffects.h"
#include "script/CCharacterTriggerEffect.h"
#include "script/CCharacterValueEffects.h"

// Maps a keyword to a newly made effect on a character or his court, one case for each effect
// class. Nothing is read or applied here: the object has its default values, and the caller owns
// it. CreateEventEffect calls this for a character scope and goes on to CreateRealmEffect when the
// answer is null, so a case added here takes precedence over the same keyword there.
std::unique_ptr<CEventEffect> CreateCourtEffect(std::uint32_t keyword)
{
    // A keyword names a different thing as an effect than as a condition: kw_gold makes
    // CCharacterGoldEffect here, while the condition table for characters gives
    // CCharacterGoldCondition.
    switch (keyword) {
    case kw_diplomacy:
        return std::make_unique<CCharacterDiplomacyEffect>();
    case kw_intrigue:
        return std::make_unique<CCharacterIntrigueEffect>();
    case kw_stewardship:
        return std::make_unique<CCharacterStewardshipEffect>();
    case kw_fertility:
        return std::make_unique<CCharacterFertilityEffect>();
    case kw_martial:
        return std::make_unique<CCharacterMartialEffect>();
    case kw_health:
        return std::make_unique<CCharacterHealthEffect>();
    case kw_loyalty:
        return std::make_unique<CCharacterLoyaltyEffect>();
    case kw_badboy:
        return std::make_unique<CCharacterBadboyEffect>();
    case kw_piety:
        return std::make_unique<CCharacterPietyEffect>();
    case kw_prestige:
        return std::make_unique<CCharacterPrestigeEffect>();
    case kw_gold:
        return std::make_unique<CCharacterGoldEffect>();
    case kw_add_trait:
        return std::make_unique<CCharacterAddTraitEffect>();
    case kw_remove_trait:
        return std::make_unique<CCharacterRemoveTraitEffect>();
    case kw_set_to_realm_religion:
        return std::make_unique<CCharacterSetToRealmReligionEffect>();
    case kw_death:
        return std::make_unique<CCharacterDeathEffect>();
    case kw_create_courtier:
        return std::make_unique<CCharacterCreateCourtierEffect>();
    // The five offices have one class each, so a new office needs a class as well as a case.
    case kw_steward:
        return std::make_unique<CCharacterStewardEffect>();
    case kw_marshal:
        return std::make_unique<CCharacterMarshalEffect>();
    case kw_spymaster:
        return std::make_unique<CCharacterSpyMasterEffect>();
    case kw_chaplain:
        return std::make_unique<CCharacterChaplainEffect>();
    case kw_chancellor:
        return std::make_unique<CCharacterChanchellorEffect>();
    case kw_add_title_claim:
        return std::make_unique<CCharacterAddTitleClaimEffect>();
    case kw_independence:
        return std::make_unique<CCharacterIndependenceEffect>();
    case kw_courtier_defect:
        return std::make_unique<CCharacterCourtierDefectEffect>();
    case kw_trigger:
        return std::make_unique<CCharacterTriggerEffect>();
    // Null stands for a keyword of another group, not for an error; CreateEventEffect then tries
    // the realm effects.
    default:
        return nullptr;
    }
}
