/** @file CFloatCondition.cpp Reading the decimal value of a condition. */
#include "script/CFloatCondition.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"

int CFloatCondition::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_value) {
        return CCondition::ReadField(reader);
    }
    value_ = reader.FloatOf(reader.GetRhs().text);
    return 0;
}
