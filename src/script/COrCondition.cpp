/** @file COrCondition.cpp The condition "or". */
#include "script/COrCondition.h"

// Stops at the first condition that holds, leaving later ones unevaluated; an empty list falls
// through to false.
bool COrCondition::Evaluate(const TQEventScope& scope) const
{
    for (const auto& condition : GetConditions()) {
        if (condition->Evaluate(scope)) {
            return true;
        }
    }
    return false;
}
