/** @file CConditionList.cpp Reading and testing a list of conditions. */
#include "script/CConditionList.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "script/ConditionFactory.h"

#include <utility>

// Collects nested conditions into a list it owns and tests them together for derived classes.
int CConditionList::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_condition) {
        return CCondition::ReadField(reader);
    }
    // The nested condition is read with the list's own scope kind, because AllHold later hands it
    // the same scope.
    Append(ReadCondition(reader, scopeKind_));
    return 0;
}

void CConditionList::Append(std::unique_ptr<CCondition> condition)
{
    conditions_.push_back(std::move(condition));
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
