/** @file CCharacterTraitEffect.cpp Reading the trait and the target of an effect. */
#include "script/CCharacterTraitEffect.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/TraitTable.h"
#include "script/EffectTargets.h"

// Reads the trait and target shared by the effects built on this class, and passes other fields to
// the base.
int CCharacterTraitEffect::ReadField(CScriptReader& reader)
{
    switch (reader.GetLhs().id) {
    case kw_value:
        value_ = GetTraitIndex(RequireValue(reader).id);
        if (value_ == kNoTrait) {
            // Reading goes on after the error: value_ keeps kNoTrait, which derived effects can
            // then meet through GetValue.
            reader.ScriptError("unknown trait in eventfile");
        }
        return 0;
    case kw_for:
        target_ = ReadTargetKeyword(reader);
        return 0;
    default:
        return CEventEffect::ReadField(reader);
    }
}
