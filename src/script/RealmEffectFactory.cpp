/** @file RealmEffectFactory.cpp The keywords of the character effects on his realm. */
#include "script/RealmEffectFactory.h"

#include "data/Keywords.h"
#include "script/CCharacterAddRegimentEffect.h"
#include "script/CCharacterAdvanceEffect.h"
#include "script/CCharacterCrusadeEffect.h"
#include "script/CCharacterDemesneEffect.h"
#include "script/CCharacterPeaceEffect.h"
#include "script/CCharacterSetLawEffect.h"
#include "script/CCharacterWarEffect.h"
#include "script/CCharacterWinSiegeEffect.h"
#include "script/CCountryDivisionEffect.h"

// Maps a script keyword to a newly made effect object that the caller owns. The effects come back
// with their defaults and take their own fields later, when their block is read. The function
// takes no scope kind, so it cannot itself be the `create` argument of ReadTypedBlock; a function
// with that signature has to call it. A new keyword needs a case here, or it ends in the null
// result.
std::unique_ptr<CEventEffect> CreateRealmEffect(std::uint32_t keyword)
{
    switch (keyword) {
    case kw_add_advance:
        return std::make_unique<CCharacterAddAdvanceEffect>();
    case kw_remove_advance:
        return std::make_unique<CCharacterRemoveAdvanceEffect>();
    case kw_add_next_advance:
        return std::make_unique<CCharacterAddNextAdvanceEffect>();
    case kw_remove_next_advance:
        return std::make_unique<CCharacterRemoveNextAdvanceEffect>();
    case kw_add_improvement:
        return std::make_unique<CCharacterAddImprovementEffect>();
    case kw_remove_improvement:
        return std::make_unique<CCharacterRemoveImprovementEffect>();
    case kw_add_province_effect:
        return std::make_unique<CCharacterAddEffectEffect>();
    case kw_remove_province_effect:
        return std::make_unique<CCharacterRemoveEffectEffect>();
    case kw_set_law:
        return std::make_unique<CCharacterSetLawEffect>();
    case kw_crusade:
        return std::make_unique<CCharacterCrusadeEffect>();
    case kw_declare_war:
        return std::make_unique<CCharacterWarEffect>();
    case kw_peace:
        return std::make_unique<CCharacterPeaceEffect>();
    case kw_win_siege:
        return std::make_unique<CCharacterWinSiegeEffect>();
    case kw_add_regiment:
        return std::make_unique<CCharacterAddRegimentEffect>();
    case kw_remove_regiment:
        return std::make_unique<CCharacterRemoveRegimentEffect>();
    case kw_mercenaries_defect:
        return std::make_unique<CMercenaryDefectionEffect>();
    // Null is an ordinary answer and not an error raised here: it leaves the caller free to look
    // for the keyword elsewhere or to report it, as ReadTypedBlock does with its `unknown` text.
    default:
        return nullptr;
    }
}
