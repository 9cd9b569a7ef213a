/** @file CYesNoCondition.cpp Reading the yes or no of a condition. */
#include "script/CYesNoCondition.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

int CYesNoCondition::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_value) {
        return CCondition::ReadField(reader);
    }
    yes_ = RequireValue(reader).id == kw_yes;
    return 0;
}
