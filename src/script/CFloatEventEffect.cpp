/** @file CFloatEventEffect.cpp Reading the amount of an effect. */
#include "script/CFloatEventEffect.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"

int CFloatEventEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id == kw_value) {
        value_ = reader.FloatOf(reader.GetRhs().text);
        return 0;
    }
    return CEventEffect::ReadField(reader);
}
