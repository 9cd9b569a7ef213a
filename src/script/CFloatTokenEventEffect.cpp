/** @file CFloatTokenEventEffect.cpp Reading the amount and the target of an effect. */
#include "script/CFloatTokenEventEffect.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "script/EffectTargets.h"

int CFloatTokenEventEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id == kw_for) {
        target_ = ReadTargetKeyword(reader);
        return 0;
    }
    return CFloatEventEffect::ReadField(reader);
}
