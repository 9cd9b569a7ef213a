/** @file CIntCondition.cpp Reading the whole-number value of a condition. */
#include "script/CIntCondition.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"

int CIntCondition::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_value) {
        return CCondition::ReadField(reader);
    }
    value_ = ReadValue(reader);
    return 0;
}

std::int32_t CIntCondition::ReadValue(CScriptReader& reader) const
{
    return reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
}
