/** @file CAndCondition.cpp The condition "and". */
#include "script/CAndCondition.h"

bool CAndCondition::Evaluate(const TQEventScope& scope) const
{
    return AllHold(scope);
}
