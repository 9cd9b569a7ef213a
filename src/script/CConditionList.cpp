/** @file CConditionList.cpp Reading and testing a list of conditions. */
#include "script/CConditionList.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "script/ConditionFactory.h"

int CConditionList::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_condition) {
        return CCondition::ReadField(reader);
    }
    conditions_.push_back(ReadCondition(reader, scopeKind_));
    return 0;
}

bool CConditionList::AllHold(const TQEventScope& scope) const
{
    for (const auto& condition : conditions_) {
        if (!condition->Evaluate(scope)) {
            return false;
        }
    }
    return true;
}
