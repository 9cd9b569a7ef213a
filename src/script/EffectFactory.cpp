/** @file EffectFactory.cpp The one table of effect keywords by scope kind, and the reading of an effect block. */
#include "script/EffectFactory.h"

#include "data/Keywords.h"
#include "script/CRandomEventEffect.h"
#include "script/CToProvinceEffect.h"
#include "script/CourtEffectFactory.h"
#include "script/ProvinceEffectFactory.h"
#include "script/ReadTypedBlock.h"
#include "script/RealmEffectFactory.h"

// Chooses an effect by scope kind first and keyword second; ReadEventEffect hands this function to
// the block reader as the factory. The character kind tries kw_random, then the court effects,
// then the realm effects, and returns the first effect found.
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
        return CreateRealmEffect(keyword);
    case TQEventScope::kProvince:
        // kw_random depends on the scope: CRandomProvinceEffect here, CRandomCharacterEffect for a
        // character. It is tested before the group's factory, so a kw_random case added there
        // would not be reached from here.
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
