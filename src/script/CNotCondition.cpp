/** @file CNotCondition.cpp The condition "not". */
#include "script/CNotCondition.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "script/ConditionFactory.h"

// Negates a single nested condition, which ReadField builds for the scope kind given at
// construction and Evaluate inverts, testing for null first so that nothing read means false.
int CNotCondition::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_value) {
        return CCondition::ReadField(reader);
    }
    condition_ = ReadCondition(reader, scopeKind_);
    return 0;
}

bool CNotCondition::Evaluate(const TQEventScope& scope) const
{
    return condition_ != nullptr && !condition_->Evaluate(scope);
}
